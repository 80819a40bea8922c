#include "engine/data/Xml.h"

#include <sstream>

#include "engine/data/Files.h"

namespace engine::Xml {
namespace {

constexpr std::string_view kXmlns = "xmlns";

std::string_view View(const pugi::char_t* s) { return s ? std::string_view(s) : std::string_view(); }

// The attribute name that declares a prefix: "xmlns" or "xmlns:p".
std::string DeclarationName(std::string_view prefix) {
  if (prefix.empty()) return std::string(kXmlns);
  return std::string(kXmlns) + ":" + std::string(prefix);
}

bool NameMatches(pugi::xml_node element, std::string_view uri, std::string_view localName) {
  if (element.type() != pugi::node_element) return false;
  std::string_view name = View(element.name());
  return LocalName(name) == localName && NamespaceUri(element) == uri;
}

void CollectDescendants(pugi::xml_node node, std::string_view uri, std::string_view localName,
                        std::vector<pugi::xml_node>& out, bool firstOnly) {
  for (pugi::xml_node child : node.children()) {
    if (NameMatches(child, uri, localName)) {
      out.push_back(child);
      if (firstOnly) return;
    }
    CollectDescendants(child, uri, localName, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

void CollectText(pugi::xml_node node, std::string& out) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      out += child.value();
    } else if (child.type() == pugi::node_element) {
      CollectText(child, out);
    }
  }
}

// Searches outwards for a declaration binding the URI that is still in force
// at the scope (a closer declaration of the same prefix may rebind it).
std::string_view FindPrefix(pugi::xml_node scope, std::string_view uri, bool allowDefault, bool* found) {
  if (found) *found = false;
  for (pugi::xml_node n = scope; n; n = n.parent()) {
    if (n.type() != pugi::node_element) continue;
    for (pugi::xml_attribute a : n.attributes()) {
      std::string_view name = View(a.name());
      if (View(a.value()) != uri) continue;
      std::string_view prefix;
      if (name == kXmlns) {
        if (!allowDefault) continue;
      } else if (Prefix(name) == kXmlns) {
        prefix = LocalName(name);
      } else {
        continue;
      }
      if (LookupNamespaceUri(scope, prefix) != uri) continue;
      if (found) *found = true;
      return prefix;
    }
  }
  return {};
}

struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

bool LoadFile(pugi::xml_document& doc, const std::filesystem::path& path, std::string* error) {
  pugi::xml_parse_result r = doc.load_file(path.c_str());
  if (!r) {
    if (error) *error = path.string() + ": " + r.description() + " at offset " + std::to_string(r.offset);
    return false;
  }
  return true;
}

bool LoadString(pugi::xml_document& doc, std::string_view text, std::string* error) {
  pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
  if (!r) {
    if (error) *error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
    return false;
  }
  return true;
}

std::string SaveString(const pugi::xml_document& doc, const char* indent) {
  StringWriter writer;
  unsigned flags = pugi::format_default;
  if (!indent || !*indent) flags = pugi::format_raw;
  doc.save(writer, indent ? indent : "", flags, pugi::encoding_utf8);
  return writer.text;
}

bool SaveFile(const pugi::xml_document& doc, const std::filesystem::path& path, std::string* error,
              const char* indent) {
  return Files::WriteAtomic(path, SaveString(doc, indent), error);
}

std::string_view LocalName(std::string_view qualifiedName) {
  auto colon = qualifiedName.find(':');
  return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

std::string_view Prefix(std::string_view qualifiedName) {
  auto colon = qualifiedName.find(':');
  return colon == std::string_view::npos ? std::string_view() : qualifiedName.substr(0, colon);
}

std::string_view LookupNamespaceUri(pugi::xml_node scope, std::string_view prefix) {
  if (prefix == "xml") return kXmlNamespace;
  if (prefix == kXmlns) return kXmlnsNamespace;
  const std::string declaration = DeclarationName(prefix);
  for (pugi::xml_node n = scope; n; n = n.parent()) {
    if (n.type() != pugi::node_element) continue;
    if (pugi::xml_attribute a = n.attribute(declaration.c_str())) return View(a.value());
  }
  return {};
}

std::string_view LookupPrefix(pugi::xml_node scope, std::string_view uri, bool* found) {
  return FindPrefix(scope, uri, true, found);
}

std::string_view NamespaceUri(pugi::xml_node element) {
  if (element.type() != pugi::node_element) return {};
  return LookupNamespaceUri(element, Prefix(View(element.name())));
}

bool Is(pugi::xml_node element, std::string_view uri, std::string_view localName) {
  return NameMatches(element, uri, localName);
}

pugi::xml_node Child(pugi::xml_node parent, std::string_view uri, std::string_view localName) {
  for (pugi::xml_node child : parent.children()) {
    if (NameMatches(child, uri, localName)) return child;
  }
  return {};
}

std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view uri, std::string_view localName) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node child : parent.children()) {
    if (NameMatches(child, uri, localName)) out.push_back(child);
  }
  return out;
}

pugi::xml_node Descendant(pugi::xml_node node, std::string_view uri, std::string_view localName) {
  std::vector<pugi::xml_node> out;
  CollectDescendants(node, uri, localName, out, true);
  return out.empty() ? pugi::xml_node() : out.front();
}

std::vector<pugi::xml_node> Descendants(pugi::xml_node node, std::string_view uri, std::string_view localName) {
  std::vector<pugi::xml_node> out;
  CollectDescendants(node, uri, localName, out, false);
  return out;
}

pugi::xml_attribute Attribute(pugi::xml_node element, std::string_view uri, std::string_view localName) {
  for (pugi::xml_attribute a : element.attributes()) {
    std::string_view name = View(a.name());
    if (LocalName(name) != localName) continue;
    std::string_view prefix = Prefix(name);
    if (name == kXmlns || prefix == kXmlns) {
      if (uri == kXmlnsNamespace) return a;
      continue;
    }
    if (prefix.empty() ? uri.empty() : (!uri.empty() && LookupNamespaceUri(element, prefix) == uri)) return a;
  }
  return {};
}

std::string_view AttributeValue(pugi::xml_node element, std::string_view uri, std::string_view localName) {
  pugi::xml_attribute a = Attribute(element, uri, localName);
  return a ? View(a.value()) : std::string_view();
}

std::string FirstText(pugi::xml_node node) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return child.value();
  }
  return {};
}

std::string AllText(pugi::xml_node node) {
  std::string out;
  CollectText(node, out);
  return out;
}

void DeclareNamespace(pugi::xml_node element, std::string_view prefix, std::string_view uri) {
  const std::string name = DeclarationName(prefix);
  pugi::xml_attribute a = element.attribute(name.c_str());
  if (!a) a = element.append_attribute(name.c_str());
  a.set_value(std::string(uri).c_str());
}

pugi::xml_node AppendChild(pugi::xml_node parent, std::string_view uri, std::string_view localName,
                           std::string_view prefixIfUnbound) {
  bool bound = false;
  std::string_view prefix = LookupPrefix(parent, uri, &bound);
  if (!bound && uri.empty()) {
    // No namespace: an unprefixed name is right unless a default namespace is in scope.
    bound = LookupNamespaceUri(parent, "").empty();
  }
  std::string name;
  if (bound) {
    name = prefix.empty() ? std::string(localName) : std::string(prefix) + ":" + std::string(localName);
  } else {
    name = prefixIfUnbound.empty() ? std::string(localName)
                                   : std::string(prefixIfUnbound) + ":" + std::string(localName);
  }
  pugi::xml_node child = parent.append_child(name.c_str());
  if (!bound) DeclareNamespace(child, prefixIfUnbound, uri);
  return child;
}

pugi::xml_attribute SetAttribute(pugi::xml_node element, std::string_view uri, std::string_view localName,
                                 std::string_view value, std::string_view prefixIfUnbound) {
  std::string name(localName);
  if (!uri.empty()) {
    bool bound = false;
    // Attributes need a real prefix: a default-namespace binding does not count.
    std::string_view prefix = FindPrefix(element, uri, false, &bound);
    if (!bound) {
      prefix = prefixIfUnbound.empty() ? std::string_view("ns") : prefixIfUnbound;
      DeclareNamespace(element, prefix, uri);
    }
    name = std::string(prefix) + ":" + name;
  }
  pugi::xml_attribute a = element.attribute(name.c_str());
  if (!a) a = element.append_attribute(name.c_str());
  a.set_value(std::string(value).c_str());
  return a;
}

}  // namespace engine::Xml
