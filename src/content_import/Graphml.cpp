/*
 * Reads GraphML into either the full Graphml model or the flat ImportedGraph, and writes the full
 * model back as XML. Compile-time tables tie each model field to a namespace URI and a name;
 * ReadElement matches the XML against them and WriteElement walks the same tables to save.
 * ImportReader fills an ImportedGraph straight from the parsed XML, with no model in between. Both
 * routes pass CheckedRoot first and carry one Scope, which must hold the declarations of the
 * enclosing elements while an element is read. File loads share LoadFile for missing files,
 * parsing and error positions.
 */
#include "content_import/Graphml.h"

#include <pugixml.hpp>

#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "content_import/Content_Manager.h"
#include "content_import/ImportedGraph.h"
#include "content_import/ToolsImporter.h"
#include "engine/data/Files.h"
#include "engine/data/Xml.h"

namespace {

using namespace GraphmlElements;
namespace N = GraphmlNamespaces;

// ---- member descriptions --------------------------------------------------------------

template <class C>
struct Attr {
  // Pointer to the optional string the attribute fills. An empty uri below stands for an attribute
  // in no namespace.
  OptText C::*field;
  std::string_view uri;
  std::string_view name;
};
// Marks the field that receives the element's own character data, as opposed to that of its
// children.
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
// A child element that occurs at most once in the model. The pointer is null when the element is
// absent, and when it is repeated the last one stays.
template <class C, class T>
struct Child {
  std::unique_ptr<T> C::*field;
  std::string_view uri;
  std::string_view name;
};
// A repeatable child element, kept in document order.
template <class C, class T>
struct Children {
  std::vector<T> C::*field;
  std::string_view uri;
  std::string_view name;
};

// Without a third argument the attribute is in no namespace, as most GraphML attributes are; the
// namespaced ones on the root pass their URI.
template <class C>
constexpr Attr<C> A(OptText C::*field, std::string_view name, std::string_view uri = {}) {
  return {field, uri, name};
}
// Shorthand for a single child in the N::Y namespace. Children in the GraphML namespace are
// spelled out in the tables with N::G.
template <class C, class T>
constexpr Child<C, T> Y(std::unique_ptr<T> C::*field, std::string_view name) {
  return {field, N::Y, name};
}
// The same shorthand for a repeatable child.
template <class C, class T>
constexpr Children<C, T> Ys(std::vector<T> C::*field, std::string_view name) {
  return {field, N::Y, name};
}

// Left undefined on purpose of the type check: reading or writing a type without a SCHEMA entry
// does not compile.
template <class T>
struct Schema;

// The order of a member list is the order in which WriteAttributes and WriteChildren emit it, so
// rearranging a list changes saved files. Reading matches by name and does not depend on it.
#define SCHEMA(Type, ...)                                              \
  template <>                                                          \
  struct Schema<Type> {                                                \
    [[maybe_unused]] static constexpr auto members = std::make_tuple(__VA_ARGS__); \
  };

// The whole-model tables. Attributes and elements that no entry names are dropped on reading and
// so are missing after a load and save.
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
  // A type without an IMPORT_SCHEMA entry has no members. Folds over the empty tuple are false, so
  // nothing of its element would be taken, where the undefined Schema would stop the build.
  static constexpr auto members = std::make_tuple();
};

// Same form as SCHEMA, but these tables are used for reading only; saving goes through Schema.
#define IMPORT_SCHEMA(Type, ...)                                                   \
  template <>                                                                      \
  struct ImportSchema<Type> {                                                      \
    [[maybe_unused]] static constexpr auto members = std::make_tuple(__VA_ARGS__); \
  };

// ImportReader covers this same selection in handwritten code. A member added here has to be added
// there as well, or the two ways of reading stop agreeing.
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

// The views point into the name held by the parsed document. The flag is kept apart from the
// prefix because ":a" has a colon and still an empty prefix.
struct SplitName {
  std::string_view prefix;
  std::string_view local;
  bool prefixed = false;
};

// Prefix and local name, split at the first colon.
// Names are short: one pass, without the library calls.
SplitName Split(const char* name) {
  const char* at = name;
  while (*at && *at != ':') ++at;
  // Without a colon the whole name is local: "node" gives an empty prefix and "node".
  if (!*at) return {{}, std::string_view(name, static_cast<std::size_t>(at - name)), false};
  // Only the first colon splits: "y:ShapeNode" gives "y" and "ShapeNode", and "a:b:c" gives "a"
  // and "b:c".
  const char* local = at + 1;
  const char* end = local;
  while (*end) ++end;
  return {std::string_view(name, static_cast<std::size_t>(at - name)),
          std::string_view(local, static_cast<std::size_t>(end - local)), true};
}

// Names compared by length and first character before their bytes.
inline bool SameName(std::string_view a, std::string_view b) {
  // The sizes are equal by the time the first characters are compared, so the one emptiness test
  // keeps both views from being indexed when empty.
  return a.size() == b.size() && (a.empty() || a[0] == b[0]) && a == b;
}

// The namespace declarations in force, as a stack. Push an element before resolving names in it,
// and pop back to the returned mark when leaving it, innermost first. The stored views point into
// the parsed document, which must outlive the scope.
class Scope {
 public:
  // Adds the element's declarations; returns the mark to pop back to.
  std::size_t Push(pugi::xml_node element) {
    const std::size_t mark = bindings_.size();
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
      const char* raw = a.name();
      // Tests one character before the longer comparison, since this runs for each attribute of
      // the pushed elements.
      if (raw[0] != 'x' || std::strncmp(raw, "xmlns", 5) != 0) continue;
      const std::string_view name(raw);
      // Exactly "xmlns" declares the default namespace, which is filed under the empty prefix.
      if (name.size() == 5) {
        bindings_.emplace_back(std::string_view(), View(a.value()));
      } else if (name[5] == ':') {
        // Skips the six characters of "xmlns:", so "xmlns:y" binds "y". A name such as "xmlnsfoo"
        // meets neither case and declares nothing.
        bindings_.emplace_back(name.substr(6), View(a.value()));
      }
    }
    return mark;
  }
  // The mark is the number of bindings before the matching Push, so this drops what that element
  // declared and nothing older.
  void Pop(std::size_t mark) { bindings_.resize(mark); }

  std::string_view Uri(std::string_view prefix) const {
    // These two prefixes are fixed by the XML namespace rules and are answered before the stack is
    // consulted.
    if (prefix == "xmlns") return N::NS;
    if (prefix == "xml") return engine::Xml::kXmlNamespace;
    // Searched from the newest binding back, so an inner declaration of a prefix hides an outer
    // one.
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it)
      if (it->first == prefix) return it->second;
    // A prefix without a binding gives the empty URI, the same answer as for no namespace.
    return {};
  }

  // An element's (URI, local name).
  std::pair<std::string_view, std::string_view> ElementName(pugi::xml_node element) const {
    // An element without a prefix looks up the empty prefix and so takes the default namespace in
    // force.
    const auto [prefix, local, prefixed] = Split(element.name());
    return {Uri(prefixed ? prefix : std::string_view()), local};
  }
  // An attribute's: unprefixed attributes are in no namespace.
  std::pair<std::string_view, std::string_view> AttributeName(pugi::xml_attribute attribute) const {
    // For example "id" gives an empty URI and "id", while "xmlns:y" gives N::NS and "y". The
    // second form is how the root's table picks up prefix declarations as fields. A plain "xmlns"
    // has no prefix and so is matched with an empty URI.
    const auto [prefix, local, prefixed] = Split(attribute.name());
    return {prefixed ? Uri(prefix) : std::string_view(), local};
  }

 private:
  // Prefix and URI pairs, outermost first; the default namespace has the empty prefix.
  std::vector<std::pair<std::string_view, std::string_view>> bindings_;
};

// ---- reading ------------------------------------------------------------------------------

template <template <class> class S, class T>
void ReadElement(pugi::xml_node element, T& out, Scope& scope);

// Joins the element's direct text and CDATA pieces in order, passing over child elements and
// comments. The output stays without a value when there is no piece, which lets the caller tell
// that from text.
void AppendText(pugi::xml_node element, OptText& out) {
  for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_pcdata && c.type() != pugi::node_cdata) continue;
    if (!out) out.emplace();
    *out += View(c.value());
  }
}

// Stores the value if both name and URI fit. The returned true ends the search over the members in
// ReadElement.
template <class C>
bool TakeAttribute(const Attr<C>& m, C& out, std::string_view uri, std::string_view local, pugi::xml_attribute a) {
  if (!SameName(m.name, local) || m.uri != uri) return false;
  (out.*m.field).emplace(View(a.value()));
  return true;
}
// Chosen for members that are not attributes, since the overload for Attr is more specialised. It
// lets ReadElement offer an attribute to the whole table.
template <class C, class M>
bool TakeAttribute(const M&, C&, std::string_view, std::string_view, pugi::xml_attribute) {
  return false;
}

// Reads into a fresh object and then replaces the field. A repeated element therefore overrides
// the earlier one as a whole; the two are not merged.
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
    // Counts by the raw name, prefix included. A sibling written with another prefix for the same
    // namespace is missed, which costs no more than a later growth of the vector.
    std::size_t siblings = 0;
    for (pugi::xml_node n = e; n; n = n.next_sibling(e.name())) ++siblings;
    items.reserve(siblings);
  }
  // Read directly in its place in the vector. The recursion fills fields of the new item and does
  // not add to this vector, so the reference stays valid.
  ReadElement<S>(e, items.emplace_back(), scope);
  return true;
}
template <template <class> class S, class C>
bool TakeChild(const ChildText<C>& m, C& out, std::string_view uri, std::string_view local, pugi::xml_node e,
               Scope&) {
  if (!SameName(m.name, local) || m.uri != uri) return false;
  // Collected separately so that an element without text can be told apart: it stores an empty
  // string, not a missing value, and the element is then written again on saving.
  OptText text;
  AppendText(e, text);
  (out.*m.field) = text ? std::move(text) : OptText(std::string());
  return true;
}
// Fallback for attributes and text content, which take no child elements.
template <template <class> class S, class C, class M>
bool TakeChild(const M&, C&, std::string_view, std::string_view, pugi::xml_node, Scope&) {
  return false;
}

// Pieces around child elements are joined, so "a", an element and "b" give "ab". White space that
// merely indents child elements does not arrive here, because the default pugixml parse drops text
// nodes made of white space alone.
template <class C>
void TakeText(const TextContent<C>& m, C& out, std::string_view value) {
  OptText& text = out.*m.field;
  if (!text) text.emplace();
  *text += value;
}
// The other member kinds ignore text; ReadElement offers each piece to the whole table.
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

// Lets ReadElement find out at compile time whether a type has attributes to read.
template <class M>
constexpr bool IsAttr(const M&) {
  return false;
}
template <class C>
constexpr bool IsAttr(const Attr<C>&) {
  return true;
}

// Fills one model object from one element and recurses through TakeChild. The element's own
// declarations must already be in scope: the loop below pushes them for children, and CheckedRoot
// does so for the root.
template <template <class> class S, class T>
void ReadElement(pugi::xml_node element, T& out, Scope& scope) {
  constexpr auto& members = S<T>::members;
  constexpr bool hasAttributes = std::apply([](const auto&... m) { return (IsAttr(m) || ...); }, members);
  // Types without attribute members, such as StyleProperties, skip the attribute loop at compile
  // time.
  if constexpr (hasAttributes) {
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
      // Named, not bound: clang 14 cannot capture structured bindings.
      const auto name = scope.AttributeName(a);
      const auto& uri = name.first;
      const auto& local = name.second;
      // The fold stops at the first member that takes the attribute. One that none takes is
      // ignored without an error.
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
        // Compares local names only; the URI is still checked in TakeChild. For an ImportSchema
        // Data, "ShapeNode" passes here and an unlisted name is skipped with its whole subtree.
        const bool named =
            std::apply([&](const auto&... m) { return (SameName(ChildName(m), local) || ...); }, members);
        // The empty name needs its own test, because ChildName is empty for attribute and text
        // members and would match it.
        if (!named || local.empty()) continue;
      }
      // Has to precede the lookup below, as an element may declare the very prefix it is written
      // with.
      const std::size_t mark = scope.Push(c);
      const std::string_view uri = scope.Uri(split.prefixed ? split.prefix : std::string_view());
      // The child's whole subtree is read inside this call, so its declarations may be popped only
      // afterwards.
      std::apply([&](const auto&... m) { (TakeChild<S>(m, out, uri, local, c, scope) || ...); }, members);
      scope.Pop(mark);
    } else if (type == pugi::node_pcdata || type == pugi::node_cdata) {
      const std::string_view value = View(c.value());
      // Joined with commas and not with ||, so each member sees the piece; those of kind
      // TextContent keep it.
      std::apply([&](const auto&... m) { (TakeText(m, out, value), ...); }, members);
    }
  }
}

// ---- writing ------------------------------------------------------------------------------

std::string_view PreferredPrefix(std::string_view uri) {
  // The prefix offered when writing a name in this namespace. N::G falls through to "g", as does a
  // URI not listed here.
  if (uri == N::Y) return "y";
  if (uri == N::YED) return "yed";
  if (uri == N::XSI) return "xsi";
  return "g";
}

template <class C>
void WriteAttribute(const Attr<C>& m, const C& in, pugi::xml_node e) {
  const OptText& value = in.*m.field;
  // A missing value writes no attribute, while an empty string writes an empty one, so the
  // difference survives a save and load.
  if (!value) return;
  if (m.uri.empty()) {
    e.append_attribute(std::string(m.name).c_str()).set_value(value->c_str());
  } else if (m.uri == N::NS) {
    // Fields in N::NS are prefix declarations. The table name is the prefix declared, so "y" is
    // written as the attribute xmlns:y.
    e.append_attribute(("xmlns:" + std::string(m.name)).c_str()).set_value(value->c_str());
  } else {
    // In the tables this is schemaLocation. Its entry comes after the one for xsi, so a stored
    // xmlns:xsi is already on the root when this is written.
    engine::Xml::SetAttribute(e, m.uri, m.name, *value, PreferredPrefix(m.uri));
  }
}
// Members that are not attributes are passed over here and handled by WriteChildren.
template <class C, class M>
void WriteAttribute(const M&, const C&, pugi::xml_node) {}

// Declared ahead because WriteChild and WriteElement call each other for nested elements.
template <class T>
void WriteElement(pugi::xml_node e, const T& in);

// A null pointer writes no element. An object without content still writes its empty element, so
// presence is kept.
template <class C, class T>
void WriteChild(const Child<C, T>& m, const C& in, pugi::xml_node e) {
  if (const auto& item = in.*m.field) WriteElement(engine::Xml::AppendChild(e, m.uri, m.name, PreferredPrefix(m.uri)), *item);
}
// Writes the items in vector order, which after a load is document order.
template <class C, class T>
void WriteChild(const Children<C, T>& m, const C& in, pugi::xml_node e) {
  for (const T& item : in.*m.field) WriteElement(engine::Xml::AppendChild(e, m.uri, m.name, PreferredPrefix(m.uri)), item);
}
template <class C>
void WriteChild(const ChildText<C>& m, const C& in, pugi::xml_node e) {
  const OptText& value = in.*m.field;
  // Tests for presence and not for emptiness: an empty default still writes its element, matching
  // what TakeChild stores for one.
  if (!value) return;
  pugi::xml_node child = engine::Xml::AppendChild(e, m.uri, m.name, PreferredPrefix(m.uri));
  child.append_child(pugi::node_pcdata).set_value(value->c_str());
}
template <class C>
void WriteChild(const TextContent<C>& m, const C& in, pugi::xml_node e) {
  const OptText& value = in.*m.field;
  // Empty and missing text both write no text node, so an empty string comes back from a save and
  // load as no value.
  if (value && !value->empty()) e.append_child(pugi::node_pcdata).set_value(value->c_str());
}
// Attributes are already written by WriteAttributes. There is no catch-all overload as on the
// reading side, so a new kind of member does not compile until its writing is defined.
template <class C>
void WriteChild(const Attr<C>&, const C&, pugi::xml_node) {}

// Kept apart from WriteChildren because SaveToText has to add namespace declarations to the root
// between the two.
template <class T>
void WriteAttributes(pugi::xml_node e, const T& in) {
  std::apply([&](const auto&... m) { (WriteAttribute(m, in, e), ...); }, Schema<T>::members);
}
// Emits children grouped by member in table order. Interleaved elements of different names are
// therefore not restored to their original order.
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
  // Clamps the offset to the text: a negative one counts as 0 and one past the end as the text's
  // length.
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

// The parsed document's root, in scope, when it is the GraphML root; a null
// node with the reason in `error` otherwise. `text` is the document's, for the
// error's position.
pugi::xml_node CheckedRoot(const pugi::xml_document& doc, const pugi::xml_parse_result& result,
                           std::string_view text, std::string* error, Scope& scope) {
  // The error pointer may be null in each branch; the null node alone tells the caller that the
  // document was refused.
  if (!result) {
    if (error) *error = std::string(result.description()) + " at " + Position(text, result.offset);
    return {};
  }
  pugi::xml_node root = doc.document_element();
  // Not popped here: the scope belongs to the caller, and the root's declarations must stay in
  // force while everything below it is read.
  scope.Push(root);
  auto [uri, local] = scope.ElementName(root);
  // Compared by URI and local name, so "g:graphml" with a bound prefix and a plain "graphml" in
  // the default namespace both pass.
  if (uri != N::G || local != "graphml") {
    if (error)
      *error = "the root element is \"" + std::string(View(root.name())) + "\", not \"graphml\" in the GraphML namespace";
    return {};
  }
  return root;
}

// The parsed document's root into the model.
std::unique_ptr<Graphml> Map(const pugi::xml_document& doc, const pugi::xml_parse_result& result,
                             std::string_view text, std::string* error, Graphml::Parts parts) {
  // Lives until the mapping is done, since the recursion resolves prefixes declared on the root
  // through it.
  Scope scope;
  const pugi::xml_node root = CheckedRoot(doc, result, text, error, scope);
  if (!root) return nullptr;
  auto graphml = std::make_unique<Graphml>();
  // The choice of tables is made at run time here, but each branch is its own instantiation of the
  // reader.
  if (parts == Graphml::Parts::Whole)
    ReadElement<Schema>(root, *graphml, scope);
  else
    ReadElement<ImportSchema>(root, *graphml, scope);
  return graphml;
}

// ---- the imported parts straight from the parsed document -------------------------------
// The same matching as the imported model's (ImportSchema): each element by
// namespace URI and local name, the last of a single child and the first label
// counting; a child no member names is skipped whole.

class ImportReader {
 public:
  // The output and the scope are held by reference, so both must outlive the reader; the scope
  // must already hold the root's declarations.
  ImportReader(ImportedGraph& out, Scope& scope) : out_(out), scope_(scope) {}

  // Expects an output without keys or data. The spans are set in a last pass, because the data
  // store may move while it grows; until then each node and edge has just an index and a count.
  void Root(pugi::xml_node root) {
    Children(root, {"key", "graph"}, nullptr, [&](pugi::xml_node c, std::string_view uri, std::string_view local) {
      // The names are filtered by local name alone before this call, so an element called "key" in
      // another namespace is turned away here.
      if (uri != N::G) return;
      if (local == "key") Key(c);
      else Graph(c);
    });
    for (std::size_t i = 0; i < out_.nodes.size(); ++i) out_.nodes[i].data = Span(nodeData_[i]);
    for (std::size_t i = 0; i < out_.edges.size(); ++i) out_.edges[i].data = Span(edgeData_[i]);
  }

 private:
  using Range = std::pair<std::size_t, std::size_t>;

  // Turns a start and count into a view of the store. Valid once no more data is appended.
  std::span<const ImportedGraphData> Span(Range range) const {
    return {out_.dataStore.data() + range.first, range.second};
  }

  // Calls on(local, value) for each attribute in no namespace.
  template <class On>
  void Attributes(pugi::xml_node element, On&& on) {
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
      const auto name = scope_.AttributeName(a);
      // An attribute with a bound prefix has a URI and is passed over, so a prefixed "id" does not
      // replace the plain one.
      if (name.first.empty()) on(name.second, View(a.value()));
    }
  }

  // Calls on(child, uri, local) for each child element of one of the names,
  // with its declarations in scope; the text pieces join into `text`.
  template <class On>
  void Children(pugi::xml_node element, std::initializer_list<std::string_view> names, OptView* text, On&& on) {
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
      const pugi::xml_node_type type = c.type();
      if (type == pugi::node_element) {
        const SplitName split = Split(c.name());
        if (split.local.empty()) continue;
        bool named = false;
        // Decided on the local name before the declarations are read, so unwanted subtrees cost
        // one comparison per name.
        for (std::string_view name : names) named = named || SameName(name, split.local);
        if (!named) continue;
        const std::size_t mark = scope_.Push(c);
        // The callback reads the subtree while the child's declarations are in scope. Nested calls
        // push on top of them and pop back before returning here.
        on(c, scope_.Uri(split.prefixed ? split.prefix : std::string_view()), split.local);
        scope_.Pop(mark);
      } else if (text && (type == pugi::node_pcdata || type == pugi::node_cdata)) {
        // Reached when the caller passed a text target; otherwise character data is ignored.
        AddText(*text, View(c.value()));
      }
    }
  }

  void AddText(OptView& text, std::string_view piece) {
    // The first piece stays a view into the parsed document. Most text has one piece and so needs
    // no copy.
    if (!text) {
      text = piece;
      return;
    }
    // A further piece forces a copy: "ab" and "cd" become a stored "abcd" that the view then
    // points to. The strings in joinedTexts must keep their place while more are added, as earlier
    // views refer to them.
    std::string& joined = out_.joinedTexts.emplace_back(*text);
    joined += piece;
    text = joined;
  }

  // Adds a record even when attributes are missing; those fields then keep their defaults.
  void Key(pugi::xml_node element) {
    ImportedGraphKey& key = out_.keys.emplace_back();
    Attributes(element, [&](std::string_view name, std::string_view value) {
      if (name == "attr.name") key.attrName = value;
      else if (name == "id") key.id = value;
      else if (name == "yfiles.type") key.yfilesType = value;
    });
  }

  void Graph(pugi::xml_node element) {
    out_.hasGraph = true;
    // A later graph element replaces an earlier one, as a single child does in the model. The
    // ranges are cleared along with the nodes and edges to stay aligned. Data of the earlier graph
    // remains in the store, but no range refers to it.
    out_.nodes.clear();
    out_.edges.clear();
    nodeData_.clear();
    edgeData_.clear();
    Children(element, {"node", "edge"}, nullptr, [&](pugi::xml_node c, std::string_view uri, std::string_view local) {
      if (uri != N::G) return;
      if (local == "node") {
        ImportedGraphNode& node = out_.nodes.emplace_back();
        Attributes(c, [&](std::string_view name, std::string_view value) {
          if (name == "id") node.id = value;
        });
        // One range per node, pushed in step with the nodes, so index i means the same node in
        // both lists. Edges follow the same rule.
        nodeData_.push_back(DataOf(c));
      } else {
        ImportedGraphEdge& edge = out_.edges.emplace_back();
        Attributes(c, [&](std::string_view name, std::string_view value) {
          if (name == "id") edge.id = value;
          else if (name == "source") edge.source = value;
          else if (name == "target") edge.target = value;
        });
        edgeData_.push_back(DataOf(c));
      }
    });
  }

  // The element's data children, appended to the store.
  Range DataOf(pugi::xml_node element) {
    // Data appends one entry per accepted element, so the entries of one parent lie side by side.
    // With 5 entries present and 2 added, the range is {5, 2}.
    const std::size_t first = out_.dataStore.size();
    Children(element, {"data"}, nullptr, [&](pugi::xml_node c, std::string_view uri, std::string_view) {
      if (uri == N::G) Data(c);
    });
    return {first, out_.dataStore.size() - first};
  }

  OptView LabelText(pugi::xml_node label) {
    OptView text;
    // With no names listed, child elements are passed over and the callback is not called; what
    // remains is the label's own text.
    Children(label, {}, &text, [](pugi::xml_node, std::string_view, std::string_view) {});
    return text;
  }

  void NodeGraphics(pugi::xml_node element, bool& hasLabel, OptView& labelText) {
    // Cleared first because a second graphics element of the same kind in one data element
    // replaces the first, including its label.
    hasLabel = false;
    labelText.reset();
    Children(element, {"NodeLabel"}, nullptr, [&](pugi::xml_node c, std::string_view uri, std::string_view) {
      if (uri != N::Y) return;
      const OptView text = LabelText(c);
      // The first label counts, as with the front of the NodeLabel list in ViewOf. A first label
      // without text still counts and hides later ones.
      if (hasLabel) return;
      hasLabel = true;
      labelText = text;
    });
  }

  void Data(pugi::xml_node element) {
    ImportedGraphData data;
    Attributes(element, [&](std::string_view name, std::string_view value) {
      if (name == "key") data.key = value;
    });
    // Passing the text target also gathers the characters written directly in the data element,
    // which is where plain values stand.
    Children(element, {"ShapeNode", "GenericNode", "PolyLineEdge"}, &data.text,
             [&](pugi::xml_node c, std::string_view uri, std::string_view local) {
               if (uri != N::Y) return;
               if (local == "ShapeNode") {
                 // Set even when the shape has no label, so a reader can tell a drawing without a
                 // label from no drawing.
                 data.shapeNode = true;
                 NodeGraphics(c, data.shapeLabel, data.shapeLabelText);
               } else if (local == "GenericNode") {
                 data.genericNode = true;
                 NodeGraphics(c, data.genericLabel, data.genericLabelText);
               } else {
                 data.polyLineEdge = true;
                 // Starts afresh for the same reason as NodeGraphics: the last edge drawing
                 // replaces earlier ones.
                 data.edgeLabel = false;
                 data.edgeLabelText.reset();
                 Children(c, {"EdgeLabel"}, nullptr, [&](pugi::xml_node label, std::string_view labelUri, std::string_view) {
                   if (labelUri != N::Y) return;
                   // Here the last label wins, unlike for nodes, because the model holds a single
                   // EdgeLabel but a list of NodeLabel.
                   data.edgeLabel = true;
                   data.edgeLabelText = LabelText(label);
                 });
               }
             });
    out_.dataStore.push_back(data);
  }

  ImportedGraph& out_;
  Scope& scope_;
  // Start and count in the data store for the node at the same index; edgeData_ does this for
  // edges.
  std::vector<Range> nodeData_;
  std::vector<Range> edgeData_;
};

// The text and its document, parsed in place: what an imported graph's views point into.
struct ParsedText {
  // The document refers to these bytes, so the string must not be changed or moved after parsing.
  // Being declared first, it is destroyed after the document.
  std::string text;
  pugi::xml_document doc;
};

std::optional<ImportedGraph> ReadImported(const std::shared_ptr<ParsedText>& parsed,
                                          const pugi::xml_parse_result& result, std::string_view text,
                                          std::string* error) {
  Scope scope;
  const pugi::xml_node root = CheckedRoot(parsed->doc, result, text, error, scope);
  if (!root) return std::nullopt;
  ImportedGraph graph;
  // A rough guess of one data entry per 256 bytes, so 1048576 bytes reserve 4096. A low guess
  // costs a reallocation and nothing else, since the spans are made after the last append.
  graph.dataStore.reserve(parsed->text.size() / 256);
  ImportReader(graph, scope).Root(root);
  // Gives the graph a hold on the parsed text and document; its views point into them and would
  // dangle once the caller lets go.
  graph.source = parsed;
  return graph;
}

// The reading both loads share: a missing file gives nothing quietly; a file
// that cannot be read or mapped gives nothing and an import error naming the
// file, the parser's message and the line and column.
template <class Result, class MapParsed>
Result LoadFile(const std::filesystem::path& path, MapParsed&& map) {
  // Gives a null pointer or an empty optional, according to the result type, and logs nothing.
  if (!engine::Files::IsFile(path)) return Result();
  std::string error;
  std::optional<std::string> text = engine::Files::ReadText(path, &error);
  if (!text) {
    ToolsImporter::LogError("Graphml.Load() ERROR: " + path.string() + ": could not be read: " + error);
    return Result();
  }
  // Parsed where it was read, without a copy. The parse changes the bytes,
  // so a document that does not parse is read again to place the error.
  auto parsed = std::make_shared<ParsedText>();
  // Moved into its final place before parsing. Moving the string afterwards could shift the bytes
  // the document points into.
  parsed->text = std::move(*text);
  const pugi::xml_parse_result result = parsed->doc.load_buffer_inplace(parsed->text.data(), parsed->text.size());
  Result mapped{};
  if (result) {
    // The text passed here has been altered by the parse. That does no harm, as it is used for
    // positions of parse errors and this branch has none.
    mapped = map(parsed, result, parsed->text, &error);
  } else if (std::optional<std::string> again = engine::Files::ReadText(path, &error)) {
    mapped = map(parsed, result, *again, &error);
  }
  // Also reached for a well-formed file whose root is not graphml, so a file that exists but gives
  // no result leaves an entry in the log.
  if (!mapped) ToolsImporter::LogError("Graphml.Load() ERROR: " + path.string() + ": " + error);
  return mapped;
}

// Keeps a missing value apart from an empty one. The view points into the model's string, so the
// model must outlive it.
OptView ViewOf(const OptText& text) { return text ? OptView(*text) : std::nullopt; }

// Must give the same record as ImportReader's Data does from the XML, so that importers see no
// difference between the two sources.
ImportedGraphData ViewOf(const Data& data) {
  ImportedGraphData view;
  view.key = ViewOf(data.Key);
  view.text = ViewOf(data.Text);
  const auto label = [](const auto& graphics, bool& has, OptView& text) {
    // Without labels the flag keeps its default; otherwise the first label counts, whether or not
    // it has text.
    if (graphics->NodeLabel.empty()) return;
    has = true;
    text = ViewOf(graphics->NodeLabel.front().Text);
  };
  if (data.ShapeNode) {
    view.shapeNode = true;
    label(data.ShapeNode, view.shapeLabel, view.shapeLabelText);
  }
  if (data.GenericNode) {
    view.genericNode = true;
    label(data.GenericNode, view.genericLabel, view.genericLabelText);
  }
  if (data.PolyLineEdge) {
    view.polyLineEdge = true;
    // The model already reduced repeated edge labels to the last one, so there is no choice left
    // to make.
    if (const auto& edgeLabel = data.PolyLineEdge->EdgeLabel) {
      view.edgeLabel = true;
      view.edgeLabelText = ViewOf(edgeLabel->Text);
    }
  }
  return view;
}

}  // namespace

// Parses a copy made by load_buffer, so the caller's text is unchanged and serves directly for
// error positions. The model owns its strings, which lets the document go at return.
std::unique_ptr<Graphml> Graphml::LoadFromText(std::string_view text, std::string* error, Parts parts) {
  pugi::xml_document doc;
  const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
  return Map(doc, result, text, error, parts);
}

// The lambda carries the choice of parts into LoadFile. The parsed text is released after mapping,
// as the model keeps copies.
std::unique_ptr<Graphml> Graphml::LoadPath(const std::filesystem::path& path, Parts parts) {
  return LoadFile<std::unique_ptr<Graphml>>(
      path, [&](const std::shared_ptr<ParsedText>& parsed, const pugi::xml_parse_result& result,
                std::string_view text, std::string* error) { return Map(parsed->doc, result, text, error, parts); });
}

std::unique_ptr<Graphml> Graphml::Load(const std::string& fileName, Parts parts) {
  return LoadPath(std::filesystem::path(Content_Manager::flowchartsFolderPath) / fileName, parts);
}

// Views an existing model in the form the importers read. The result points into the model's
// strings, so the document must outlive it and stay unchanged; no source is attached to hold it.
ImportedGraph ImportedGraph::Of(const Graphml& document) {
  ImportedGraph out;
  out.keys.reserve(document.Key.size());
  for (const Key& key : document.Key)
    out.keys.push_back({ViewOf(key.AttrName), ViewOf(key.Id), ViewOf(key.YfilesType)});
  // Without a graph element the result has just the keys, and hasGraph is left at its default.
  if (!document.Graph) return out;
  out.hasGraph = true;
  // Sums the data entries of nodes and edges: two nodes with 2 and 3 and an edge with 1 give 6.
  std::size_t count = 0;
  for (const Node& node : document.Graph->Node) count += node.Data.size();
  for (const Edge& edge : document.Graph->Edge) count += edge.Data.size();
  // Room for all of them first: the spans point into the store.
  out.dataStore.reserve(count);
  // Appends one parent's data and returns its span at once. This works because the reserved room
  // covers the appends, so the store does not move; ImportReader cannot know the count and waits
  // until the end.
  const auto views = [&](const std::vector<Data>& list) {
    const std::size_t first = out.dataStore.size();
    for (const Data& data : list) out.dataStore.push_back(ViewOf(data));
    return std::span<const ImportedGraphData>(out.dataStore.data() + first, list.size());
  };
  out.nodes.reserve(document.Graph->Node.size());
  for (const Node& node : document.Graph->Node) out.nodes.push_back({ViewOf(node.Id), views(node.Data)});
  out.edges.reserve(document.Graph->Edge.size());
  for (const Edge& edge : document.Graph->Edge)
    out.edges.push_back({ViewOf(edge.Id), ViewOf(edge.Source), ViewOf(edge.Target), views(edge.Data)});
  return out;
}

// ReadImported already has the signature LoadFile calls, so it is passed without a lambda.
std::optional<ImportedGraph> ImportedGraph::LoadPath(const std::filesystem::path& path) {
  return LoadFile<std::optional<ImportedGraph>>(path, ReadImported);
}

std::optional<ImportedGraph> ImportedGraph::Load(const std::string& fileName) {
  return LoadPath(std::filesystem::path(Content_Manager::flowchartsFolderPath) / fileName);
}

// Parses a private copy in place. The caller's text keeps its original bytes and is the one used
// to place errors, so no second reading is needed.
std::optional<ImportedGraph> ImportedGraph::FromText(std::string_view text, std::string* error) {
  auto parsed = std::make_shared<ParsedText>();
  parsed->text = std::string(text);
  const pugi::xml_parse_result result = parsed->doc.load_buffer_inplace(parsed->text.data(), parsed->text.size());
  return ReadImported(parsed, result, text, error);
}

// Builds the root in a fixed order: own attributes, missing namespace declarations, final name,
// children. The root starts out as plain "graphml" because its prefix is not known until the
// declarations have been looked at.
std::string Graphml::SaveToText() const {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value("UTF-8");
  pugi::xml_node root = doc.append_child("graphml");
  // First, because the model's own xmlns attributes must be on the root before the lookups below
  // can find them.
  WriteAttributes(root, *this);
  // Every namespace the model writes is declared on the root, so elements
  // below never redeclare one.
  bool found = false;
  std::string gPrefix(engine::Xml::LookupPrefix(root, N::G, &found));
  if (!found) {
    // With no prefix bound to the GraphML namespace, it becomes the default one. If the root
    // already has an xmlns for something else, the prefix "g" is declared and the root is named
    // "g:graphml".
    gPrefix = root.attribute("xmlns") ? "g" : "";
    engine::Xml::DeclareNamespace(root, gPrefix, N::G);
  }
  // Adds only what is missing, so prefixes the loaded document chose for these namespaces are
  // kept.
  for (std::string_view uri : {N::Y, N::YED}) {
    engine::Xml::LookupPrefix(root, uri, &found);
    if (!found) engine::Xml::DeclareNamespace(root, PreferredPrefix(uri), uri);
  }
  root.set_name(gPrefix.empty() ? "graphml" : (gPrefix + ":graphml").c_str());
  // Comes last so that the children can use the prefixes declared above.
  WriteChildren(root, *this);
  return engine::Xml::SaveString(doc);
}

// The whole text is built before the file is touched. The result and the error message are those
// of the file write.
bool Graphml::Save(const std::filesystem::path& path, std::string* error) const {
  return engine::Files::WriteAtomic(path, SaveToText(), error);
}
