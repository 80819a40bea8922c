// The reply half of the dialogue canvas: reply, previous-topic, leave and
// phone-contact buttons, their texts and fonts per language, tints, layout,
// navigation and gamepad selection.
#include <algorithm>

#include "core/Utilities.h"
#include "core/input/Input_Manager.h"
#include "core/platform/AvailableLanguages.h"
#include "core/save/GamePrefs.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/text/FontAsset.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "narrative/DialogReplyOwner.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/ToolsDialog.h"
#include "ui/GUI_MainMenu.h"
#include "ui/ToolsFontSetter.h"
#include "ui/UIHelpers.h"

namespace {

// Maps byte channels onto the 0 to 1 floats of engine::Color, so 120 becomes about 0.47 and 255
// becomes 1. Nothing is clamped, so arguments must already lie in 0 to 255.
constexpr engine::Color ByteColor(int r, int g, int b, int a) {
  return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                       static_cast<float>(a) / 255.0f);
}

const engine::Color kUsedNormalTint = ByteColor(120, 120, 120, 255);
const engine::Color kUsedHighlightedTint = ByteColor(196, 74, 30, 255);

// A single line already looked up this run, else from the content.
std::shared_ptr<DialogLine> FindTextLine(TextLineID id) {
  // The lookup table is tried first, and a miss goes to GetTextLineFromID. The result can be null,
  // so callers must test it; TextLine and TextLineIn turn null into an empty string.
  const auto& cache = ToolsDialog::textLineIDLookUp();
  if (auto it = cache.find(id); it != cache.end()) return it->second;
  return ToolsDialog::GetTextLineFromID(id);
}

std::string TextLine(TextLineID id) {
  auto line = FindTextLine(id);
  return line ? line->GetActiveLanguageLineFromGamePrefs(true) : std::string();
}

// Takes the language as an argument instead of reading the preference, so GetContactString can
// build its verb and name in one and the same language.
std::string TextLineIn(TextLineID id, AvailableLanguages language) {
  auto line = FindTextLine(id);
  return line ? line->GetActiveLanguageLine(language, true) : std::string();
}

// Evaluated on each call, so a language change takes effect the next time a label is sized: a
// ceiling of 50 for non-Latin languages, 75 otherwise.
float ReplyMaxFontSize() {
  return ToolsDialog::IsUsingNonLatinLanguage() ? Dialog_Display::REPLY_MAX_FONT_SIZE_NONLATIN
                                                : Dialog_Display::REPLY_MAX_FONT_SIZE;
}

float LeaveFontSize() {
  return ToolsDialog::IsUsingNonLatinLanguage() ? Dialog_Display::LEAVE_CONVERSATION_FONT_SIZE_NONLATIN
                                                : Dialog_Display::LEAVE_CONVERSATION_FONT_SIZE;
}

// The hub's copies of this level's dialogue records.
const actorDialogList& DialogsOf(Manager* hub) {
  // Without a hub the function still has to return a reference, so it hands out a static empty
  // list that outlives the call. The two accessors below do the same, which lets callers search
  // the lists without a null check.
  static const actorDialogList kNone;
  return hub ? hub->clonedAllDialogList : kNone;
}

const ScriptList& ScriptsOf(Manager* hub) {
  static const ScriptList kNone;
  return hub ? hub->clonedAllScriptsList : kNone;
}

const ActorKnowledgeList& KnowledgeOf(Manager* hub) {
  static const ActorKnowledgeList kNone;
  return hub && hub->knowledgeManager ? hub->knowledgeManager->allActorKnowledge : kNone;
}

// The size is an upper bound for auto sizing, so a long reply can shrink to fit. The leave and
// contact buttons set fontSize directly instead.
void SetLabelMaxSize(engine::ui::Text& label, float size) {
  label.enableAutoSizing = true;
  label.fontSizeMax = size;
}

engine::ui::Button* ButtonOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

const actorDialogList& Dialog_Display::ReplyDialogs() const { return DialogsOf(manager); }

const ScriptList& Dialog_Display::ReplyScripts() const { return ScriptsOf(manager); }

engine::ui::Text* Dialog_Display::ButtonLabel(engine::GameObject* button) {
  if (!button) return nullptr;
  // The child count is tested first because GetChild(0) needs a child to exist. If the first child
  // carries no text, the search below can still find a label elsewhere under the button, and the
  // result may be null.
  if (button->transform().childCount() > 0)
    if (auto* label = button->transform().GetChild(0)->gameObject().GetComponent<engine::ui::Text>()) return label;
  return button->GetComponentInChildren<engine::ui::Text>(true);
}

// Fills the reply panel in a fixed order: reply rows, leave button, previous-topic button, layout,
// navigation, gamepad selection. New rows are appended to currentlyInstantiatedReplies without
// clearing it, so rows of an earlier panel stay until EndDisplayReplies or
// DeleteAllInstantiatedReplies runs.
void Dialog_Display::GenerateDisplayReplies(const std::shared_ptr<actorDialog>& shownDialog,
                                            const std::vector<std::shared_ptr<actorDialog>>& replies,
                                            engine::Transform* ownerTransform) {
  // The click handlers made below keep this raw pointer, so the owner component must outlive the
  // buttons or be gone only after EndDisplayReplies.
  DialogReplyOwner* owner =
      ownerTransform ? ownerTransform->gameObject().GetComponent<DialogReplyOwner>() : nullptr;
  if (!owner) {
    Utilities::LogError("GenerateDisplayReplies() ERROR: the conversation owner has no Dialog_Interactions!");
    return;
  }
  // The leave button is hidden up front and shown again only if the conditions further down hold,
  // so its state from the last conversation does not carry over.
  if (leaveConversationButton) leaveConversationButton->gameObject().SetActive(false);
  if (repliesParent) repliesParent->gameObject().SetActive(true);

  for (const auto& reply : replies)
    if (reply) CreateReplyButton(shownDialog, reply, owner);

  // Leave button.
  const Dialog_Manager* dialogs = manager ? manager->dialogManager.get() : nullptr;
  // Leaving is offered only if the default exit dialogue resolves to a script with at least one
  // step. A missing hub, dialogue manager, exit dialogue or script, or an empty step list, leaves
  // this false and the button hidden.
  bool exitHasSteps = false;
  if (dialogs && dialogs->defaultExitDialog)
    if (auto script = ToolsDialog::GetDialogActiveScript(*dialogs->defaultExitDialog, ReplyScripts()))
      exitHasSteps = script->scriptStepsList && !script->scriptStepsList->empty();
  if (leaveConversationButton && ToolsScenes::activeSceneType != SceneType::Office && exitHasSteps) {
    if (engine::ui::Text* label = ButtonLabel(&leaveConversationButton->gameObject())) {
      label->SetText(TextLine(TextLineID::LeaveConversation));
      label->fontSize = LeaveFontSize();
      SetLeaveConversationFont(*label);
    }
    // This button is reused between conversations rather than created per panel. Without clearing
    // its listeners, one click would also run the leave action of every earlier owner.
    leaveConversationButton->onClick.RemoveAllListeners();
    leaveConversationButton->onClick.AddListener([owner] { owner->ExecuteLeaveConversationReply(); });
    leaveConversationButton->gameObject().SetActive(true);
  }

  // Previous-topic button: back to the nearest topic that still offers something.
  auto& path = owner->ReplyTopicPath();
  // The path is held by reference, so the erasures below change the owner's own topic path. A
  // shown dialogue with dontGoToParent set gets no way back and leaves the path untouched.
  if (!path.empty() && !(shownDialog && shownDialog->dontGoToParent)) {
    while (!path.empty()) {
      const auto& front = path.front();
      actorDialogList available;
      if (front) available = ToolsDialog::GetAvailableRepliesList(*front, KnowledgeOf(manager), ReplyDialogs());
      // Topics with nothing left to offer, and null entries, are dropped from the front until one
      // has replies. With a path of A, B, C where A is exhausted and B offers two replies, A is
      // erased and the button leads to B, now at index 0.
      if (available.empty()) {
        path.erase(path.begin());
        continue;
      }
      // If the sole reply on offer there is the dialogue already shown, going back would lead
      // straight here again, so no button is made. The topic stays in the path all the same.
      if (!(available.size() == 1 && available.front() == shownDialog)) CreatePreviousTopicButton(0, owner);
      break;
    }
  }

  // ForceLayoutRefresh leaves the panel active, so it has to run before the activeInHierarchy test
  // below, which fails for a button under an inactive parent.
  ForceLayoutRefresh(repliesDisplayParent.get());
  // The push order is the navigation order: replies as they were passed in, then previous topic,
  // then leave.
  std::vector<engine::ui::Selectable*> controls;
  for (const auto& record : currentlyInstantiatedReplies)
    if (auto* button = ButtonOf(record.buttonObject.get())) controls.push_back(button);
  if (previousTopicButton && previousTopicButton->gameObject().activeInHierarchy() &&
      previousTopicButton->isActiveAndEnabled())
    controls.push_back(previousTopicButton.get());
  if (leaveConversationButton) controls.push_back(leaveConversationButton.get());
  Kestrune::UIHelpers::CreateExplicitLinearNavigation(controls, false);
  ForceLayoutRefresh(repliesDisplayParent.get());

  // Comes after the layout passes because it places the cursor at the centre of the first button,
  // which is settled only once the rows are laid out.
  if (Input_Manager::currentInputMode == Input_Manager::InputMode::Gamepad) SelectFirstItemForGamepad();
}

void Dialog_Display::CreateReplyButton(const std::shared_ptr<actorDialog>& parentDialog,
                                       const std::shared_ptr<actorDialog>& reply, DialogReplyOwner* owner) {
  engine::GameObject* object = InstantiatePossibleReply(reply->dialogName, repliesParent.get(), false);
  if (!object) return;
  engine::ui::Button* button = ButtonOf(object);
  if (button) {
    Manager* hub = manager;
    // The handler holds shared pointers to both dialogues, so they stay alive as long as the
    // button does, whatever happens to the lists they came from.
    button->onClick.AddListener([hub, owner, parentDialog, reply] {
      Input_Manager* input = hub ? hub->inputManager.get() : nullptr;
      if (input && Input_Manager::currentInputMode == Input_Manager::InputMode::Gamepad &&
          input->gamePadMode == Input_Manager::GamePadMode::UI) {
        // The selection is dropped and the gamepad put back into pointer mode before the reply
        // runs, so whatever the reply does next starts from that state and not with this button
        // still selected.
        if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(nullptr);
        input->SetGamePadMode(Input_Manager::GamePadMode::Pointer);
      }
      owner->ExecuteDialogReply(parentDialog, reply);
    });
  }
  if (engine::ui::Text* label = ButtonLabel(object)) {
    label->SetText(GetReplyString(*reply));
    SetLabelMaxSize(*label, ReplyMaxFontSize());
    SetReplyFont(*label);
  }
  // Replies marked neverGreyedOut skip the usage lookup altogether. For used ones just the normal
  // and highlighted tints are replaced; the other states keep the template's colours.
  if (button && !reply->neverGreyedOut &&
      ToolsDialog::IsDialogUsed(KnowledgeOf(manager), ReplyDialogs(), ReplyScripts(), *reply)) {
    engine::ui::ColorBlock colors = button->colors;
    colors.normalColor = kUsedNormalTint;
    colors.highlightedColor = kUsedHighlightedTint;
    button->SetColors(colors);
  }
  // The record's parentDialog field receives the reply itself, not this function's parentDialog
  // argument. UpdateAllInstantiatedRepliesLanguage rebuilds the button's text from it, so storing
  // the parent here would give the row the wrong title.
  currentlyInstantiatedReplies.push_back({reply, nullptr, object});
}

std::string Dialog_Display::GetReplyString(const actorDialog& dialog) const {
  std::string title = ToolsDialog::GetDialogTitle(dialog, ReplyScripts(), ReplyDialogs(), KnowledgeOf(manager));
  // Each " >" becomes three dots, and the search resumes just past them. "Ask > Bob" matches at 3,
  // turns into "Ask... Bob", and the next search starts at 6; the returned text is "- Ask... Bob".
  for (std::size_t at = title.find(" >"); at != std::string::npos; at = title.find(" >", at + 3))
    title.replace(at, 2, "...");
  if (GetPreferredLanguage() == AvailableLanguages::Arabic) return title + " -";
  return "- " + title;
}

// The index is handed to ExecutePreviousTopicReply on a click, and the caller passes 0 for the
// front of the trimmed path. The button is kept in previousTopicButton and not in
// currentlyInstantiatedReplies, so navigation, language updates and removal each treat it
// separately.
void Dialog_Display::CreatePreviousTopicButton(int index, DialogReplyOwner* owner) {
  engine::GameObject* object = InstantiatePossibleReply("PreviousTopic", repliesParent.get(), false);
  if (!object) return;
  if (engine::ui::Text* label = ButtonLabel(object)) {
    label->SetText("< " + TextLine(TextLineID::PreviousTopic));
    SetLabelMaxSize(*label, ReplyMaxFontSize());
    SetReplyFont(*label);
  }
  previousTopicButton = ButtonOf(object);
  if (previousTopicButton) {
    previousTopicButton->onClick.RemoveAllListeners();
    previousTopicButton->onClick.AddListener([owner, index] { owner->ExecutePreviousTopicReply(index); });
  }
  object->SetActive(true);
}

void Dialog_Display::SetReplyFont(engine::ui::Text& label) { SetFontFromMap(label, defaultReplyFontName); }

void Dialog_Display::SetLeaveConversationFont(engine::ui::Text& label) {
  SetFontFromMap(label, defaultLeaveConversationFontName);
}

// Works in two steps: the preferred language's map turns the default font name into the name of a
// substitute, then the library's fallback fonts are searched for an asset so named. The error
// below is logged both when the name is not in the map and when the mapped font has no asset.
void Dialog_Display::SetFontFromMap(engine::ui::Text& label, const std::string& fontName) {
  const ToolsFontSetter::FontMap& map = ToolsFontSetter::FontMapFor(GetPreferredLanguage());
  if (const auto found = map.find(fontName); found != map.end()) {
    for (engine::FontAsset* font : engine::FontLibrary::fallbackFontAssets())
      if (font && font->name() == found->second) {
        label.SetFont(font);
        return;
      }
  }
  // An unknown name keeps the label's current font rather than leaving it with none.
  Utilities::LogError("[Dialog_Display] Invalid Font: " + fontName);
}

// Returns null when the template is missing or cannot be copied, and callers then skip the row.
// The caller also has to record the object, since nothing here tracks it for later removal.
engine::GameObject* Dialog_Display::InstantiatePossibleReply(const std::string& name, engine::Transform* parent,
                                                             bool isPhoneContact) {
  engine::GameObject* original = isPhoneContact ? phoneContactTemplate.get() : replyButtonTemplate.get();
  if (!original) {
    Utilities::LogError("InstantiatePossibleReply(" + name + ") ERROR: no button template!");
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(original, nullptr);
  if (!object) return nullptr;
  object->transform().SetParent(parent, false);
  object->SetName(name);
  // Activated explicitly, so the copy is switched on even if the template is an inactive scene
  // object.
  object->SetActive(true);
  return object;
}

// Rebuilds the layout at once instead of waiting for a later frame, then switches the panel off
// and on. The panel ends up active whatever its state was before, so a call on a hidden panel also
// shows it.
void Dialog_Display::ForceLayoutRefresh(engine::GameObject* panel) {
  if (!panel) return;
  panel->SetActive(true);
  engine::ui::Canvas::ForceUpdateCanvases();
  if (auto* rect = panel->GetComponent<engine::ui::RectTransform>())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  panel->SetActive(false);
  panel->SetActive(true);
}

// Does nothing unless the gamepad is in UI mode and there is at least one row whose object has a
// button. Callers check that the gamepad is the current input; this function does not.
void Dialog_Display::SelectFirstItemForGamepad() {
  Input_Manager* input = manager ? manager->inputManager.get() : nullptr;
  if (!input || input->gamePadMode != Input_Manager::GamePadMode::UI) return;
  if (currentlyInstantiatedReplies.empty()) return;
  engine::GameObject* first = currentlyInstantiatedReplies.front().buttonObject.get();
  engine::ui::Button* button = ButtonOf(first);
  if (!button) return;
  if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(first);
  engine::ui::Graphic* target =
      button->targetGraphic ? button->targetGraphic.get() : first->GetComponent<engine::ui::Graphic>();
  // A zero duration applies the highlight tint immediately. The cursor is then moved onto the
  // button, so the cursor tests in IsCursorOverButton agree with the selection.
  if (target) target->CrossFadeColor(button->colors.highlightedColor, 0.0f, true, true);
  input->cursorPosition = Utilities::GetRectTransformCenterScreenPoint(button->rectTransform(), nullptr);
}

bool Dialog_Display::IsCursorOverButton(const engine::ui::Selectable& button) const {
  const Input_Manager* input = manager ? manager->inputManager.get() : nullptr;
  const engine::ui::RectTransform* rect = button.rectTransform();
  if (!input || !rect) return false;
  return rect->ContainsScreenPoint(engine::Vector2(input->cursorPosition.x, input->cursorPosition.y));
}

// More than a query: a button under the cursor is returned as is, but if there is none the first
// row gets selected and returned. Rows are tested before previous topic and leave, so a row wins
// where they overlap. With no rows and no hit the result is null.
engine::ui::Selectable* Dialog_Display::GetUISelectable() {
  for (const auto& record : currentlyInstantiatedReplies)
    if (auto* button = ButtonOf(record.buttonObject.get()))
      if (IsCursorOverButton(*button)) return button;
  if (previousTopicButton && previousTopicButton->gameObject().activeInHierarchy() &&
      previousTopicButton->isActiveAndEnabled() && IsCursorOverButton(*previousTopicButton))
    return previousTopicButton.get();
  if (leaveConversationButton && leaveConversationButton->gameObject().activeInHierarchy() &&
      IsCursorOverButton(*leaveConversationButton))
    return leaveConversationButton.get();
  if (currentlyInstantiatedReplies.empty()) return nullptr;
  if (manager && manager->inputManager) manager->inputManager->SkipControllerNextMoveEvent();
  engine::GameObject* first = currentlyInstantiatedReplies.front().buttonObject.get();
  if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(first);
  // In gamepad mode this also tints the first button and moves the cursor to it, so the next call
  // finds it through the cursor test.
  if (Input_Manager::currentInputMode == Input_Manager::InputMode::Gamepad) SelectFirstItemForGamepad();
  return ButtonOf(first);
}

void Dialog_Display::EndDisplayReplies() {
  DeleteAllInstantiatedReplies();
  if (previousTopicButton) {
    engine::DestroyImmediate(&previousTopicButton->gameObject());
    // Cleared straight after the object is destroyed, because other methods take a set
    // previousTopicButton to mean that the button exists.
    previousTopicButton = nullptr;
  }
  if (repliesDisplayParent) repliesDisplayParent->SetActive(false);
}

// Replies and phone contacts share this list, so the call removes whichever kind is shown. The
// list is emptied after the loop, so no record is left pointing at a destroyed button.
void Dialog_Display::DeleteAllInstantiatedReplies() {
  for (const auto& record : currentlyInstantiatedReplies)
    if (record.buttonObject) engine::DestroyImmediate(record.buttonObject.get());
  currentlyInstantiatedReplies.clear();
}

// Old rows go first, including any dialogue replies, since both kinds use the same list. Null
// contacts are skipped, and the list panel is shown last, once its rows exist.
void Dialog_Display::DisplayPhoneContactList(const std::vector<std::shared_ptr<Phone_Manager::Contact>>& contacts) {
  DeleteAllInstantiatedReplies();
  if (repliesParent) repliesParent->gameObject().SetActive(true);
  for (const auto& contact : contacts)
    if (contact) CreatePhoneReplyButton(contact);
  if (phoneListDisplayParent) phoneListDisplayParent->SetActive(true);
}

std::string Dialog_Display::GetContactString(const Phone_Manager::Contact& contact, AvailableLanguages language) {
  // The verb depends on displayPhoneName, while the printed name comes from displayContactName.
  // The emergency contact takes the dial verb except in Traditional Chinese, and contactCopWife
  // takes it just in Korean and Swedish; other cases use the call verb.
  const bool dial = (contact.displayPhoneName == TextLineID::contactEmergency &&
                     language != AvailableLanguages::Chinese_Traditional) ||
                    (contact.displayPhoneName == TextLineID::contactCopWife &&
                     (language == AvailableLanguages::Korean || language == AvailableLanguages::Swedish));
  const std::string verb = TextLineIn(dial ? TextLineID::PhoneDial : TextLineID::PhoneCall, language);
  const std::string name = TextLineIn(contact.displayContactName, language);
  // With verb V and name N, both Chinese forms give "VN", Turkish gives "V: N", and the remaining
  // languages give "V N." with a closing full stop.
  switch (language) {
    case AvailableLanguages::Chinese_Traditional:
    case AvailableLanguages::Chinese_Simplified: return verb + name;
    case AvailableLanguages::Turkish: return verb + ": " + name;
    default: return verb + " " + name + ".";
  }
}

void Dialog_Display::CreatePhoneReplyButton(const std::shared_ptr<Phone_Manager::Contact>& contact) {
  engine::GameObject* object =
      InstantiatePossibleReply(TextLine(contact->displayPhoneName), phoneListParent.get(), true);
  if (!object) return;
  if (engine::ui::Button* button = ButtonOf(object)) {
    Dialog_Display* self = this;
    button->onClick.AddListener([self, contact] {
      // The callback is looked up at the moment of the click, so it may be set or replaced after
      // the list was built. While it is empty a click has no effect.
      if (self->onContactSelected) self->onContactSelected(*contact);
    });
  }
  if (engine::ui::Text* label = ButtonLabel(object)) {
    label->SetText(GetContactString(*contact, GetPreferredLanguage()));
    // Latin languages keep the base size. For others it is scaled by the hub's multiplier, or by
    // 0.7 without a hub, which takes the default of 36 down to 25.2.
    const float multiplier =
        ToolsDialog::IsUsingNonLatinLanguage() ? (manager ? manager->NonLatinFontMultiplier : 0.7f) : 1.0f;
    label->fontSize = defaultPhoneReplyFontSize * multiplier;
    SetReplyFont(*label);
  }
  // A null dialogue together with a set contact marks the row as a phone contact; the language
  // update relies on this to choose how to rebuild the text.
  currentlyInstantiatedReplies.push_back({nullptr, contact, object});
}

void Dialog_Display::EndDisplayContactList() {
  DeleteAllInstantiatedReplies();
  if (phoneListDisplayParent) phoneListDisplayParent->SetActive(false);
}

void Dialog_Display::UpdateAllInstantiatedRepliesLanguage() {
  for (const auto& record : currentlyInstantiatedReplies) {
    engine::ui::Text* label = ButtonLabel(record.buttonObject.get());
    if (!label) continue;
    // A reply whose dialogName is empty keeps its old text but still gets the new language's font
    // below.
    if (record.parentDialog && !record.parentDialog->dialogName.empty()) {
      label->SetText(GetReplyString(*record.parentDialog));
      SetLabelMaxSize(*label, ReplyMaxFontSize());
    } else if (record.selectedContact) {
      // The same per-language form as when the list was made; the size set then stays.
      label->SetText(GetContactString(*record.selectedContact, GetPreferredLanguage()));
    }
    SetReplyFont(*label);
  }
  if (previousTopicButton)
    if (engine::ui::Text* label = ButtonLabel(&previousTopicButton->gameObject())) {
      label->SetText("< " + TextLine(TextLineID::PreviousTopic));
      SetLabelMaxSize(*label, ReplyMaxFontSize());
      SetReplyFont(*label);
    }
  // A hidden leave button can be skipped, because GenerateDisplayReplies sets its text, size and
  // font again before showing it.
  if (leaveConversationButton && leaveConversationButton->gameObject().activeSelf())
    if (engine::ui::Text* label = ButtonLabel(&leaveConversationButton->gameObject())) {
      label->SetText(TextLine(TextLineID::LeaveConversation));
      label->fontSize = LeaveFontSize();
      SetLeaveConversationFont(*label);
    }
  ForceLayoutRefresh(repliesDisplayParent.get());
}

void Dialog_Display::SetAvailableReplyButtonTextAlpha(float alpha) {
  for (const auto& record : currentlyInstantiatedReplies)
    if (engine::ui::Button* button = ButtonOf(record.buttonObject.get())) {
      // Starts from the button's current colours, so a used reply keeps its grey and just the
      // alpha of the normal state changes. Highlighted and other states, and the previous-topic
      // and leave buttons, are unaffected.
      engine::ui::ColorBlock colors = button->colors;
      colors.normalColor.a = alpha;
      button->SetColors(colors);
    }
}

void Dialog_Display::HandleGamepadRouting() {
  Input_Manager* input = manager ? manager->inputManager.get() : nullptr;
  if (!input || Input_Manager::currentInputMode != Input_Manager::InputMode::Gamepad) return;
  // The hub needs no null check here, because a non-null input manager was obtained through it.
  // While the main menu is showing, the back button and the selection are left alone.
  if (manager->guiMainMenu && manager->guiMainMenu->IsShowing()) return;
  if (leaveConversationButton && leaveConversationButton->gameObject().activeInHierarchy() &&
      input->inputBackButton && input->inputBackButton->triggerDown) {
    input->SetGamePadMode(Input_Manager::GamePadMode::UI);
    // Back climbs one topic when that is possible and ends the conversation otherwise. It goes
    // through the buttons' own onClick, so it runs the same handlers as a click.
    if (previousTopicButton && previousTopicButton->isActiveAndEnabled())
      previousTopicButton->onClick.Invoke();
    else
      leaveConversationButton->onClick.Invoke();
  }
  // Tested after the back action, since the handler it invoked may have closed the panel or
  // changed the gamepad mode.
  if (ToolsScenes::activeSceneType == SceneType::Office || !IsShowing() ||
      input->gamePadMode != Input_Manager::GamePadMode::UI)
    return;
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  // The cursor jumps only when the selection has changed, so a cursor moved in the meantime is not
  // pulled back on every call.
  if (selected && selected != lastSelectedObject.get()) {
    if (auto* rect = selected->GetComponent<engine::ui::RectTransform>())
      input->cursorPosition = Utilities::GetRectTransformCenterScreenPoint(rect, nullptr);
  }
  // Stored even when nothing is selected, so selecting the same button again after a gap counts as
  // a change and moves the cursor to it.
  lastSelectedObject = selected;
}
