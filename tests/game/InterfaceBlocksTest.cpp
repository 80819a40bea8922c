// The game's pop-up canvas carries the low-frame-rate notice, labelled in the
// chosen language at the interface's creation, with labels that follow the
// language's fonts; the dialogue canvas names the fonts its replies use and
// reports the pointer over it.
#include <algorithm>

#include "ProgramFixture.h"
#include "core/Manager.h"
#include "core/save/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/text/FontAsset.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "narrative/Dialog_Display.h"
#include "ui/GUI_PopUpManager.h"
#include "ui/PointerEventsController.h"
#include "ui/ToolsFontSetter.h"
#include "ui/popups/PopUp_LowFramerate.h"

namespace programtest {
namespace {

std::string FontName(const engine::ui::Text& label) { return label.font() ? label.font()->name() : ""; }

TEST_F(ProgramTest, ThePopUpCanvasAndTheDialogueCanvasFollowTheLanguage) {
  GameOptions options = Options();
  options.replay = kBundledReplay;
  Boot(options);
  ASSERT_TRUE(RunUntil([] { return Manager::FindHub() && Manager::FindHub()->readyToPressKeyToContinue; }));
  Manager* hub = Manager::FindHub();
  ASSERT_NE(hub->guiPopUpsManager, nullptr);
  PopUp_LowFramerate* notice = hub->guiPopUpsManager->GetPopUp<PopUp_LowFramerate>();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(hub->guiPopUpsManager->IsPopupsOpen());
  EXPECT_EQ(notice->manager.get(), hub);

  ASSERT_TRUE(notice->TitleText && notice->ContextText && notice->ButtonAText);
  engine::ui::Text* labels[] = {notice->TitleText.get(), notice->ContextText.get(), notice->ButtonAText.get()};
  for (engine::ui::Text* label : labels) EXPECT_NE(label->GetComponent<ToolsFontSetter>(), nullptr);
  EXPECT_EQ(notice->ButtonAText->text(), "Continue");
  EXPECT_EQ(notice->TitleText->text(), "Low frame rate detected");

  // Replies name their font, so a reply label gets it without an error.
  ASSERT_NE(hub->dialogDisplay, nullptr);
  EXPECT_EQ(hub->dialogDisplay->defaultReplyFontName, "Roboto-Regular SDF");
  EXPECT_EQ(hub->dialogDisplay->defaultLeaveConversationFontName, "Roboto-Regular SDF");
  // The dialogue canvas tells play when the pointer is over it.
  const auto* tracked = hub->dialogDisplay->GetComponent<PointerEventsController>();
  ASSERT_NE(tracked, nullptr);
  EXPECT_EQ(tracked->thisCanvasType, PointerEventsController::CanvasType::Dialogues);
  EXPECT_NE(tracked->currentCanvas, nullptr);

  // Shown, the notice's labels take the chosen language's font; the gamer-tag
  // fonts are nobody's fallback any more.
  ASSERT_NE(Manager::currentGamePrefs, nullptr);
  Manager::currentGamePrefs->selectedLanguage = AvailableLanguages::Japanese;
  hub->guiPopUpsManager->EnablePopup<PopUp_LowFramerate>();
  ASSERT_TRUE(program->RunFrame());
  EXPECT_TRUE(hub->guiPopUpsManager->IsPopupsOpen<PopUp_LowFramerate>());
  const auto& fallback = engine::FontLibrary::fallbackFontAssets();
  EXPECT_TRUE(std::none_of(fallback.begin(), fallback.end(),
                           [](const engine::FontAsset* f) { return f->name().ends_with("GamerTag"); }));
  EXPECT_EQ(FontName(*notice->TitleText), "NotoSansJP-Regular SDF");
  EXPECT_EQ(FontName(*notice->ButtonAText), "NotoSansJP-Regular SDF");
  engine::ui::Text& reply = *engine::GameObject::Create("Reply")->AddComponent<engine::ui::Text>();
  engine::LogCapture log;
  hub->dialogDisplay->SetReplyFont(reply);
  EXPECT_EQ(FontName(reply), "NotoSansJP-Regular SDF");
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Invalid Font"));
}

}  // namespace
}  // namespace programtest
