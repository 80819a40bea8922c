// What the player sees during the boot, drawn by the game program against
// committed pictures (tests/engine/rendering/GoldenPicture.h says how to
// renew them): the loading title with its bar, and the start gate with the
// prompt's authored text.
#include <string>

#include "ProgramFixture.h"
#include "content_import/BuiltImportedContent.h"
#include "core/Manager.h"
#include "engine/objects/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/rendering/DrawingService.h"
#include "engine/ui/Graphic.h"
#include "narrative/DialogLine.h"
#include "narrative/TextLineID.h"
#include "narrative/ToolsDialog.h"
#include "engine/rendering/GoldenPicture.h"

namespace programtest {
namespace {

using enginetest::Picture;

const std::string kGoldens = GAME_TEST_FIXTURES;

class BootScreenTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Boot(Options());
  }
  Picture Draw() { return Picture::Of(program->runtime().GetService<engine::DrawingService>().DrawFrame()); }
  static engine::ui::Text* Label(const char* path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? object->GetComponent<engine::ui::Text>() : nullptr;
  }
  static bool PromptShows() {
    Manager* hub = Manager::FindHub();
    engine::GameObject* prompt = engine::GameObject::Find("CANVAS_Loading/PressToContinue");
    return hub && hub->readyToPressKeyToContinue && prompt && prompt->activeInHierarchy();
  }
  // The authored line of the touch prompt, as the content build left it.
  static DialogLine* TouchPromptLine() {
    engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager");
    if (!content) return nullptr;
    return ToolsDialog::GetTextLineFromID(TextLineID::Setting_PressToContinue_Touch,
                                          *ImportedContent::TextLineTable(*content))
        .get();
  }
};

TEST_F(BootScreenTest, TheLoadingTitleWithItsBar) {
  ASSERT_TRUE(RunUntil([] {
    engine::ui::Text* bar = Label("CANVAS_Loading/LoadProgress");
    return bar && bar->text().find(" %") != std::string::npos && std::stoi(bar->text()) >= 50;
  }));
  enginetest::ExpectMatchesGolden(Draw(), kGoldens + "/boot-loading.png");
}

TEST_F(BootScreenTest, TheStartGateShowsThePromptsAuthoredText) {
  ASSERT_TRUE(RunUntil(PromptShows));
  engine::ui::Text* prompt = Label("CANVAS_Loading/PressToContinue/PressToContinue_Text");
  ASSERT_NE(prompt, nullptr);
  // A headless run is in touch mode; the text is the single line's, in English.
  EXPECT_EQ(prompt->text(), "- Tap to continue -");
  enginetest::ExpectMatchesGolden(Draw(), kGoldens + "/boot-start-gate.png");
}

TEST_F(BootScreenTest, AnotherPromptTextFailsThePicture) {
  ASSERT_TRUE(RunUntil([] { return TouchPromptLine() != nullptr; }));
  TouchPromptLine()->en_US = "Tap to go on";
  ASSERT_TRUE(RunUntil(PromptShows));
  EXPECT_EQ(Label("CANVAS_Loading/PressToContinue/PressToContinue_Text")->text(), "- Tap to go on -");
  EXPECT_GT(enginetest::DifferingPixels(Draw(), enginetest::ReadGolden(kGoldens + "/boot-start-gate.png")), 0);
}

}  // namespace
}  // namespace programtest
