/*
 * Runs the screen of a phone: dial pad, contacts, text messages and their gamepad control.
 * InitializePhoneInteractions must run before the phone is used, since it finds the hub, the
 * owner's message store and builds the previews that the message methods work on. Menu changes go
 * through ToggleMenu, which also moves the gamepad selection. A number travels from PressButton
 * through DialNumber to ChooseCallDialog, and AnswerPhoneCall turns the chosen dialogue into a
 * talk action of whoever holds the phone. Reading messages can grant story facts, one of which
 * lets DialNumber add a contact.
 */
#include "world/Phone_Interactions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/Player_Properties.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "audio/TrackID.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "core/platform/AvailableLanguages.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "narrative/DialogLine.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "ui/UIHelpers.h"
#include "world/Obj_Properties_Class.h"

namespace {

// Short numbers of emergency services elsewhere reach the same call.
constexpr std::array<std::string_view, 18> kEmergencyNumbers = {
    "000", "100", "101", "102", "103", "106", "108", "110", "111",
    "112", "115", "119", "122", "133", "150", "171", "190", "999"};

// The listed numbers, each answered by its own dialogue (callInvalidNumber_NN,
// in this order). Placeholders of the fictional 555 exchange.
constexpr std::array<std::string_view, 49> kListedNumbers = {
    "313-555-0101", "326-555-0102", "339-555-0103", "352-555-0104", "365-555-0105", "378-555-0106", "391-555-0107",
    "404-555-0108", "417-555-0109", "430-555-0110", "443-555-0111", "456-555-0112", "469-555-0113", "482-555-0114",
    "495-555-0115", "508-555-0116", "521-555-0117", "534-555-0118", "547-555-0119", "560-555-0120", "573-555-0121",
    "586-555-0122", "599-555-0123", "612-555-0124", "625-555-0125", "638-555-0126", "651-555-0127", "664-555-0128",
    "677-555-0129", "690-555-0130", "703-555-0131", "716-555-0132", "729-555-0133", "742-555-0134", "755-555-0135",
    "768-555-0136", "781-555-0137", "794-555-0138", "807-555-0139", "820-555-0140", "833-555-0141", "846-555-0142",
    "859-555-0143", "872-555-0144", "885-555-0145", "898-555-0146", "911-555-0147", "924-555-0148", "937-555-0149"};

// Pastes the number as written, so 07 keeps its zero and names callInvalidNumber_07.
#define PHONE_LISTED_DIALOG(n) &Dialog_Manager::callInvalidNumber_##n
// Runs parallel to kListedNumbers: the entry at index i answers the number at index i. Both arrays
// must grow together, as an array with too few initializers still compiles and leaves null member
// pointers at its end.
constexpr std::array<std::shared_ptr<actorDialog> Dialog_Manager::*, 49> kListedDialogs = {
    PHONE_LISTED_DIALOG(01), PHONE_LISTED_DIALOG(02), PHONE_LISTED_DIALOG(03), PHONE_LISTED_DIALOG(04),
    PHONE_LISTED_DIALOG(05), PHONE_LISTED_DIALOG(06), PHONE_LISTED_DIALOG(07), PHONE_LISTED_DIALOG(08),
    PHONE_LISTED_DIALOG(09), PHONE_LISTED_DIALOG(10), PHONE_LISTED_DIALOG(11), PHONE_LISTED_DIALOG(12),
    PHONE_LISTED_DIALOG(13), PHONE_LISTED_DIALOG(14), PHONE_LISTED_DIALOG(15), PHONE_LISTED_DIALOG(16),
    PHONE_LISTED_DIALOG(17), PHONE_LISTED_DIALOG(18), PHONE_LISTED_DIALOG(19), PHONE_LISTED_DIALOG(20),
    PHONE_LISTED_DIALOG(21), PHONE_LISTED_DIALOG(22), PHONE_LISTED_DIALOG(23), PHONE_LISTED_DIALOG(24),
    PHONE_LISTED_DIALOG(25), PHONE_LISTED_DIALOG(26), PHONE_LISTED_DIALOG(27), PHONE_LISTED_DIALOG(28),
    PHONE_LISTED_DIALOG(29), PHONE_LISTED_DIALOG(30), PHONE_LISTED_DIALOG(31), PHONE_LISTED_DIALOG(32),
    PHONE_LISTED_DIALOG(33), PHONE_LISTED_DIALOG(34), PHONE_LISTED_DIALOG(35), PHONE_LISTED_DIALOG(36),
    PHONE_LISTED_DIALOG(37), PHONE_LISTED_DIALOG(38), PHONE_LISTED_DIALOG(39), PHONE_LISTED_DIALOG(40),
    PHONE_LISTED_DIALOG(41), PHONE_LISTED_DIALOG(42), PHONE_LISTED_DIALOG(43), PHONE_LISTED_DIALOG(44),
    PHONE_LISTED_DIALOG(45), PHONE_LISTED_DIALOG(46), PHONE_LISTED_DIALOG(47), PHONE_LISTED_DIALOG(48),
    PHONE_LISTED_DIALOG(49)};
#undef PHONE_LISTED_DIALOG

// A missing fact counts as not known.
bool Known(const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->state; }

// Uses the language from the game preferences; a line that is not found gives an empty text, so
// labels go blank.
std::string LineText(TextLineID id, bool fixArabic) {
  auto line = ToolsDialog::GetTextLineFromID(id);
  return line ? line->GetActiveLanguageLineFromGamePrefs(fixArabic) : std::string();
}

// As LineText, but for a language the caller picks, which the sender strings need.
std::string LineTextIn(TextLineID id, AvailableLanguages language, bool fixArabic) {
  auto line = ToolsDialog::GetTextLineFromID(id);
  return line ? line->GetActiveLanguageLine(language, fixArabic) : std::string();
}

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Tint(engine::ui::Image* image, const engine::Color& color) {
  if (image) image->color = color;
}

}  // namespace

// ---- level start and menus

void Phone_Interactions::BindScreenButtons() {
  // Listeners add up, so binding twice would type each digit twice per click.
  if (buttonsBound) return;
  buttonsBound = true;
  Phone_Interactions* self = this;
  for (engine::ui::Button* button : gameObject().GetComponentsInChildren<engine::ui::Button>(true)) {
    const std::string& name = button->gameObject().name();
    auto& click = button->onClick;
    if (name.rfind("Key_", 0) == 0) {
      // "Key_5" gives "5". The key is copied into the listener because this local ends with the
      // loop step.
      const std::string key = name.substr(4);
      click.AddListener([self, key] { self->PressButton(key); });
      // Clear reacts twice. The press starts the hold timer and the click deletes one character
      // and stops the timer; if the hold lasts long enough first, AdvancePressedTimer empties the
      // field, and a click that follows finds nothing left to delete.
      if (key == "Clear") {
        auto* trigger = button->gameObject().GetComponent<engine::ui::EventTrigger>();
        if (!trigger) trigger = button->gameObject().AddComponent<engine::ui::EventTrigger>();
        engine::ui::EventTrigger::Entry down;
        down.eventID = engine::ui::EventTrigger::EventTriggerType::PointerDown;
        down.callback.AddListener([self](engine::ui::PointerEventData*) { self->StartPressedTimer(); });
        trigger->triggers.push_back(std::move(down));
      }
    } else if (name == "Button_Call") {
      click.AddListener([self] { self->DialNumber(); });
    } else if (name == "Tab_Dial") {
      click.AddListener([self] { self->ToggleMenu(self->menuDial.get()); });
    } else if (name == "Tab_Messages") {
      click.AddListener([self] { self->ToggleMenu(self->menuMessages.get()); });
    } else if (name == "Message_Next" || name == "Message_Previous") {
      // Cuts off the eight characters of "Message_", leaving the "Next" or "Previous" that
      // MessageGoTo expects.
      const std::string action = name.substr(8);
      click.AddListener([self, action] { self->MessageGoTo(action); });
    } else if (name == "Message_Back") {
      click.AddListener([self] { self->MessageGoBack(); });
    } else if (name == "Message_Sender") {
      click.AddListener([self] { self->MessageInputDialNumber(); });
    } else if (name == "Message_Delete") {
      click.AddListener([self] { self->MessageDelete(); });
    }
  }
}

void Phone_Interactions::InitializePhoneInteractions() {
  Manager* hub = Manager::FindHub();
  manager = hub;
  playerInteractions = nullptr;
  playerProperties = nullptr;
  if (engine::GameObject* player = engine::GameObject::Find("ACTOR_PLAYER")) {
    playerInteractions = player->GetComponent<Player_Interactions>();
    playerProperties = player->GetComponent<Player_Properties>();
  }
  engine::Transform* parent = transform().parent();
  // The object properties are taken from the parent if it has them, else from this object itself.
  currentParentObjectProperties = parent ? parent->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
  if (!currentParentObjectProperties) currentParentObjectProperties = gameObject().GetComponent<Obj_Properties_Class>();

  // Old previews go before new ones are made, so the method can be run again without doubling the
  // list.
  DestroyMessagePreviews();
  currentPhone = nullptr;
  Phone_Manager* phones = hub ? hub->phoneManager.get() : nullptr;
  if (phones && currentParentObjectProperties) {
    const Manager::Actors owner = currentParentObjectProperties->phoneVariables.owner;
    // Any other owner leaves currentPhone null: no previews are made and the message methods
    // return early, while dialling still works.
    if (owner == Manager::Actors::Cop) currentPhone = &phones->copPhone;
    else if (owner == Manager::Actors::Wife) currentPhone = &phones->wifePhone;
  }
  if (currentPhone)
    for (const auto& message : currentPhone->textMessageList)
      if (message) CreateMessagePreview(message);
  // The first message is preselected. With no previews the range check turns this into no
  // selection.
  SetCurrentSelectableMessage(0);
  LinkMessageNavigation();
  SetInitialState();
}

// Empties both parallel lists together and drops the selected button, which would otherwise point
// at a destroyed object.
void Phone_Interactions::DestroyMessagePreviews() {
  for (const auto& preview : instantiatedMessagesList)
    if (preview) engine::DestroyImmediate(preview.get());
  instantiatedMessagesList.clear();
  messageListButtons.clear();
  messageListButton = nullptr;
  currentMessageIndex = 0;
}

// Copies the template under the list parent and names the copy after the message ID. That name is
// the link back to the message: the click handler parses it, and RefreshMessagePreviews and
// MessageDelete search by it, so it must not be changed.
void Phone_Interactions::CreateMessagePreview(const std::shared_ptr<Phone_Manager::TextMessage>& message) {
  if (!messagePreviewTemplate) return;
  engine::GameObject* preview = engine::Instantiate(messagePreviewTemplate.get(), messageListParent.get());
  if (!preview) return;
  preview->SetName(std::string(TextLineIDName(message->messageID)));
  // Switches the copy on even where the template itself is kept inactive.
  preview->SetActive(true);
  FillMessagePreview(*preview, *message);
  instantiatedMessagesList.push_back(preview);
  engine::ui::Button* button = preview->GetComponent<engine::ui::Button>();
  // Stored even when null, so that a preview and its button share one index in the two lists;
  // MessageDelete relies on this.
  messageListButtons.push_back(button);
  if (button) {
    engine::GameObject* self = preview;
    Phone_Interactions* screen = this;
    button->onClick.AddListener([screen, self] {
      // The preview's name is the message's identity.
      if (auto id = ParseTextLineID(self->name())) screen->MessageOpen(*id);
    });
  }
}

// Finds the labels by child name and skips a child that is missing. A message without a sender
// gets an empty title.
void Phone_Interactions::FillMessagePreview(engine::GameObject& preview, const Phone_Manager::TextMessage& message) {
  if (engine::Transform* title = preview.transform().Find("Text_Title"))
    SetText(title->gameObject().GetComponent<engine::ui::Text>(),
            message.sender ? GetSenderString(*message.sender) : std::string());
  if (engine::Transform* body = preview.transform().Find("Text_Body"))
    SetText(body->gameObject().GetComponent<engine::ui::Text>(), LineText(message.message, false));
}

// Rewrites the texts in place, in the language now set, so the previews keep their click handlers,
// their order and the selection.
void Phone_Interactions::RefreshMessagePreviews() {
  if (!currentPhone) return;
  for (const auto& preview : instantiatedMessagesList) {
    if (!preview) continue;
    for (const auto& message : currentPhone->textMessageList)
      if (message && TextLineIDName(message->messageID) == preview->name()) FillMessagePreview(*preview, *message);
  }
}

// Chains the buttons that exist in list order. It has to run again after a button is removed, or
// its neighbours would still lead to it.
void Phone_Interactions::LinkMessageNavigation() {
  std::vector<engine::ui::Selectable*> controls;
  for (const auto& button : messageListButtons)
    if (button) controls.push_back(button.get());
  Kestrune::UIHelpers::CreateExplicitLinearNavigation(controls, false);
}

// An index out of range, such as the -1 that MessageDelete passes for an empty list, leaves no
// button selected. GetUISelectable hands this button to the gamepad.
void Phone_Interactions::SetCurrentSelectableMessage(int index) {
  currentMessageIndex = index;
  messageListButton = index >= 0 && index < static_cast<int>(messageListButtons.size())
                          ? messageListButtons[static_cast<std::size_t>(index)].get()
                          : nullptr;
}

// Starts on the dial pad with an empty number and no open message, and then lets the phone object
// refresh its canvas.
void Phone_Interactions::SetInitialState() {
  ToggleMenu(menuDial.get());
  Show(menuIncomingCall.get(), false);
  currentOpenMessage = nullptr;
  SetText(inputNumber.get(), "");
  if (currentParentObjectProperties) currentParentObjectProperties->RefreshPhoneCanvasState();
}

// Shows one menu and hides those it replaces. A null or unlisted menu brings up the incoming call
// panel on top of whatever is visible.
void Phone_Interactions::ToggleMenu(engine::GameObject* menu) {
  currentMenu = menu;
  if (menu && menu == menuDial.get()) {
    Show(menuDial.get(), true);
    Tint(buttonDialImage.get(), enabledColor);
    Show(menuMessages.get(), false);
    Tint(buttonMessagesImage.get(), disabledColor);
    Show(menuMessageDisplay.get(), false);
  } else if (menu && menu == menuMessages.get()) {
    // Coming back to the messages tab with a message still open shows that message again and not
    // the list. currentMenu is then menuMessages although the message display is visible, which
    // GamepadStep allows for.
    if (currentOpenMessage && currentOpenMessage->messageID != TextLineID::None) {
      Show(menuMessageDisplay.get(), true);
    } else {
      Show(menuMessages.get(), true);
      Show(menuMessageDisplay.get(), false);
      currentOpenMessage = nullptr;
    }
    Tint(buttonMessagesImage.get(), enabledColor);
    Show(menuDial.get(), false);
    Tint(buttonDialImage.get(), disabledColor);
  } else if (menu && menu == menuMessageDisplay.get()) {
    // The tab colours stay as they are, since a message belongs to the messages tab.
    Show(menuMessages.get(), false);
    Show(menuMessageDisplay.get(), true);
  } else {
    Show(menuIncomingCall.get(), true);
  }
  Input_Manager* input = manager ? manager->inputManager.get() : nullptr;
  if (input && Input_Manager::currentInputMode == Input_Manager::InputMode::Gamepad &&
      input->gamePadMode == Input_Manager::GamePadMode::UI) {
    if (auto* events = engine::ui::EventSystem::current()) {
      // The selection is cleared first, so a menu with nothing to select does not keep a button of
      // the hidden menu selected.
      events->SetSelectedGameObject(nullptr);
      if (engine::ui::Selectable* selectable = GetUISelectable()) events->SetSelectedGameObject(&selectable->gameObject());
    }
  }
}

// Gives each menu its starting point: the 5 key on the dial pad, the current preview in the list,
// the sender button in an open message. Other menus have none.
engine::ui::Selectable* Phone_Interactions::GetUISelectable() const {
  if (currentMenu && currentMenu == menuDial) return keypad5Button.get();
  if (currentMenu && currentMenu == menuMessages) return messageListButton.get();
  if (currentMenu && currentMenu == menuMessageDisplay) return messageSenderButton.get();
  return nullptr;
}

// Opens or closes the phone for the player. Opening shows the contacts if there are any, but
// claims the phone as active and switches the gamepad to UI mode even with an empty list. Closing
// does not restore the gamepad mode; GamepadStep does that itself.
void Phone_Interactions::DisplayPhoneContactList(bool state) {
  Manager* hub = manager.get();
  Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  Dialog_Display* display = hub ? hub->dialogDisplay.get() : nullptr;
  Phone_Manager* phones = hub ? hub->phoneManager.get() : nullptr;
  Input_Manager* input = hub ? hub->inputManager.get() : nullptr;
  if (state) {
    if (story && !story->contactList.empty()) {
      story->displayContactListPhone = this;
      if (display) {
        display->onContactSelected = [story](const Phone_Manager::Contact& contact) { story->ExecuteSelectedContactListNumber(contact); };
        display->DisplayPhoneContactList(story->contactList);
      }
    }
    // GamepadStep runs only for the phone registered here.
    if (phones) phones->activePlayerPhone = this;
    if (input) input->SetGamePadMode(Input_Manager::GamePadMode::UI);
    if (auto* events = engine::ui::EventSystem::current())
      if (engine::ui::Selectable* selectable = GetUISelectable()) events->SetSelectedGameObject(&selectable->gameObject());
    return;
  }
  if (story && story->displayContactListPhone) {
    story->displayContactListPhone = nullptr;
    if (display) display->EndDisplayContactList();
  }
  // Only this phone's own claim is dropped, so closing one phone cannot release another that has
  // become active.
  if (phones && phones->activePlayerPhone.get() == this) phones->activePlayerPhone = nullptr;
}

// The phone is held while the player's current idle object is the transform of this phone's
// object.
bool Phone_Interactions::IsPhoneBeingHeld() const {
  return playerInteractions && currentParentObjectProperties &&
         playerInteractions->currentPlayerIdleObject.get() == &currentParentObjectProperties->transform();
}

void Phone_Interactions::StopPhoneRing() {
  if (currentParentObjectProperties) currentParentObjectProperties->StopPhoneRing();
}

// ---- the dial pad

std::string Phone_Interactions::TypedNumber() const { return inputNumber ? inputNumber->text() : std::string(); }

void Phone_Interactions::SetText(engine::ui::Text* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Keeps the number in the form 313-555-0101 while typing. The dash is added only when the digit
// after it arrives: "313" and a 5 give "313-5". Clear reverses this, so "313-5" has 5 characters,
// loses the digit and the dash, and becomes "313". Short numbers such as 911 therefore stay
// without a dash and can match the emergency list.
void Phone_Interactions::PressButton(std::string_view key) {
  std::string text = TypedNumber();
  if (key == "Clear") {
    if (!text.empty()) {
      // A dash never stays last.
      if (text.size() == 9 || text.size() == 5) text.pop_back();
      text.pop_back();
    }
  } else if (key == "Delete") {
    text.clear();
  } else {
    if (text.size() == 3 || text.size() == 7) text += '-';
    if (text.size() < kLongestNumber) text += key;
  }
  SetText(inputNumber.get(), text);
  // Any key ends a hold, including the "Delete" sent by AdvancePressedTimer, so one hold empties
  // the field once.
  startTimer = false;
  pressedTimer = 0.0f;
}

// Counts only between StartPressedTimer and the next key press.
void Phone_Interactions::AdvancePressedTimer(float frameSeconds) {
  if (!startTimer) return;
  pressedTimer += frameSeconds;
  if (pressedTimer > kHoldToClearSeconds) PressButton("Delete");
}

void Phone_Interactions::StartPressedTimer() {
  startTimer = true;
  pressedTimer = 0.0f;
}

// Returns a position counted from 1, so that 0 can mean not listed. The text needs ten digits and
// must also match with its dashes: "313-555-0101" gives 1, while "3135550101" has ten digits but
// gives 0.
int Phone_Interactions::ListedNumberIndex(std::string_view typedNumber) {
  std::size_t digits = 0;
  for (char c : typedNumber) {
    if (c == '-') continue;
    // The cast matters because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    ++digits;
  }
  if (digits != 10) return 0;
  for (std::size_t i = 0; i < kListedNumbers.size(); ++i)
    if (kListedNumbers[i] == typedNumber) return static_cast<int>(i) + 1;
  return 0;
}

// Picks the dialogue in three steps: a contact with its own case, then a listed number, then the
// general invalid number reply. The result is null only if there is no dialogue manager or the
// chosen dialogue itself is not set.
std::shared_ptr<actorDialog> Phone_Interactions::ChooseCallDialog(TextLineID contactID,
                                                                  const std::string& typedNumber) const {
  Manager* hub = manager.get();
  Dialog_Manager* dialogs = hub ? hub->dialogManager.get() : nullptr;
  if (!dialogs) return nullptr;
  Story_Player* player = hub->storyPlayer.get();
  Story_Wife* wife = hub->storyWife.get();
  Story_Cop* cop = hub->storyCop.get();
  switch (contactID) {
    case TextLineID::contactPlayer: return dialogs->genericVoiceMail;
    case TextLineID::contactEmergency: {
      // Any one of the three facts is enough to change the emergency call.
      const bool valid = (player && (Known(player->knowsAboutRestart) || Known(player->knowsAboutCop))) ||
                         (wife && Known(wife->miraIsDead));
      return valid ? dialogs->call911Valid : dialogs->call911Start;
    }
    case TextLineID::contactCopWife: {
      // The order sets the priority: her refusal to talk wins over everything, then the phone
      // being used, and only then her being unavailable.
      if (cop && Known(cop->nadiaWontTalkWithPlayer)) return dialogs->startDialogCopWife_nadiaWontTalkWithPlayer;
      const bool copsPhone = currentParentObjectProperties &&
                             currentParentObjectProperties->phoneVariables.owner == Manager::Actors::Cop;
      if (copsPhone) return dialogs->nadiaIsUnavailable_DoylePhone;
      if (cop && Known(cop->nadiaIsUnavailable)) return dialogs->nadiaIsUnavailable_WifePhone;
      return dialogs->startDialogCopWife;
    }
    case TextLineID::contactCopFriend: return dialogs->policeStationUnavailable;
    // A contact without a case of its own is treated like a plain number.
    default: break;
  }
  // With no contact, "326-555-0102" gives 2, which reads index 1 and so plays
  // callInvalidNumber_02.
  if (const int listed = ListedNumberIndex(typedNumber)) return dialogs->*kListedDialogs[static_cast<std::size_t>(listed - 1)];
  return dialogs->callInvalidNumber;
}

// Looks the number up, may add its contact to the player's list, and starts the call. An empty
// field does nothing.
void Phone_Interactions::DialNumber() {
  std::string text = TypedNumber();
  if (text.empty()) {
    engine::Debug::Log("No number dialed");
    return;
  }
  if (std::find(kEmergencyNumbers.begin(), kEmergencyNumbers.end(), text) != kEmergencyNumbers.end()) {
    // Replaced before the contact search, so that "112" finds the same contact and dialogue as
    // "911".
    text = "911";
    SetText(inputNumber.get(), text);
  }
  Manager* hub = manager.get();
  Phone_Manager* phones = hub ? hub->phoneManager.get() : nullptr;
  Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  TextLineID contactID = TextLineID::None;
  if (phones) {
    for (const auto& contact : phones->currentContactList) {
      if (!contact || contact->phoneNumber != text) continue;
      // Set before the checks below, so a number that is already known or still hidden reaches its
      // dialogue all the same.
      contactID = contact->contactID;
      if (!story) continue;
      const bool known = std::any_of(story->contactList.begin(), story->contactList.end(),
                                     [&](const auto& held) { return held && held->contactID == contact->contactID; });
      // Her number is known only once her messages were read.
      const bool hidden = contact->contactID == TextLineID::contactCopWife && !Known(story->knowsAboutNadia);
      if (known || hidden) continue;
      story->contactList.push_back(contact);
      engine::Debug::Log("ADDED NEW CONTACT: " + std::string(TextLineIDName(contact->displayPhoneName)));
      // Saved right after the contact is added, so that the save includes it. Without a current
      // save game the contact lives only in memory.
      if (hub->worldInteractions && Manager::currentSaveGame)
        hub->worldInteractions->SaveCurrentGameStateToSelectedSaveGameAndSaveToDisk(*Manager::currentSaveGame);
    }
  }
  std::shared_ptr<actorDialog> dialog = ChooseCallDialog(contactID, text);
  SetText(inputNumber.get(), "");
  // Must be stored before AnswerPhoneCall, which reads the dialogue from the phone's properties.
  if (currentParentObjectProperties) currentParentObjectProperties->phoneVariables.phoneCallDialog = dialog;
  AnswerPhoneCall();
}

// Starts the conversation for incoming and dialled calls alike. The talk action goes to the actor
// holding the phone, who needs both player components and a content to add it to; otherwise an
// error is logged and the ring goes on.
void Phone_Interactions::AnswerPhoneCall() {
  Obj_Properties_Class* phone = currentParentObjectProperties.get();
  if (!phone) return;
  engine::Transform* holder = phone->PhoneHolder();
  Player_Interactions* executor = holder ? holder->gameObject().GetComponent<Player_Interactions>() : nullptr;
  Player_Properties* properties = holder ? holder->gameObject().GetComponent<Player_Properties>() : nullptr;
  if (!executor || !properties || !properties->currentActorContent) {
    Utilities::LogError("AnswerPhoneCall(" + phone->gameObject().name() + ") ERROR: no actor holds the phone!");
    return;
  }
  phone->StopPhoneRing();
  phone->PlayPhoneSound(TrackID::PhoneRingAnswer);
  executor->activePhonecallPhone = phone;
  Manager* hub = manager.get();
  // Old actions are stopped before the talk action is added, so the new one is not stopped with
  // them. This applies only when the holder is the hub's player.
  if (hub && holder == hub->actorPlayer.get()) executor->StopAllActions();
  // Passed as the partner whichever number was dialled, and null if the scene has no such object.
  engine::Transform* partner = nullptr;
  if (engine::GameObject* copWife = engine::GameObject::Find("ACTOR_COP_WIFE")) partner = &copWife->transform();
  ToolsActions::AddAction(*properties->currentActorContent, ActionID::TalkToAction, partner,
                          phone->phoneVariables.phoneCallDialog);
}

// ---- messages

int Phone_Interactions::OpenMessageIndex() const {
  // Finds the open message by pointer, not by ID. It returns 0 both for the first message and when
  // none is open or found.
  if (!currentPhone || !currentOpenMessage) return 0;
  const auto& list = currentPhone->textMessageList;
  const auto found = std::find(list.begin(), list.end(), currentOpenMessage);
  return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

// Opens a message by ID; an unknown ID leaves the screen as it was. The selection moves along, so
// going back to the list lands on this message.
void Phone_Interactions::MessageOpen(TextLineID messageID) {
  if (!currentPhone) return;
  const auto& list = currentPhone->textMessageList;
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m && m->messageID == messageID; });
  if (found == list.end()) return;
  currentOpenMessage = *found;
  SetCurrentSelectableMessage(static_cast<int>(found - list.begin()));
  Manager* hub = manager.get();
  Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  // Opening a message from this contact grants the fact that DialNumber asks for before it adds
  // her number. It is requested only while not yet known.
  if (currentOpenMessage->sender && currentOpenMessage->sender->contactID == TextLineID::contactCopWife && story &&
      story->knowsAboutNadia && !story->knowsAboutNadia->state && hub->knowledgeInteractions)
    hub->knowledgeInteractions->GetKnowledge(story->knowsAboutNadia);
  // The labels are filled before the menu is shown, so the previous message does not appear.
  UpdateCurrentOpenMessageDisplay();
  currentOpenMessage->isRead = true;
  ToggleMenu(menuMessageDisplay.get());
}

// A message without a sender blanks the name and number, so nothing is left over from the one
// shown before.
void Phone_Interactions::UpdateCurrentOpenMessageDisplay() {
  if (!currentOpenMessage) return;
  const auto& sender = currentOpenMessage->sender;
  SetText(menuMessageDisplaySender.get(), sender ? GetSenderString(*sender) : std::string());
  SetText(menuMessageDisplayNumber.get(), sender ? sender->phoneNumber : std::string());
  SetText(menuMessageDisplayText.get(), LineText(currentOpenMessage->message, false));
  SetText(menuMessageDisplayDate.get(), LineText(currentOpenMessage->date, true));
}

// Steps to a neighbour and stops at both ends without wrapping. With three messages and index 2,
// "Next" fails because 3 is not below 3, so nothing happens.
void Phone_Interactions::MessageGoTo(std::string_view action) {
  if (!currentPhone) return;
  const int count = static_cast<int>(currentPhone->textMessageList.size());
  const int index = OpenMessageIndex();
  int next = index;
  if (action == "Next" && index + 1 < count) next = index + 1;
  else if (action == "Previous" && index > 0) next = index - 1;
  if (next == index) return;
  const auto& message = currentPhone->textMessageList[static_cast<std::size_t>(next)];
  if (message) MessageOpen(message->messageID);
}

void Phone_Interactions::MessageGoBack() {
  // Must come before ToggleMenu, which would otherwise show the open message again.
  currentOpenMessage = nullptr;
  ToggleMenu(menuMessages.get());
}

void Phone_Interactions::MessageInputDialNumber() {
  if (!currentOpenMessage || !currentOpenMessage->sender) return;
  const std::string& number = currentOpenMessage->sender->phoneNumber;
  // This text marks a sender whose number cannot be dialled.
  if (number == "Unknown") return;
  // Only fills in the number; the player still has to press call. The message stays open, so the
  // messages tab leads back to it.
  SetText(inputNumber.get(), number);
  ToggleMenu(menuDial.get());
}

void Phone_Interactions::MessageDelete() {
  if (!currentPhone || !currentOpenMessage) return;
  auto& list = currentPhone->textMessageList;
  // Taken before the erase, as the message can no longer be found afterwards.
  const int index = OpenMessageIndex();
  list.erase(std::remove(list.begin(), list.end(), currentOpenMessage), list.end());
  // The message can still be read here, because currentOpenMessage shares ownership of it after
  // the list has let go.
  const std::string name(TextLineIDName(currentOpenMessage->messageID));
  for (std::size_t i = 0; i < instantiatedMessagesList.size(); ++i) {
    engine::GameObject* preview = instantiatedMessagesList[i].get();
    if (!preview || preview->name() != name) continue;
    engine::DestroyImmediate(preview);
    instantiatedMessagesList.erase(instantiatedMessagesList.begin() + static_cast<std::ptrdiff_t>(i));
    // Both lists lose the same index, which keeps each button paired with its preview.
    messageListButtons.erase(messageListButtons.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  // No destroyed button stays selectable: the same place, else the last, else none.
  const int remaining = static_cast<int>(messageListButtons.size());
  // Deleting index 2 of three leaves two, and min(2, 1) selects the new last one. Deleting index 0
  // selects the message that moved up into its place.
  SetCurrentSelectableMessage(remaining == 0 ? -1 : std::min(index, remaining - 1));
  LinkMessageNavigation();
  currentOpenMessage = nullptr;
  ToggleMenu(menuMessages.get());
}

std::string Phone_Interactions::GetSenderString(const Phone_Manager::Contact& sender, AvailableLanguages language) {
  const std::string from = LineTextIn(TextLineID::contactFrom, language, true);
  const std::string name = LineTextIn(sender.displayPhoneName, language, true);
  // The parts swap places, so that the label stands on the right, where reading Arabic begins.
  if (language == AvailableLanguages::Arabic) return name + " :" + from;
  return from + ": " + name;
}

// Uses the preferred language; the previews and the open message both take their sender text from
// here.
std::string Phone_Interactions::GetSenderString(const Phone_Manager::Contact& sender) const {
  return GetSenderString(sender, GetPreferredLanguage());
}

// Grants a fact once one of two particular messages has been scrolled to its end. It is checked on
// each frame but asks only until the fact is known.
void Phone_Interactions::ReadToTheEndCheck() {
  if (!currentOpenMessage || !textMessageScrollbar) return;
  const TextLineID id = currentOpenMessage->messageID;
  if (id != TextLineID::nadia00 && id != TextLineID::nadia03) return;
  Manager* hub = manager.get();
  Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  if (!story || !story->knowsAboutCancer || story->knowsAboutCancer->state || !hub->knowledgeInteractions) return;
  // A value near 0 is taken as the end, so the bar need not reach it exactly.
  if (textMessageScrollbar->value() <= 0.1f) hub->knowledgeInteractions->GetKnowledge(story->knowsAboutCancer);
}

// ---- per frame

void Phone_Interactions::GamepadStep() {
  Manager* hub = manager.get();
  Input_Manager* input = hub ? hub->inputManager.get() : nullptr;
  Phone_Manager* phones = hub ? hub->phoneManager.get() : nullptr;
  // Only the active phone reacts, so several phones in a scene do not all answer the same button.
  if (!input || Input_Manager::currentInputMode != Input_Manager::InputMode::Gamepad || !currentMenu || !phones ||
      phones->activePlayerPhone.get() != this)
    return;
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  // The player has let go of the phone. Closing it also drops its active claim, so this branch
  // does not run again on the next frame.
  if (!IsPhoneBeingHeld()) {
    DisplayPhoneContactList(false);
    input->SetGamePadMode(Input_Manager::GamePadMode::Pointer);
    if (events) events->SetSelectedGameObject(nullptr);
    return;
  }
  auto pressed = [](const std::shared_ptr<Input_Manager::InputKey>& key) { return key && key->triggerDown; };
  auto tap = [] {
    if (SFX_Interactions* sfx = SFX_Interactions::FromHub())
      sfx->PlaySingleAudioInventoryEventInstance(ToolsAudio::eventCursor, TrackID::CursorPhoneTap);
  };
  // Tests visibility as well, because ToggleMenu can show the open message while currentMenu is
  // still menuMessages.
  const bool inDisplay = currentMenu == menuMessageDisplay || (menuMessageDisplay && menuMessageDisplay->activeSelf());
  if (pressed(input->inputBackButton)) {
    if (inDisplay) {
      MessageGoBack();
    } else {
      // Outside a message, back leaves the phone: the stick controls the pointer again and the
      // player's actions stop.
      input->SetGamePadMode(Input_Manager::GamePadMode::Pointer);
      if (playerInteractions) playerInteractions->StopAllActions();
    }
  } else if (inDisplay) {
    const engine::Vector2 stick = input->moveVector;
    if (std::abs(stick.x) > analogStickMessageSensitivity) {
      // One push of the stick moves one message. The stick must come back within the threshold
      // before it can move another.
      if (!messageAxisInUse) {
        messageAxisInUse = true;
        MessageGoTo(stick.x < 0.0f ? "Previous" : "Next");
        tap();
      }
    } else {
      messageAxisInUse = false;
    }
    // Scrolling has no such latch: it goes on while the stick is held and gets faster with its
    // tilt.
    if (std::abs(stick.y) > analogStickScrollSensitivity) input->SendScrollEvent(messageScrollSpeed * stick.y);
  }
  if (pressed(input->inputShoulderLeft) || pressed(input->inputShoulderRight)) {
    // Either shoulder button does the same: from the dial pad to the messages, from any other menu
    // to the dial pad.
    ToggleMenu(currentMenu == menuDial ? menuMessages.get() : menuDial.get());
    tap();
  }
}

void Phone_Interactions::Update() {
  // Runs before the reading check, so a message opened or closed in this frame is the one that
  // gets checked.
  GamepadStep();
  // The hold runs on frame time: the backspace works while the world is paused.
  AdvancePressedTimer(engine::Time::deltaTime());
  ReadToTheEndCheck();
}
