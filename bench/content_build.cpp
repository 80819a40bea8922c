// The content build of the bundled content against pugixml's bare parse of
// the same flowcharts, and the boot's read of the built records against a
// bare parse of their bytes (nlohmann's SAX parse keeping nothing; its
// document parse is shown beside). Each pair is measured side by side, one after
// the other in every iteration, on the same warm heap; the counters give
// both times and their ratio. Goals: the build within 3x the bare parse, the
// read within 2x. Times are the thread's processor time, so that a loaded
// machine stretches neither side.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content_import/BuiltContent.h"
#include "content_import/Content_Manager.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"

namespace {

namespace fs = std::filesystem;
// The processor time of the calling thread.
struct Clock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<Clock>;
  static constexpr bool is_steady = true;
  static time_point now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return time_point(std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec));
  }
};

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

fs::path Scratch() {
  static const fs::path folder = fs::temp_directory_path() / "bench_content_build";
  fs::create_directories(folder);
  return folder;
}

// Every flowchart the build reads, as text.
const std::vector<std::string>& Flowcharts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(GAME_CONTENT_DIR "/Flowcharts"))
      if (entry.path().extension() == ".graphml") out.push_back(*engine::Files::ReadText(entry.path()));
    return out;
  }();
  return texts;
}

[[gnu::noinline]] double BareXmlParse() {
  const auto start = Clock::now();
  for (const std::string& text : Flowcharts()) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
  }
  return Seconds(start);
}

// What the content build program does: the build of every language (so the
// translated flowcharts the bare parse reads are read here too), then the
// text of the built records (the disk write after it is left out: it waits
// on the disk).
// `writing` receives the time of the text alone.
[[gnu::noinline]] double WholeBuild(std::string* text, double* writing = nullptr) {
  engine::Runtime runtime({.contentDir = GAME_CONTENT_DIR});
  Content_Manager* content = Content_Manager::CreateContentManagerObject();
  const auto start = Clock::now();
  if (!content->BuildAllGameStaticContent(true)) return -1.0;
  const BuiltContent built = content->ToBuiltContent();
  const auto write = Clock::now();
  *text = BuiltContentFile::ToText(built);
  if (writing) *writing = Seconds(write);
  return Seconds(start);
}

void SetUpBuild() {
  Content_Manager::DefineFolders(GAME_CONTENT_DIR, GAME_CONTENT_DIR "/Audio");
  Content_Manager::builtContentPath.clear();
  ToolsImporter::graphImportFolder = (Scratch() / "GraphImport").string();
}

// The bare parse of JSON bytes: every token checked, nothing kept.
struct BareSax {
  using json = nlohmann::json;
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const json::string_t&) { return true; }
  bool string(json::string_t&) { return true; }
  bool binary(json::binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool key(json::string_t&) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_array() { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

void Report(benchmark::State& state, double bare, double measured, const char* bareName, const char* name) {
  const double n = static_cast<double>(state.iterations());
  state.counters[bareName] = benchmark::Counter(bare / n * 1e3);
  state.counters[name] = benchmark::Counter(measured / n * 1e3);
  state.counters["ratio"] = benchmark::Counter(measured / bare);
}

void BM_ContentBuildAgainstBareParse(benchmark::State& state) {
  SetUpBuild();
  std::string text;
  engine::LogCapture quiet;
  double bare = 0.0;
  double build = 0.0;
  double writing = 0.0;
  for (auto _ : state) {
    bare += BareXmlParse();
    double wrote = 0.0;
    const double took = WholeBuild(&text, &wrote);
    writing += wrote;
    if (took < 0.0) {
      for (const std::string& e : quiet.Errors()) std::fprintf(stderr, "%s\n", e.c_str());
      state.SkipWithError("the bundled content did not build");
      return;
    }
    build += took;
    state.SetIterationTime(took);
    quiet.Clear();
  }
  Report(state, bare, build, "bare_parse_ms", "build_ms");
  // The part of the build that writes the text.
  state.counters["write_ms"] = benchmark::Counter(writing / static_cast<double>(state.iterations()) * 1e3);
}
BENCHMARK(BM_ContentBuildAgainstBareParse)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BuiltRecordsReadAgainstBareParse(benchmark::State& state) {
  SetUpBuild();
  std::string text;
  engine::LogCapture quiet;
  if (WholeBuild(&text) < 0.0) {
    state.SkipWithError("the bundled content did not build");
    return;
  }
  double dom = 0.0;
  double bare = 0.0;
  double read = 0.0;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(nlohmann::json::parse(text));
    dom += Seconds(start);
    start = Clock::now();
    BareSax sax;
    benchmark::DoNotOptimize(nlohmann::json::sax_parse(text, &sax));
    bare += Seconds(start);
    start = Clock::now();
    BuiltContent content;
    const bool ok = BuiltContentFile::FromText(text, content, "built_records.json");
    const double took = Seconds(start);
    if (!ok) {
      state.SkipWithError("the built records did not read");
      return;
    }
    benchmark::DoNotOptimize(content.presetAllScriptsList.data());
    read += took;
    state.SetIterationTime(took);
  }
  Report(state, bare, read, "bare_parse_ms", "read_ms");
  state.counters["dom_parse_ms"] = benchmark::Counter(dom / static_cast<double>(state.iterations()) * 1e3);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BuiltRecordsReadAgainstBareParse)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
