#pragma once
// XML on pugixml with namespace-aware lookups. pugixml compares qualified
// names literally; these helpers resolve prefixes through the xmlns
// declarations in scope, so a document may bind any prefix (or the default
// namespace) to a URI and still match by (URI, local name).
#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Xml {

inline constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
inline constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";

// Loads a document; false with the parser's reason and byte offset in error.
bool LoadFile(pugi::xml_document& doc, const std::filesystem::path& path, std::string* error = nullptr);
bool LoadString(pugi::xml_document& doc, std::string_view text, std::string* error = nullptr);
// Saves with an XML declaration, UTF-8, through an atomic write. Namespace
// declarations are ordinary attributes, so they are written as they are.
bool SaveFile(const pugi::xml_document& doc, const std::filesystem::path& path,
              std::string* error = nullptr, const char* indent = "  ");
std::string SaveString(const pugi::xml_document& doc, const char* indent = "  ");

// The part of a qualified name after the colon (the whole name without one).
std::string_view LocalName(std::string_view qualifiedName);
std::string_view Prefix(std::string_view qualifiedName);

// The URI bound to a prefix at this node ("" = the default namespace);
// empty when unbound. "xml" and "xmlns" are bound as XML defines.
std::string_view LookupNamespaceUri(pugi::xml_node scope, std::string_view prefix);
// The prefix bound to a URI at this node, searching outwards; `found` tells
// an unbound URI from one bound as the default namespace ("").
std::string_view LookupPrefix(pugi::xml_node scope, std::string_view uri, bool* found = nullptr);

// The namespace URI of an element; empty when it has none.
std::string_view NamespaceUri(pugi::xml_node element);
bool Is(pugi::xml_node element, std::string_view uri, std::string_view localName);

pugi::xml_node Child(pugi::xml_node parent, std::string_view uri, std::string_view localName);
std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view uri, std::string_view localName);
// First match in document order below the node (the node itself excluded).
pugi::xml_node Descendant(pugi::xml_node node, std::string_view uri, std::string_view localName);
std::vector<pugi::xml_node> Descendants(pugi::xml_node node, std::string_view uri, std::string_view localName);

// An attribute by namespace: uri "" means an unprefixed attribute, which in
// XML belongs to no namespace (not to the element's default namespace).
pugi::xml_attribute Attribute(pugi::xml_node element, std::string_view uri, std::string_view localName);
std::string_view AttributeValue(pugi::xml_node element, std::string_view uri, std::string_view localName);

// The value of the first text or CDATA child; empty when there is none.
std::string FirstText(pugi::xml_node node);
// Every text and CDATA below the node, in document order.
std::string AllText(pugi::xml_node node);

// Writing: binds a prefix ("" for the default namespace) on an element by an
// xmlns attribute, and appends a child element in a namespace, using the
// prefix bound in scope (declaring `prefixIfUnbound` on the child when none is).
void DeclareNamespace(pugi::xml_node element, std::string_view prefix, std::string_view uri);
pugi::xml_node AppendChild(pugi::xml_node parent, std::string_view uri, std::string_view localName,
                           std::string_view prefixIfUnbound = "");
// Sets an attribute in a namespace (uri "" = unprefixed), binding its prefix
// on the element when needed; an attribute namespace needs a non-empty prefix.
pugi::xml_attribute SetAttribute(pugi::xml_node element, std::string_view uri, std::string_view localName,
                                 std::string_view value, std::string_view prefixIfUnbound = "ns");

}  // namespace engine::Xml
