#pragma once
// A phone's screen: the dial pad, the message list and display, and the
// incoming-call overlay. A call is game content only: the typed text is
// compared with the phone's lists and becomes a conversation; nothing leaves
// the game.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "world/Phone_Manager.h"

class Manager;
class Obj_Properties_Class;
class Player_Interactions;
class Player_Properties;
struct actorDialog;
enum class AvailableLanguages : int;

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class Image;
class Scrollbar;
class Selectable;
class Text;
}  // namespace ui
}  // namespace engine

class Phone_Interactions : public engine::Component {
 public:
  static constexpr float kHoldToClearSeconds = 0.5f;
  static constexpr std::size_t kLongestNumber = 12;
  static constexpr float buttonPadding = 15.0f;
  static constexpr float messageScrollSpeed = 5.0f;
  static constexpr float analogStickMessageSensitivity = 0.5f;
  static constexpr float analogStickScrollSensitivity = 0.3f;

  // ---- scene references
  engine::Ref<engine::GameObject> menuDial;
  engine::Ref<engine::GameObject> menuMessages;
  engine::Ref<engine::GameObject> menuMessageDisplay;
  engine::Ref<engine::GameObject> menuIncomingCall;
  engine::Ref<engine::ui::Image> buttonDialImage;
  engine::Ref<engine::ui::Image> buttonMessagesImage;
  engine::Color enabledColor = engine::Color::white;
  engine::Color disabledColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
  engine::Ref<engine::ui::Text> inputNumber;
  engine::Ref<engine::ui::Text> menuIncomingDisplayNumber;
  engine::Ref<engine::ui::Text> menuMessageDisplaySender;
  engine::Ref<engine::ui::Text> menuMessageDisplayNumber;
  engine::Ref<engine::ui::Text> menuMessageDisplayText;
  engine::Ref<engine::ui::Text> menuMessageDisplayDate;
  engine::Ref<engine::ui::Scrollbar> textMessageScrollbar;
  engine::Ref<engine::Transform> messageListParent;
  // A template with the children "Text_Title" and "Text_Body" and a button.
  engine::Ref<engine::GameObject> messagePreviewTemplate;
  engine::Ref<engine::ui::Button> keypad5Button;
  engine::Ref<engine::ui::Button> messageSenderButton;
  engine::Ref<engine::ui::Button> buttonStartCall;
  engine::Ref<engine::ui::Canvas> phoneCanvas;

  // ---- set at each level start
  engine::Ref<Manager> manager;
  engine::Ref<Player_Interactions> playerInteractions;
  engine::Ref<Player_Properties> playerProperties;
  engine::Ref<Obj_Properties_Class> currentParentObjectProperties;
  // The message list of this phone's owner; the content records live for the run.
  Phone_Manager::Phone* currentPhone = nullptr;

  // ---- run-time state
  engine::Ref<engine::GameObject> currentMenu;
  std::shared_ptr<Phone_Manager::TextMessage> currentOpenMessage;
  std::vector<engine::Ref<engine::GameObject>> instantiatedMessagesList;
  std::vector<engine::Ref<engine::ui::Button>> messageListButtons;
  engine::Ref<engine::ui::Button> messageListButton;
  int currentMessageIndex = 0;
  bool buttonsBound = false;
  // The stick is deflected past the paging threshold.
  bool messageAxisInUse = false;
  bool startTimer = false;
  float pressedTimer = 0.0f;

  // ---- life cycle
  void Awake() override { BindScreenButtons(); }
  void Update() override;
  // The gamepad's part of the frame, while this screen is open for the player.
  void GamepadStep();
  // The screen's buttons by name: "Key_" + the text a key passes, "Button_Call",
  // "Tab_Dial", "Tab_Messages", "Message_Next", "Message_Previous",
  // "Message_Back", "Message_Sender", "Message_Delete". Once per screen.
  void BindScreenButtons();
  // Every level start: binds the screen, rebuilds the previews, initial menu.
  void InitializePhoneInteractions();
  void SetInitialState();
  void ToggleMenu(engine::GameObject* menu);
  // The close-up view shows the phone (true) or no longer does (false).
  void DisplayPhoneContactList(bool state);
  bool IsPhoneBeingHeld() const;
  engine::ui::Selectable* GetUISelectable() const;
  void StopPhoneRing();

  // ---- the dial pad
  // A digit "0" to "9", "Clear" (one back) or "Delete" (all).
  void PressButton(std::string_view text);
  void StartPressedTimer();
  // The held backspace's timer by one frame of engine time.
  void AdvancePressedTimer(float frameSeconds);
  void DialNumber();
  void AnswerPhoneCall();
  // The dialogue a typed number reaches, and the contact it is (none for another number).
  std::shared_ptr<actorDialog> ChooseCallDialog(TextLineID contactID, const std::string& typedNumber) const;
  // The listed number's index (1 to 49), or 0.
  static int ListedNumberIndex(std::string_view typedNumber);

  // ---- messages
  void MessageOpen(TextLineID messageID);
  void MessageGoTo(std::string_view action);
  void MessageGoBack();
  void MessageInputDialNumber();
  void MessageDelete();
  void UpdateCurrentOpenMessageDisplay();
  void SetCurrentSelectableMessage(int index);
  // Each preview again from the message its name names.
  void RefreshMessagePreviews();
  static std::string GetSenderString(const Phone_Manager::Contact& sender, AvailableLanguages language);
  std::string GetSenderString(const Phone_Manager::Contact& sender) const;

 private:
  void DestroyMessagePreviews();
  void CreateMessagePreview(const std::shared_ptr<Phone_Manager::TextMessage>& message);
  void FillMessagePreview(engine::GameObject& preview, const Phone_Manager::TextMessage& message);
  void LinkMessageNavigation();
  int OpenMessageIndex() const;
  void SetText(engine::ui::Text* label, std::string text);
  std::string TypedNumber() const;
  void ReadToTheEndCheck();
};
