// The dialogue queries the reply display and the captions make on every
// redraw, over content of the game's size: a topic's replies among a few
// hundred dialogues with their knowledge tests, reply titles, and single lines
// (cached after the first walk).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/save/ActorKnowledge.h"
#include "engine/core/Log.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/ToolsDialog.h"

namespace {

// Constructor order matters: the dialogues name facts and copy a script group that must already
// exist, and the topic names dialogues by the names given here.
struct Content {
  actorDialogList dialogs;
  ScriptList scripts;
  std::vector<std::shared_ptr<ActorKnowledge>> knowledge;
  DialogLineList singleLines;
  std::shared_ptr<actorDialog> topic;

  Content() {
    // Facts vary by index so that the knowledge tests meet mixed states: fact14 gets true as its
    // second argument, state true and total 2, while fact15 gets false, false and 0.
    for (int i = 0; i < 300; ++i) {
      auto fact = std::make_shared<ActorKnowledge>("fact" + std::to_string(i), i % 7 == 0);
      fact->state = i % 2 == 0;
      fact->total = i % 3;
      knowledge.push_back(fact);
    }
    for (int i = 0; i < 400; ++i) {
      const std::string name = "dialog" + std::to_string(i);
      auto steps = std::make_shared<ScriptStepList>();
      // This call has to come first for each dialogue: the group it leaves at the end of scripts
      // is the one copied below through scripts.back().
      Dialog_Manager::AddStep(steps, name, 0.0f, scripts);
      Dialog_Manager::AddStep(steps, StepType::DialogTitle, "Title of " + name);
      for (int line = 0; line < 6; ++line)
        Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Wife, "Line", 1);
      auto dialog = std::make_shared<actorDialog>();
      dialog->dialogName = name;
      // The dialogue gets its own ScriptGroup object, copied once all steps are in, while default
      // and active point to that same copy.
      dialog->defaultScriptGroup = std::make_shared<ScriptGroup>(*scripts.back());
      dialog->activeScriptGroup = dialog->defaultScriptGroup;
      // The modulo keeps each name within the 300 existing facts. Dialogue 310 asks for fact10 and
      // fact70 (2170 % 300), and is tested against fact131 (4031 % 300).
      dialog->availableKnowledgeList = {"fact" + std::to_string(i % 300), "fact" + std::to_string((i * 7) % 300)};
      dialog->unavailableKnowledgeList = {"fact" + std::to_string((i * 13 + 1) % 300)};
      dialogs.push_back(dialog);
    }
    topic = std::make_shared<actorDialog>();
    topic->dialogName = "topic";
    topic->isTopic = true;
    // A stride of 19 spreads the children over the list; the last is dialog361, below 400, so each
    // name has a dialogue.
    for (int i = 0; i < 20; ++i) topic->childrenDialogNames.push_back("dialog" + std::to_string(i * 19));
    for (int i = 1; i < kTextLineIDCount; ++i) {
      auto line = std::make_shared<DialogLine>();
      line->audioKeyName = "ActorSingleLines/" + std::string(TextLineIDName(static_cast<TextLineID>(i)));
      line->en_US = "text";
      singleLines.push_back(line);
    }
  }
};

// Built at the first call and shared by the benchmarks as const, so the set-up is paid once and
// outside the timed loops.
const Content& GameSizedContent() {
  static const Content content;
  return content;
}

void BM_TopicReplies(benchmark::State& state) {
  const Content& c = GameSizedContent();
  for (auto _ : state) benchmark::DoNotOptimize(ToolsDialog::GetAvailableRepliesList(*c.topic, c.knowledge, c.dialogs));
}
BENCHMARK(BM_TopicReplies);

void BM_ReplyTitles(benchmark::State& state) {
  const Content& c = GameSizedContent();
  // The replies are resolved before timing, so the loop measures title lookups alone. One
  // iteration covers the whole reply list, not one title.
  const auto replies = ToolsDialog::GetChildActorDialogFromSelectedDialog(*c.topic, c.dialogs);
  for (auto _ : state)
    for (const auto& reply : replies)
      benchmark::DoNotOptimize(ToolsDialog::GetDialogTitle(*reply, c.scripts, c.dialogs, c.knowledge));
}
BENCHMARK(BM_ReplyTitles);

void BM_SingleLineCached(benchmark::State& state) {
  const Content& c = GameSizedContent();
  engine::LogCapture quiet;
  // Makes the first walk before the loop, so that the timed calls find the line cached.
  ToolsDialog::GetTextLineFromID(TextLineID::PrimaryAccountSignedOutDialog_Context, c.singleLines);
  for (auto _ : state)
    benchmark::DoNotOptimize(ToolsDialog::GetTextLineFromID(TextLineID::PrimaryAccountSignedOutDialog_Context, c.singleLines));
}
BENCHMARK(BM_SingleLineCached);

}  // namespace

BENCHMARK_MAIN();
