#include "content_import/Graphml.h"

#include <pugixml.hpp>

#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "content_import/Content_Manager.h"
#include "content_import/ToolsImporter.h"
#include "engine/data/Files.h"
#include "engine/data/Xml.h"

namespace {

using namespace GraphmlElements;
namespace N = GraphmlNamespaces;

// ---- member descriptions --------------------------------------------------------------

template <class C>
struct Attr {
  OptText C::*field;
  std::string_view uri;
  std::string_view name;
};
template <class C>
struct TextContent {
  OptText C::*field;
};
// A child element that holds only text ("default" of a key).
template <class C>
struct ChildText {
  OptText C::*field;
  std::string_view uri;
  std::string_view name;
};
template <class C, class T>
struct Child {
  std::unique_ptr<T> C::*field;
  std::string_view uri;
  std::string_view name;
};
template <class C, class T>
struct Children {
  std::vector<T> C::*field;
  std::string_view uri;
  std::string_view name;
};

template <class C>
constexpr Attr<C> A(OptText C::*field, std::string_view name, std::string_view uri = {}) {
  return {field, uri, name};
}
template <class C, class T>
constexpr Child<C, T> Y(std::unique_ptr<T> C::*field, std::string_view name) {
  return {field, N::Y, name};
}
template <class C, class T>
constexpr Children<C, T> Ys(std::vector<T> C::*field, std::string_view name) {
  return {field, N::Y, name};
}

template <class T>
struct Schema;

#define SCHEMA(Type, ...)                                              \
  template <>                                                          \
  struct Schema<Type> {                                                \
    [[maybe_unused]] static constexpr auto members = std::make_tuple(__VA_ARGS__); \
  };

SCHEMA(Geometry, A(&Geometry::Height, "height"), A(&Geometry::Width, "width"), A(&Geometry::X, "x"),
       A(&Geometry::Y, "y"))
SCHEMA(Fill, A(&Fill::Color, "color"), A(&Fill::Transparent, "transparent"), A(&Fill::Color2, "color2"))
SCHEMA(BorderStyle, A(&BorderStyle::Color, "color"), A(&BorderStyle::Type, "type"), A(&BorderStyle::Width, "width"),
       A(&BorderStyle::HasColor, "hasColor"))
SCHEMA(Shape, A(&Shape::Type, "type"))
SCHEMA(Property, A(&Property::Class, "class"), A(&Property::Name, "name"), A(&Property::Value, "value"))
SCHEMA(StyleProperties, Ys(&StyleProperties::Property, "Property"))
SCHEMA(SmartNodeLabelModel, A(&SmartNodeLabelModel::Distance, "distance"))
SCHEMA(SmartNodeLabelModelParameter, A(&SmartNodeLabelModelParameter::LabelRatioX, "labelRatioX"),
       A(&SmartNodeLabelModelParameter::LabelRatioY, "labelRatioY"),
       A(&SmartNodeLabelModelParameter::NodeRatioX, "nodeRatioX"),
       A(&SmartNodeLabelModelParameter::NodeRatioY, "nodeRatioY"),
       A(&SmartNodeLabelModelParameter::OffsetX, "offsetX"), A(&SmartNodeLabelModelParameter::OffsetY, "offsetY"),
       A(&SmartNodeLabelModelParameter::UpX, "upX"), A(&SmartNodeLabelModelParameter::UpY, "upY"))
SCHEMA(SmartEdgeLabelModel, A(&SmartEdgeLabelModel::AutoRotationEnabled, "autoRotationEnabled"),
       A(&SmartEdgeLabelModel::DefaultAngle, "defaultAngle"),
       A(&SmartEdgeLabelModel::DefaultDistance, "defaultDistance"))
SCHEMA(SmartEdgeLabelModelParameter, A(&SmartEdgeLabelModelParameter::Angle, "angle"),
       A(&SmartEdgeLabelModelParameter::Distance, "distance"),
       A(&SmartEdgeLabelModelParameter::DistanceToCenter, "distanceToCenter"),
       A(&SmartEdgeLabelModelParameter::Position, "position"), A(&SmartEdgeLabelModelParameter::Ratio, "ratio"),
       A(&SmartEdgeLabelModelParameter::Segment, "segment"))
SCHEMA(LabelModel, Y(&LabelModel::SmartNodeLabelModel, "SmartNodeLabelModel"),
       Y(&LabelModel::SmartEdgeLabelModel, "SmartEdgeLabelModel"))
SCHEMA(ModelParameter, Y(&ModelParameter::SmartNodeLabelModelParameter, "SmartNodeLabelModelParameter"),
       Y(&ModelParameter::SmartEdgeLabelModelParameter, "SmartEdgeLabelModelParameter"))
SCHEMA(NodeLabel, Y(&NodeLabel::LabelModel, "LabelModel"), Y(&NodeLabel::ModelParameter, "ModelParameter"),
       A(&NodeLabel::Alignment, "alignment"), A(&NodeLabel::AutoSizePolicy, "autoSizePolicy"),
       A(&NodeLabel::Configuration, "configuration"), A(&NodeLabel::FontFamily, "fontFamily"),
       A(&NodeLabel::FontSize, "fontSize"), A(&NodeLabel::FontStyle, "fontStyle"),
       A(&NodeLabel::HasBackgroundColor, "hasBackgroundColor"), A(&NodeLabel::HasLineColor, "hasLineColor"),
       A(&NodeLabel::Height, "height"), A(&NodeLabel::ModelName, "modelName"),
       A(&NodeLabel::TextColor, "textColor"), A(&NodeLabel::Visible, "visible"), A(&NodeLabel::Width, "width"),
       A(&NodeLabel::X, "x"), A(&NodeLabel::Y, "y"), A(&NodeLabel::BorderDistance, "borderDistance"),
       A(&NodeLabel::BottomInset, "bottomInset"), A(&NodeLabel::HasText, "hasText"),
       A(&NodeLabel::HorizontalTextPosition, "horizontalTextPosition"), A(&NodeLabel::IconData, "iconData"),
       A(&NodeLabel::IconTextGap, "iconTextGap"), A(&NodeLabel::LeftInset, "leftInset"),
       A(&NodeLabel::RightInset, "rightInset"), A(&NodeLabel::TopInset, "topInset"),
       A(&NodeLabel::VerticalTextPosition, "verticalTextPosition"),
       A(&NodeLabel::ModelPosition, "modelPosition"), TextContent<NodeLabel>{&NodeLabel::Text})
SCHEMA(ShapeNode, Y(&ShapeNode::Geometry, "Geometry"), Y(&ShapeNode::Fill, "Fill"),
       Y(&ShapeNode::BorderStyle, "BorderStyle"), Ys(&ShapeNode::NodeLabel, "NodeLabel"),
       Y(&ShapeNode::Shape, "Shape"))
SCHEMA(GenericNode, Y(&GenericNode::Geometry, "Geometry"), Y(&GenericNode::Fill, "Fill"),
       Y(&GenericNode::BorderStyle, "BorderStyle"), Ys(&GenericNode::NodeLabel, "NodeLabel"),
       A(&GenericNode::Configuration, "configuration"), Y(&GenericNode::StyleProperties, "StyleProperties"))
SCHEMA(ImageNode, Y(&ImageNode::Geometry, "Geometry"), Y(&ImageNode::Fill, "Fill"),
       Y(&ImageNode::BorderStyle, "BorderStyle"), Y(&ImageNode::NodeLabel, "NodeLabel"))
SCHEMA(NodeRealizerIcon, Y(&NodeRealizerIcon::ShapeNode, "ShapeNode"), Y(&NodeRealizerIcon::ImageNode, "ImageNode"))
SCHEMA(Point, A(&Point::X, "x"), A(&Point::Y, "y"))
SCHEMA(LineStyle, A(&LineStyle::Color, "color"), A(&LineStyle::Type, "type"), A(&LineStyle::Width, "width"))
SCHEMA(Arrows, A(&Arrows::Source, "source"), A(&Arrows::Target, "target"))
SCHEMA(BendStyle, A(&BendStyle::Smoothed, "smoothed"))
SCHEMA(PreferredPlacementDescriptor, A(&PreferredPlacementDescriptor::Angle, "angle"),
       A(&PreferredPlacementDescriptor::AngleOffsetOnRightSide, "angleOffsetOnRightSide"),
       A(&PreferredPlacementDescriptor::AngleReference, "angleReference"),
       A(&PreferredPlacementDescriptor::AngleRotationOnRightSide, "angleRotationOnRightSide"),
       A(&PreferredPlacementDescriptor::Distance, "distance"), A(&PreferredPlacementDescriptor::Frozen, "frozen"),
       A(&PreferredPlacementDescriptor::Placement, "placement"), A(&PreferredPlacementDescriptor::Side, "side"),
       A(&PreferredPlacementDescriptor::SideReference, "sideReference"))
SCHEMA(EdgeLabel, Y(&EdgeLabel::LabelModel, "LabelModel"), Y(&EdgeLabel::ModelParameter, "ModelParameter"),
       Y(&EdgeLabel::PreferredPlacementDescriptor, "PreferredPlacementDescriptor"),
       A(&EdgeLabel::Alignment, "alignment"), A(&EdgeLabel::BackgroundColor, "backgroundColor"),
       A(&EdgeLabel::Configuration, "configuration"), A(&EdgeLabel::Distance, "distance"),
       A(&EdgeLabel::FontFamily, "fontFamily"), A(&EdgeLabel::FontSize, "fontSize"),
       A(&EdgeLabel::FontStyle, "fontStyle"), A(&EdgeLabel::HasLineColor, "hasLineColor"),
       A(&EdgeLabel::HasText, "hasText"), A(&EdgeLabel::Height, "height"), A(&EdgeLabel::ModelName, "modelName"),
       A(&EdgeLabel::PreferredPlacement, "preferredPlacement"), A(&EdgeLabel::Ratio, "ratio"),
       A(&EdgeLabel::TextColor, "textColor"), A(&EdgeLabel::Visible, "visible"), A(&EdgeLabel::Width, "width"),
       A(&EdgeLabel::X, "x"), A(&EdgeLabel::Y, "y"), A(&EdgeLabel::HasBackgroundColor, "hasBackgroundColor"),
       A(&EdgeLabel::ModelPosition, "modelPosition"), TextContent<EdgeLabel>{&EdgeLabel::Text})
SCHEMA(PolyLineEdge, Y(&PolyLineEdge::LineStyle, "LineStyle"), Y(&PolyLineEdge::Arrows, "Arrows"),
       Y(&PolyLineEdge::BendStyle, "BendStyle"), Y(&PolyLineEdge::EdgeLabel, "EdgeLabel"))
SCHEMA(Data, A(&Data::Key, "key"), TextContent<Data>{&Data::Text}, Y(&Data::ShapeNode, "ShapeNode"),
       Y(&Data::GenericNode, "GenericNode"), Y(&Data::PolyLineEdge, "PolyLineEdge"))
SCHEMA(Key, A(&Key::AttrName, "attr.name"), A(&Key::AttrType, "attr.type"), A(&Key::For, "for"),
       A(&Key::Id, "id"), A(&Key::YfilesType, "yfiles.type"), (ChildText<Key>{&Key::Default, N::G, "default"}))
SCHEMA(Node, (Children<Node, Data>{&Node::Data, N::G, "data"}), A(&Node::Id, "id"))
SCHEMA(Edge, (Children<Edge, Data>{&Edge::Data, N::G, "data"}), A(&Edge::Id, "id"), A(&Edge::Source, "source"),
       A(&Edge::Target, "target"))
SCHEMA(Graph, (Child<Graph, Data>{&Graph::Data, N::G, "data"}), (Children<Graph, Node>{&Graph::Node, N::G, "node"}),
       (Children<Graph, Edge>{&Graph::Edge, N::G, "edge"}), A(&Graph::Edgedefault, "edgedefault"),
       A(&Graph::Id, "id"))
SCHEMA(Graphml, (Children<Graphml, Key>{&Graphml::Key, N::G, "key"}),
       (Child<Graphml, Graph>{&Graphml::Graph, N::G, "graph"}), (Child<Graphml, Data>{&Graphml::Data, N::G, "data"}),
       A(&Graphml::Xmlns, "xmlns"), A(&Graphml::Java, "java", N::NS), A(&Graphml::Sys, "sys", N::NS),
       A(&Graphml::X, "x", N::NS), A(&Graphml::Xsi, "xsi", N::NS), A(&Graphml::Y, "y", N::NS),
       A(&Graphml::Yed, "yed", N::NS), A(&Graphml::SchemaLocation, "schemaLocation", N::XSI))

#undef SCHEMA

// What the importers read of a document: the keys, the graph's nodes and
// edges with their ids, ends and data, and the text of the node and edge
// labels. The content build maps only these, so that it spends nothing on the
// drawing's attributes; every member named here is read as in the whole model.
template <class T>
struct ImportSchema {
  static constexpr auto members = std::make_tuple();
};

#define IMPORT_SCHEMA(Type, ...)                                                   \
  template <>                                                                      \
  struct ImportSchema<Type> {                                                      \
    [[maybe_unused]] static constexpr auto members = std::make_tuple(__VA_ARGS__); \
  };

IMPORT_SCHEMA(NodeLabel, TextContent<NodeLabel>{&NodeLabel::Text})
IMPORT_SCHEMA(ShapeNode, Ys(&ShapeNode::NodeLabel, "NodeLabel"))
IMPORT_SCHEMA(GenericNode, Ys(&GenericNode::NodeLabel, "NodeLabel"))
IMPORT_SCHEMA(EdgeLabel, TextContent<EdgeLabel>{&EdgeLabel::Text})
IMPORT_SCHEMA(PolyLineEdge, Y(&PolyLineEdge::EdgeLabel, "EdgeLabel"))
IMPORT_SCHEMA(Data, A(&Data::Key, "key"), TextContent<Data>{&Data::Text}, Y(&Data::ShapeNode, "ShapeNode"),
              Y(&Data::GenericNode, "GenericNode"), Y(&Data::PolyLineEdge, "PolyLineEdge"))
IMPORT_SCHEMA(Key, A(&Key::AttrName, "attr.name"), A(&Key::Id, "id"), A(&Key::YfilesType, "yfiles.type"))
IMPORT_SCHEMA(Node, (Children<Node, Data>{&Node::Data, N::G, "data"}), A(&Node::Id, "id"))
IMPORT_SCHEMA(Edge, (Children<Edge, Data>{&Edge::Data, N::G, "data"}), A(&Edge::Id, "id"),
              A(&Edge::Source, "source"), A(&Edge::Target, "target"))
IMPORT_SCHEMA(Graph, (Children<Graph, Node>{&Graph::Node, N::G, "node"}),
              (Children<Graph, Edge>{&Graph::Edge, N::G, "edge"}))
IMPORT_SCHEMA(Graphml, (Children<Graphml, Key>{&Graphml::Key, N::G, "key"}),
              (Child<Graphml, Graph>{&Graphml::Graph, N::G, "graph"}))

#undef IMPORT_SCHEMA

// ---- namespaces in scope while reading ---------------------------------------------------

std::string_view View(const char* s) { return s ? std::string_view(s) : std::string_view(); }

struct SplitName {
  std::string_view prefix;
  std::string_view local;
  bool prefixed = false;
};

// Prefix and local name, split at the first colon.
SplitName Split(const char* name) {
  const std::size_t size = std::strlen(name);
  const void* found = std::memchr(name, ':', size);
  if (!found) return {{}, std::string_view(name, size), false};
  const std::size_t colon = static_cast<std::size_t>(static_cast<const char*>(found) - name);
  return {std::string_view(name, colon), std::string_view(name + colon + 1, size - colon - 1), true};
}

// Names compared by length and first character before their bytes.
inline bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || a[0] == b[0]) && a == b;
}

class Scope {
 public:
  // Adds the element's declarations; returns the mark to pop back to.
  std::size_t Push(pugi::xml_node element) {
    const std::size_t mark = bindings_.size();
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
      const char* raw = a.name();
      if (raw[0] != 'x' || std::strncmp(raw, "xmlns", 5) != 0) continue;
      const std::string_view name(raw);
      if (name.size() == 5) {
        bindings_.emplace_back(std::string_view(), View(a.value()));
      } else if (name[5] == ':') {
        bindings_.emplace_back(name.substr(6), View(a.value()));
      }
    }
    return mark;
  }
  void Pop(std::size_t mark) { bindings_.resize(mark); }

  std::string_view Uri(std::string_view prefix) const {
    if (prefix == "xmlns") return N::NS;
    if (prefix == "xml") return engine::Xml::kXmlNamespace;
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it)
      if (it->first == prefix) return it->second;
    return {};
  }

  // An element's (URI, local name).
  std::pair<std::string_view, std::string_view> ElementName(pugi::xml_node element) const {
    const auto [prefix, local, prefixed] = Split(element.name());
    return {Uri(prefixed ? prefix : std::string_view()), local};
  }
  // An attribute's: unprefixed attributes are in no namespace.
  std::pair<std::string_view, std::string_view> AttributeName(pugi::xml_attribute attribute) const {
    const auto [prefix, local, prefixed] = Split(attribute.name());
    return {prefixed ? Uri(prefix) : std::string_view(), local};
  }

 private:
  std::vector<std::pair<std::string_view, std::string_view>> bindings_;
};

// ---- reading ------------------------------------------------------------------------------

template <template <class> class S, class T>
void ReadElement(pugi::xml_node element, T& out, Scope& scope);

void AppendText(pugi::xml_node element, OptText& out) {
  for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_pcdata && c.type() != pugi::node_cdata) continue;
    if (!out) out.emplace();
    *out += View(c.value());
  }
}

template <class C>
bool TakeAttribute(const Attr<C>& m, C& out, std::string_view uri, std::string_view local, pugi::xml_attribute a) {
  if (!SameName(m.name, local) || m.uri != uri) return false;
  (out.*m.field).emplace(View(a.value()));
  return true;
}
template <class C, class M>
bool TakeAttribute(const M&, C&, std::string_view, std::string_view, pugi::xml_attribute) {
  return false;
}

template <template <class> class S, class C, class T>
bool TakeChild(const Child<C, T>& m, C& out, std::string_view uri, std::string_view local, pugi::xml_node e,
               Scope& scope) {
  if (!SameName(m.name, local) || m.uri != uri) return false;
  auto item = std::make_unique<T>();
  ReadElement<S>(e, *item, scope);
  (out.*m.field) = std::move(item);
  return true;
}
template <template <class> class S, class C, class T>
bool TakeChild(const Children<C, T>& m, C& out, std::string_view uri, std::string_view local, pugi::xml_node e,
               Scope& scope) {
  if (!SameName(m.name, local) || m.uri != uri) return false;
  std::vector<T>& items = out.*m.field;
  // Room for every sibling of the same name at the first one: a node's data
  // and a graph's nodes are read without the list growing step by step.
  if (items.empty()) {
    std::size_t siblings = 0;
    for (pugi::xml_node n = e; n; n = n.next_sibling(e.name())) ++siblings;
    items.reserve(siblings);
  }
  ReadElement<S>(e, items.emplace_back(), scope);
  return true;
}
template <template <class> class S, class C>
bool TakeChild(const ChildText<C>& m, C& out, std::string_view uri, std::string_view local, pugi::xml_node e,
               Scope&) {
  if (!SameName(m.name, local) || m.uri != uri) return false;
  OptText text;
  AppendText(e, text);
  (out.*m.field) = text ? std::move(text) : OptText(std::string());
  return true;
}
template <template <class> class S, class C, class M>
bool TakeChild(const M&, C&, std::string_view, std::string_view, pugi::xml_node, Scope&) {
  return false;
}

template <class C>
void TakeText(const TextContent<C>& m, C& out, std::string_view value) {
  OptText& text = out.*m.field;
  if (!text) text.emplace();
  *text += value;
}
template <class C, class M>
void TakeText(const M&, C&, std::string_view) {}

// The local name of a child element member; empty for the other members.
template <class M>
constexpr std::string_view ChildName(const M&) {
  return {};
}
template <class C, class T>
constexpr std::string_view ChildName(const Child<C, T>& m) {
  return m.name;
}
template <class C, class T>
constexpr std::string_view ChildName(const Children<C, T>& m) {
  return m.name;
}
template <class C>
constexpr std::string_view ChildName(const ChildText<C>& m) {
  return m.name;
}

template <class M>
constexpr bool IsAttr(const M&) {
  return false;
}
template <class C>
constexpr bool IsAttr(const Attr<C>&) {
  return true;
}

template <template <class> class S, class T>
void ReadElement(pugi::xml_node element, T& out, Scope& scope) {
  constexpr auto& members = S<T>::members;
  constexpr bool hasAttributes = std::apply([](const auto&... m) { return (IsAttr(m) || ...); }, members);
  if constexpr (hasAttributes) {
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
      // Named, not bound: clang 14 cannot capture structured bindings.
      const auto name = scope.AttributeName(a);
      const auto& uri = name.first;
      const auto& local = name.second;
      std::apply([&](const auto&... m) { (TakeAttribute(m, out, uri, local, a) || ...); }, members);
    }
  }
  for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
    const pugi::xml_node_type type = c.type();
    if (type == pugi::node_element) {
      // The name is split once: its prefix is looked up after the child's
      // own declarations are in scope.
      const SplitName split = Split(c.name());
      const std::string_view local = split.local;
      // In the imported parts, a child whose local name no member has is
      // skipped before its declarations are looked at: whatever its
      // namespace, nothing takes it. (The whole model names nearly every child.)
      if constexpr (!std::is_same_v<S<T>, Schema<T>>) {
        const bool named =
            std::apply([&](const auto&... m) { return (SameName(ChildName(m), local) || ...); }, members);
        if (!named || local.empty()) continue;
      }
      const std::size_t mark = scope.Push(c);
      const std::string_view uri = scope.Uri(split.prefixed ? split.prefix : std::string_view());
      std::apply([&](const auto&... m) { (TakeChild<S>(m, out, uri, local, c, scope) || ...); }, members);
      scope.Pop(mark);
    } else if (type == pugi::node_pcdata || type == pugi::node_cdata) {
      const std::string_view value = View(c.value());
      std::apply([&](const auto&... m) { (TakeText(m, out, value), ...); }, members);
    }
  }
}

// ---- writing ------------------------------------------------------------------------------

std::string_view PreferredPrefix(std::string_view uri) {
  if (uri == N::Y) return "y";
  if (uri == N::YED) return "yed";
  if (uri == N::XSI) return "xsi";
  return "g";
}

template <class C>
void WriteAttribute(const Attr<C>& m, const C& in, pugi::xml_node e) {
  const OptText& value = in.*m.field;
  if (!value) return;
  if (m.uri.empty()) {
    e.append_attribute(std::string(m.name).c_str()).set_value(value->c_str());
  } else if (m.uri == N::NS) {
    e.append_attribute(("xmlns:" + std::string(m.name)).c_str()).set_value(value->c_str());
  } else {
    engine::Xml::SetAttribute(e, m.uri, m.name, *value, PreferredPrefix(m.uri));
  }
}
template <class C, class M>
void WriteAttribute(const M&, const C&, pugi::xml_node) {}

template <class T>
void WriteElement(pugi::xml_node e, const T& in);

template <class C, class T>
void WriteChild(const Child<C, T>& m, const C& in, pugi::xml_node e) {
  if (const auto& item = in.*m.field) WriteElement(engine::Xml::AppendChild(e, m.uri, m.name, PreferredPrefix(m.uri)), *item);
}
template <class C, class T>
void WriteChild(const Children<C, T>& m, const C& in, pugi::xml_node e) {
  for (const T& item : in.*m.field) WriteElement(engine::Xml::AppendChild(e, m.uri, m.name, PreferredPrefix(m.uri)), item);
}
template <class C>
void WriteChild(const ChildText<C>& m, const C& in, pugi::xml_node e) {
  const OptText& value = in.*m.field;
  if (!value) return;
  pugi::xml_node child = engine::Xml::AppendChild(e, m.uri, m.name, PreferredPrefix(m.uri));
  child.append_child(pugi::node_pcdata).set_value(value->c_str());
}
template <class C>
void WriteChild(const TextContent<C>& m, const C& in, pugi::xml_node e) {
  const OptText& value = in.*m.field;
  if (value && !value->empty()) e.append_child(pugi::node_pcdata).set_value(value->c_str());
}
template <class C>
void WriteChild(const Attr<C>&, const C&, pugi::xml_node) {}

template <class T>
void WriteAttributes(pugi::xml_node e, const T& in) {
  std::apply([&](const auto&... m) { (WriteAttribute(m, in, e), ...); }, Schema<T>::members);
}
template <class T>
void WriteChildren(pugi::xml_node e, const T& in) {
  std::apply([&](const auto&... m) { (WriteChild(m, in, e), ...); }, Schema<T>::members);
}
template <class T>
void WriteElement(pugi::xml_node e, const T& in) {
  WriteAttributes(e, in);
  WriteChildren(e, in);
}

// Line and column (from 1) of a byte offset.
std::string Position(std::string_view text, std::ptrdiff_t offset) {
  std::size_t line = 1, column = 1;
  const std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

namespace {

// The parsed document's root into the model; `text` is the document's for
// the error's position.
std::unique_ptr<Graphml> Map(const pugi::xml_document& doc, const pugi::xml_parse_result& result,
                             std::string_view text, std::string* error, Graphml::Parts parts) {
  if (!result) {
    if (error) *error = std::string(result.description()) + " at " + Position(text, result.offset);
    return nullptr;
  }
  pugi::xml_node root = doc.document_element();
  Scope scope;
  scope.Push(root);
  auto [uri, local] = scope.ElementName(root);
  if (uri != N::G || local != "graphml") {
    if (error)
      *error = "the root element is \"" + std::string(View(root.name())) + "\", not \"graphml\" in the GraphML namespace";
    return nullptr;
  }
  auto graphml = std::make_unique<Graphml>();
  if (parts == Graphml::Parts::Whole)
    ReadElement<Schema>(root, *graphml, scope);
  else
    ReadElement<ImportSchema>(root, *graphml, scope);
  return graphml;
}

}  // namespace

std::unique_ptr<Graphml> Graphml::LoadFromText(std::string_view text, std::string* error, Parts parts) {
  pugi::xml_document doc;
  const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
  return Map(doc, result, text, error, parts);
}

std::unique_ptr<Graphml> Graphml::LoadPath(const std::filesystem::path& path, Parts parts) {
  if (!engine::Files::IsFile(path)) return nullptr;
  std::string error;
  std::optional<std::string> text = engine::Files::ReadText(path, &error);
  if (!text) {
    ToolsImporter::LogError("Graphml.Load() ERROR: " + path.string() + ": could not be read: " + error);
    return nullptr;
  }
  // Parsed where it was read, without a copy. The parse changes the bytes,
  // so a document that does not parse is read again to place the error.
  pugi::xml_document doc;
  const pugi::xml_parse_result result = doc.load_buffer_inplace(text->data(), text->size());
  if (!result) text = engine::Files::ReadText(path, &error);
  std::unique_ptr<Graphml> graphml = text ? Map(doc, result, *text, &error, parts) : nullptr;
  if (!graphml) ToolsImporter::LogError("Graphml.Load() ERROR: " + path.string() + ": " + error);
  return graphml;
}

std::unique_ptr<Graphml> Graphml::Load(const std::string& fileName, Parts parts) {
  return LoadPath(std::filesystem::path(Content_Manager::flowchartsFolderPath) / fileName, parts);
}

std::string Graphml::SaveToText() const {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value("UTF-8");
  pugi::xml_node root = doc.append_child("graphml");
  WriteAttributes(root, *this);
  // Every namespace the model writes is declared on the root, so elements
  // below never redeclare one.
  bool found = false;
  std::string gPrefix(engine::Xml::LookupPrefix(root, N::G, &found));
  if (!found) {
    gPrefix = root.attribute("xmlns") ? "g" : "";
    engine::Xml::DeclareNamespace(root, gPrefix, N::G);
  }
  for (std::string_view uri : {N::Y, N::YED}) {
    engine::Xml::LookupPrefix(root, uri, &found);
    if (!found) engine::Xml::DeclareNamespace(root, PreferredPrefix(uri), uri);
  }
  root.set_name(gPrefix.empty() ? "graphml" : (gPrefix + ":graphml").c_str());
  WriteChildren(root, *this);
  return engine::Xml::SaveString(doc);
}

bool Graphml::Save(const std::filesystem::path& path, std::string* error) const {
  return engine::Files::WriteAtomic(path, SaveToText(), error);
}
