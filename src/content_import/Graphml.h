#pragma once
// The document model of the graph files: one class per XML element kind, one
// member per attribute, child element or text. Every value is kept as text;
// an absent attribute, text or child element is empty (null), an absent
// repeated child is an empty list. Elements and attributes the model does not
// name are skipped. Namespaces are matched by URI, never by prefix.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GraphmlNamespaces {
inline constexpr std::string_view G = "http://graphml.graphdrawing.org/xmlns";
inline constexpr std::string_view Y = "http://www.yworks.com/xml/graphml";
inline constexpr std::string_view YED = "http://www.yworks.com/xml/yed/3";
inline constexpr std::string_view NS = "http://www.w3.org/2000/xmlns/";
inline constexpr std::string_view XSI = "http://www.w3.org/2001/XMLSchema-instance";
}  // namespace GraphmlNamespaces

namespace GraphmlElements {

using OptText = std::optional<std::string>;
template <class T>
using Element = std::unique_ptr<T>;

struct Geometry {
  OptText Height, Width, X, Y;
};

struct Fill {
  OptText Color, Transparent, Color2;
};

struct BorderStyle {
  OptText Color, Type, Width, HasColor;
};

struct Shape {
  OptText Type;
};

struct Property {
  OptText Class, Name, Value;
};

struct StyleProperties {
  std::vector<GraphmlElements::Property> Property;
};

struct SmartNodeLabelModel {
  OptText Distance;
};

struct SmartNodeLabelModelParameter {
  OptText LabelRatioX, LabelRatioY, NodeRatioX, NodeRatioY, OffsetX, OffsetY, UpX, UpY;
};

struct SmartEdgeLabelModel {
  OptText AutoRotationEnabled, DefaultAngle, DefaultDistance;
};

struct SmartEdgeLabelModelParameter {
  OptText Angle, Distance, DistanceToCenter, Position, Ratio, Segment;
};

struct LabelModel {
  Element<GraphmlElements::SmartNodeLabelModel> SmartNodeLabelModel;
  Element<GraphmlElements::SmartEdgeLabelModel> SmartEdgeLabelModel;
};

struct ModelParameter {
  Element<GraphmlElements::SmartNodeLabelModelParameter> SmartNodeLabelModelParameter;
  Element<GraphmlElements::SmartEdgeLabelModelParameter> SmartEdgeLabelModelParameter;
};

struct NodeLabel {
  Element<GraphmlElements::LabelModel> LabelModel;
  Element<GraphmlElements::ModelParameter> ModelParameter;
  OptText Alignment, AutoSizePolicy, Configuration, FontFamily, FontSize, FontStyle, HasBackgroundColor,
      HasLineColor, Height, ModelName, TextColor, Visible, Width, X, Y, BorderDistance, BottomInset, HasText,
      HorizontalTextPosition, IconData, IconTextGap, LeftInset, RightInset, TopInset, VerticalTextPosition,
      ModelPosition;
  OptText Text;
};

struct ShapeNode {
  Element<GraphmlElements::Geometry> Geometry;
  Element<GraphmlElements::Fill> Fill;
  Element<GraphmlElements::BorderStyle> BorderStyle;
  std::vector<GraphmlElements::NodeLabel> NodeLabel;
  Element<GraphmlElements::Shape> Shape;
};

struct GenericNode {
  Element<GraphmlElements::Geometry> Geometry;
  Element<GraphmlElements::Fill> Fill;
  Element<GraphmlElements::BorderStyle> BorderStyle;
  std::vector<GraphmlElements::NodeLabel> NodeLabel;
  OptText Configuration;
  Element<GraphmlElements::StyleProperties> StyleProperties;
};

// Declared for completeness; no element above contains these, so a read
// document never holds them.
struct ImageNode {
  Element<GraphmlElements::Geometry> Geometry;
  Element<GraphmlElements::Fill> Fill;
  Element<GraphmlElements::BorderStyle> BorderStyle;
  Element<GraphmlElements::NodeLabel> NodeLabel;
};

struct NodeRealizerIcon {
  Element<GraphmlElements::ShapeNode> ShapeNode;
  Element<GraphmlElements::ImageNode> ImageNode;
};

struct Point {
  OptText X, Y;
};

struct LineStyle {
  OptText Color, Type, Width;
};

struct Arrows {
  OptText Source, Target;
};

struct BendStyle {
  OptText Smoothed;
};

struct PreferredPlacementDescriptor {
  OptText Angle, AngleOffsetOnRightSide, AngleReference, AngleRotationOnRightSide, Distance, Frozen, Placement, Side,
      SideReference;
};

struct EdgeLabel {
  Element<GraphmlElements::LabelModel> LabelModel;
  Element<GraphmlElements::ModelParameter> ModelParameter;
  Element<GraphmlElements::PreferredPlacementDescriptor> PreferredPlacementDescriptor;
  OptText Alignment, BackgroundColor, Configuration, Distance, FontFamily, FontSize, FontStyle, HasLineColor, HasText,
      Height, ModelName, PreferredPlacement, Ratio, TextColor, Visible, Width, X, Y, HasBackgroundColor,
      ModelPosition;
  OptText Text;
};

struct PolyLineEdge {
  Element<GraphmlElements::LineStyle> LineStyle;
  Element<GraphmlElements::Arrows> Arrows;
  Element<GraphmlElements::BendStyle> BendStyle;
  Element<GraphmlElements::EdgeLabel> EdgeLabel;
};

struct Data {
  OptText Key;
  OptText Text;
  Element<GraphmlElements::ShapeNode> ShapeNode;
  Element<GraphmlElements::GenericNode> GenericNode;
  Element<GraphmlElements::PolyLineEdge> PolyLineEdge;
};

struct Key {
  OptText AttrName, AttrType, For, Id, YfilesType;
  OptText Default;
};

struct Node {
  std::vector<GraphmlElements::Data> Data;
  OptText Id;
};

struct Edge {
  std::vector<GraphmlElements::Data> Data;
  OptText Id, Source, Target;
};

struct Graph {
  Element<GraphmlElements::Data> Data;
  std::vector<GraphmlElements::Node> Node;
  std::vector<GraphmlElements::Edge> Edge;
  OptText Edgedefault, Id;
};

}  // namespace GraphmlElements

// The root element "graphml". The six namespace members keep the root's
// declarations of "java", "sys", "x", "xsi", "y" and "yed", so a saved
// document declares them again.
class Graphml {
 public:
  std::vector<GraphmlElements::Key> Key;
  GraphmlElements::Element<GraphmlElements::Graph> Graph;
  GraphmlElements::Element<GraphmlElements::Data> Data;
  GraphmlElements::OptText Xmlns, Java, Sys, X, Xsi, Y, Yed, SchemaLocation;

  // What a load maps: the whole model, or only what the importers read (the
  // keys, the nodes' and edges' ids, ends and data, and the labels' text;
  // every other member stays empty).
  enum class Parts { Whole, Imported };

  // Reads a file below Content_Manager::flowchartsFolderPath. A missing file
  // gives null quietly; a file that cannot be read or mapped gives null and an
  // import error naming the file, the parser's message and the line and
  // column.
  static std::unique_ptr<Graphml> Load(const std::string& fileName, Parts parts = Parts::Whole);
  // The same for a full path.
  static std::unique_ptr<Graphml> LoadPath(const std::filesystem::path& path, Parts parts = Parts::Whole);
  // Maps a document held in memory; null with the reason in `error`.
  static std::unique_ptr<Graphml> LoadFromText(std::string_view text, std::string* error = nullptr,
                                               Parts parts = Parts::Whole);

  // Writes the document to the path, replacing the file as a whole.
  bool Save(const std::filesystem::path& path, std::string* error = nullptr) const;
  std::string SaveToText() const;
};
