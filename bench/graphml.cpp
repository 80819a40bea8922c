// Reading a large flowchart: the read of the parts the importers read and the
// node and edge reading against a bare parse of the same text, the two
// measured one after the other in every iteration on the same warm heap (the
// counters give both and their ratio). The read goes straight from the parsed
// XML, as the content build does; the model's mappings (the whole one of the
// editing tools, and its imported parts) are shown beside.
// Goal: the whole read within three times the bare parse.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>
#include <string>

#include "content_import/Graphml.h"
#include "content_import/ImportedGraph.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/Log.h"

namespace {

// A flowchart in the editor's format of about `bytes` bytes: chains of
// script steps under dialogue nodes, with labelled edges.
std::string GenerateFlowchart(std::size_t bytes) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" xmlns:y=\"http://www.yworks.com/xml/graphml\" "
      "xmlns:yed=\"http://www.yworks.com/xml/yed/3\">\n"
      "  <key attr.name=\"NodeType\" attr.type=\"string\" for=\"node\" id=\"d0\"/>\n"
      "  <key attr.name=\"StepType\" attr.type=\"string\" for=\"node\" id=\"d1\"/>\n"
      "  <key attr.name=\"selectedActor\" attr.type=\"string\" for=\"node\" id=\"d2\"/>\n"
      "  <key attr.name=\"stepDuration\" attr.type=\"string\" for=\"node\" id=\"d3\"/>\n"
      "  <key for=\"node\" id=\"d6\" yfiles.type=\"nodegraphics\"/>\n"
      "  <key for=\"edge\" id=\"d7\" yfiles.type=\"edgegraphics\"/>\n"
      "  <graph edgedefault=\"directed\" id=\"G\">\n";
  std::string edges;
  int id = 0;
  while (xml.size() + edges.size() < bytes) {
    const bool dialog = id % 10 == 0;
    const std::string n = std::to_string(id);
    xml += "    <node id=\"n" + n + "\">\n      <data key=\"d0\">" + (dialog ? "actorDialog" : "ScriptStep") +
           "</data>\n";
    if (!dialog)
      xml += "      <data key=\"d1\">TextLine</data>\n      <data key=\"d2\">Wife</data>\n"
             "      <data key=\"d3\">1.5</data>\n";
    xml += "      <data key=\"d6\">\n        <y:ShapeNode>\n"
           "          <y:Geometry height=\"40.0\" width=\"180.0\" x=\"" + n + ".0\" y=\"120.0\"/>\n"
           "          <y:Fill color=\"#FFCC00\" transparent=\"false\"/>\n"
           "          <y:BorderStyle color=\"#000000\" type=\"line\" width=\"1.0\"/>\n"
           "          <y:NodeLabel alignment=\"center\" autoSizePolicy=\"content\" fontFamily=\"Dialog\" fontSize=\"12\" "
           "fontStyle=\"plain\" hasBackgroundColor=\"false\" hasLineColor=\"false\" height=\"18.0\" "
           "horizontalTextPosition=\"center\" iconTextGap=\"4\" modelName=\"custom\" textColor=\"#000000\" "
           "verticalTextPosition=\"bottom\" visible=\"true\" width=\"150.0\" x=\"15.0\" y=\"11.0\">" +
           (dialog ? "Dialogue number " + n + "\nTOPIC" : "Line " + n + " of the conversation, said with feeling") +
           "<y:LabelModel><y:SmartNodeLabelModel distance=\"4.0\"/></y:LabelModel><y:ModelParameter>"
           "<y:SmartNodeLabelModelParameter labelRatioX=\"0.0\" labelRatioY=\"0.0\" nodeRatioX=\"0.0\" "
           "nodeRatioY=\"0.0\" offsetX=\"0.0\" offsetY=\"0.0\" upX=\"0.0\" upY=\"-1.0\"/></y:ModelParameter>"
           "</y:NodeLabel>\n          <y:Shape type=\"roundrectangle\"/>\n        </y:ShapeNode>\n      </data>\n"
           "    </node>\n";
    if (id > 0) {
      const int source = dialog ? id - 10 : id - 1;
      edges += "    <edge id=\"e" + n + "\" source=\"n" + std::to_string(source) + "\" target=\"n" + n +
               "\">\n      <data key=\"d7\">\n        <y:PolyLineEdge>\n"
               "          <y:LineStyle color=\"#000000\" type=\"line\" width=\"1.0\"/>\n"
               "          <y:Arrows source=\"none\" target=\"standard\"/>\n"
               "          <y:EdgeLabel alignment=\"center\" distance=\"2.0\" fontFamily=\"Dialog\" fontSize=\"12\" "
               "modelName=\"custom\" preferredPlacement=\"anywhere\" ratio=\"0.5\" visible=\"true\">" +
               std::string(id % 2 ? "TRUE" : "FALSE") +
               "</y:EdgeLabel>\n          <y:BendStyle smoothed=\"false\"/>\n        </y:PolyLineEdge>\n"
               "      </data>\n    </edge>\n";
    }
    ++id;
  }
  return xml + edges + "  </graph>\n</graphml>\n";
}

const std::string& Flowchart() {
  static const std::string text = GenerateFlowchart(5u << 20);
  return text;
}

using Clock = std::chrono::steady_clock;

double BareParse(const std::string& text) {
  const auto start = Clock::now();
  pugi::xml_document doc;
  benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// `work` (seconds it took) against the bare parse, interleaved; one round of
// each before the timing, so neither meets a cold heap.
template <class Work>
void AgainstBareParse(benchmark::State& state, Work&& work) {
  const std::string& text = Flowchart();
  BareParse(text);
  work(text);
  double bare = 0.0;
  double measured = 0.0;
  for (auto _ : state) {
    bare += BareParse(text);
    const double took = work(text);
    measured += took;
    state.SetIterationTime(took);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_parse_ms"] = bare / n * 1e3;
  state.counters["measured_ms"] = measured / n * 1e3;
  state.counters["ratio"] = measured / bare;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_MapAndReadRecords(benchmark::State& state) {
  std::size_t nodes = 0;
  AgainstBareParse(state, [&](const std::string& text) {
    const auto start = Clock::now();
    std::optional<ImportedGraph> document = ImportedGraph::FromText(text);
    GraphDocumentRecords records = ToolsImporter::ReadGraphDocument(*document, "Bench.graphml",
                                                                    ScriptDialogFile::None,
                                                                    AvailableLanguagesAbbreviation::en_US);
    nodes = records.nodes.size();
    benchmark::DoNotOptimize(records.edges.data());
    return std::chrono::duration<double>(Clock::now() - start).count();
  });
  state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_MapAndReadRecords)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MapOnly(benchmark::State& state) {
  AgainstBareParse(state, [](const std::string& text) {
    const auto start = Clock::now();
    std::unique_ptr<Graphml> document = Graphml::LoadFromText(text);
    benchmark::DoNotOptimize(document.get());
    return std::chrono::duration<double>(Clock::now() - start).count();
  });
}
BENCHMARK(BM_MapOnly)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MapImportedPartsOnly(benchmark::State& state) {
  AgainstBareParse(state, [](const std::string& text) {
    const auto start = Clock::now();
    std::unique_ptr<Graphml> document = Graphml::LoadFromText(text, nullptr, Graphml::Parts::Imported);
    benchmark::DoNotOptimize(document.get());
    return std::chrono::duration<double>(Clock::now() - start).count();
  });
}
BENCHMARK(BM_MapImportedPartsOnly)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
