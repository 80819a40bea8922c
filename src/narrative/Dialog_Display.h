#pragma once
// The dialogue canvas: subtitle rows and voices of spoken lines, the talk
// animation of the speaker, the caption of the touched object, and the reply,
// previous-topic, leave and phone-contact buttons.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "narrative/DisplayDialogLine.h"
#include "narrative/TalkIDSet.h"
#include "narrative/TextLineID.h"
#include "world/Phone_Manager.h"

struct actorDialog;
struct Script;
class DialogReplyOwner;
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class Selectable;
class Text;
}  // namespace ui
}  // namespace engine


class Dialog_Display : public engine::Component {
 public:
  // One shown reply or contact button.
  struct ActiveReplyOption {
    std::shared_ptr<actorDialog> parentDialog;
    std::shared_ptr<Phone_Manager::Contact> selectedContact;
    engine::Ref<engine::GameObject> buttonObject;
  };

  static constexpr float LEAVE_CONVERSATION_FONT_SIZE = 50;
  static constexpr float LEAVE_CONVERSATION_FONT_SIZE_NONLATIN = 35;
  static constexpr float REPLY_MAX_FONT_SIZE = 75;
  static constexpr float REPLY_MAX_FONT_SIZE_NONLATIN = 50;
  static constexpr float SUBTITLE_FONT_SIZE_DEFAULT = 36;
  static constexpr float SUBTITLE_FONT_SIZE_SWITCH = 40;
  // Characters x this + the base: how long an unvoiced line stays.
  static constexpr float UnvoicedSecondsPerCharacter = 0.07f;
  static constexpr float UnvoicedBaseSeconds = 2.0f;

  Manager* manager = nullptr;
  engine::Ref<engine::ui::Canvas> canvasDialogues;
  engine::Ref<engine::GameObject> canvasBackground;
  engine::Color playerColor = engine::Color::white;
  engine::Color wifeColor = engine::Color::white;
  engine::Color copColor = engine::Color::white;
  engine::Color phoneColor = engine::Color::white;
  // Object templates by resource path, or scene objects used as templates.
  engine::Ref<engine::GameObject> replyButtonTemplate;
  engine::Ref<engine::GameObject> phoneContactTemplate;
  engine::Ref<engine::GameObject> subtitleRowTemplate;
  engine::Ref<engine::GameObject> repliesDisplayParent;
  engine::Ref<engine::Transform> repliesParent;
  engine::Ref<engine::GameObject> phoneListDisplayParent;
  engine::Ref<engine::Transform> phoneListParent;
  engine::Ref<engine::GameObject> subtitlesDisplayParent;
  engine::Ref<engine::Transform> subtitlesParent;
  engine::Ref<engine::ui::Button> leaveConversationButton;
  engine::Ref<engine::ui::Button> previousTopicButton;

  std::vector<ActiveReplyOption> currentlyInstantiatedReplies;
  std::vector<std::shared_ptr<DisplayDialogLine>> currentlyActiveDisplayDialogLines;
  engine::Ref<engine::GameObject> lastSelectedObject;
  float defaultPhoneReplyFontSize = 36;
  std::string defaultReplyFontName;
  std::string defaultLeaveConversationFontName;
  engine::Ref<engine::GameObject> selectedObjectDescObj;
  engine::Ref<engine::ui::Text> selectedObjDescText;

  // The player story's handler of a chosen contact; set by the phone's owner.
  std::function<void(const Phone_Manager::Contact&)> onContactSelected;

  // ---- life cycle
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void InitializeDialogDisplay(Manager* hub);

  // ---- spoken lines
  std::shared_ptr<DisplayDialogLine> CreateDisplayDialogLine(const std::shared_ptr<DialogLine>& line,
                                                             TextDisplayType type, engine::Transform* soundSource,
                                                             bool talkAnimation);
  void EndDisplayDialogLine(const std::shared_ptr<DisplayDialogLine>& line);
  void UpdateDisplayDialogLines();
  static bool IsTextEmotionLocalLine(const std::string& scriptTitle);
  engine::Color GetActorTextColor(Manager::Actors actor) const;

  // ---- the speaker's talk animation
  // Variant bags of the talk animations, drawn from without repeats.
  std::vector<TalkIDSet> talkToAnimationSetList = ToolsDialog::GenerateTalkToSetList();
  // Sets "targetID" and "talkState" on the speaker's animator and fires its
  // base-layer action trigger.
  void SetTalkAnimationTrigger(const DisplayDialogLine& line, TextDisplayType type);
  // A new line's talk animation, when its speaker is ready for one; its end
  // hands the speaker back (the conversation's owner learns who talked, a
  // line outside a conversation returns the speaker to its idle).
  void StartTalkAnimation(DisplayDialogLine& line, TextDisplayType type);
  void EndTalkAnimation(const DisplayDialogLine& line);
  // The talk animation for the actor's posture.
  static PlayerActionAnims GetTalkAnimation(engine::Transform* actor);
  // A seated speaker: by its seat, the listener's posture and where it stands.
  static PlayerActionAnims SeatedTalkAnimation(engine::Transform& actor);
  TalkState GetActorEmotionalState(const DialogLine& line) const;
  // The "targetID" to set for a drawn variant: -1 where the animation cannot
  // switch into a stressed mood, 0 for a line too short to play one.
  static int TalkTargetID(int drawnID, TalkState animatorMood, TalkState mood, PlayerActionAnims animation,
                          float lineSeconds);
  float GetSubtitleFontSize() const;
  // Shows the caption row with the text; an empty text hides it.
  void SetSelectedObjectDescription(const std::string& text);
  void SetCanvasBackground(SceneType sceneType);
  // Whether the reply panel is on screen.
  bool IsShowing() const;

  // ---- reply buttons
  void GenerateDisplayReplies(const std::shared_ptr<actorDialog>& shownDialog,
                              const std::vector<std::shared_ptr<actorDialog>>& replies, engine::Transform* owner);
  void CreateReplyButton(const std::shared_ptr<actorDialog>& parentDialog, const std::shared_ptr<actorDialog>& reply,
                         DialogReplyOwner* owner);
  std::string GetReplyString(const actorDialog& dialog) const;
  void CreatePreviousTopicButton(int index, DialogReplyOwner* owner);
  void SetReplyFont(engine::ui::Text& label);
  void SetLeaveConversationFont(engine::ui::Text& label);
  engine::GameObject* InstantiatePossibleReply(const std::string& name, engine::Transform* parent, bool isPhoneContact);
  static void ForceLayoutRefresh(engine::GameObject* panel);
  void SelectFirstItemForGamepad();
  engine::ui::Selectable* GetUISelectable();
  bool IsCursorOverButton(const engine::ui::Selectable& button) const;
  void EndDisplayReplies();
  void DeleteAllInstantiatedReplies();
  void DisplayPhoneContactList(const std::vector<std::shared_ptr<Phone_Manager::Contact>>& contacts);
  void CreatePhoneReplyButton(const std::shared_ptr<Phone_Manager::Contact>& contact);
  void EndDisplayContactList();
  void UpdateAllInstantiatedRepliesLanguage();
  void SetAvailableReplyButtonTextAlpha(float alpha);

  // The contact button's text in a language.
  static std::string GetContactString(const Phone_Manager::Contact& contact, AvailableLanguages language);
  // The label of a button object: the text on its first child, else on itself.
  static engine::ui::Text* ButtonLabel(engine::GameObject* button);

 private:
  const std::vector<std::shared_ptr<actorDialog>>& ReplyDialogs() const;
  const std::vector<std::shared_ptr<Script>>& ReplyScripts() const;
  void SetFontFromMap(engine::ui::Text& label, const std::string& fontName);
  void RefreshSubtitleLayout();
  void HandleGamepadRouting();
  void PlayLineKey(DisplayDialogLine& line, const std::string& key, bool local);
};
