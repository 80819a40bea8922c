// A phone's screen: a small world-space canvas with the dial pad, the message
// list and display and the incoming-call overlay. Its buttons are bound by name.
#include "LevelParts.h"

namespace SceneBuild {

namespace {

// Anchors are fractions of the parent's rectangle, from (0, 0) at the bottom left to (1, 1) at the
// top right. A zero sizeDelta makes the element fill exactly that part, so it follows the parent's
// size.
Json Anchors(double x0, double y0, double x1, double y1) {
  return Json{{"anchorMin", {x0, y0}}, {"anchorMax", {x1, y1}}, {"sizeDelta", {0, 0}}};
}

Node Panel(const std::string& name, Json rect) { return Node(name).Layer(Layer::UI).Comp("RectTransform", std::move(rect)); }

// A label ignores raycasts, so a press on a button's caption reaches the button behind it. Empty
// text writes no text field at all.
Node Label(const std::string& name, Json rect, double size, const std::string& text = "", bool wrap = false) {
  Json fields{{"font", "Roboto-Regular SDF"}, {"fontSize", size}, {"raycastTarget", false}};
  if (wrap) fields["enableWordWrapping"] = true;
  if (!text.empty()) fields["text"] = text;
  return Panel(name, std::move(rect)).Comp("Text", fields);
}

// The caption is always a child named "Label" that fills the button; PhoneScreen relies on that
// name to bind the sender's text.
Node ButtonNode(const std::string& name, Json rect, const std::string& text, double size = 28) {
  return Panel(name, std::move(rect))
      .Comp("Image", Json{{"color", {0.15, 0.15, 0.15, 1}}})
      .Comp("Button")
      .Child(Label("Label", Anchors(0, 0, 1, 1), size, text));
}

// This is the only one of the four menus not marked inactive, so the phone starts on the dial pad.
// The menus end at 0.88, just below the tabs, which begin at 0.9.
Node DialMenu() {
  Node menu = Panel("Menu_Dial", Anchors(0, 0, 1, 0.88));
  menu.Child(Label("InputNumber", Anchors(0.05, 0.82, 0.95, 0.98), 40));
  // Rows of three from the top: 1 2 3, 4 5 6, 7 8 9, Clear 0 Delete.
  const char* keys[4][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"Clear", "0", "Delete"}};
  // Both tables share their indices: the first gives the node's name, this one the caption shown
  // on it.
  const char* labels[4][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"<", "0", "C"}};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      // Columns step by 0.31 with keys 0.28 wide, rows by 0.16 with keys 0.14 high. Key 5 (row 1,
      // column 1) thus spans x 0.36 to 0.64 and y 0.48 to 0.62. The last row ends at 0.16, above
      // the call button's top at 0.13.
      const double x0 = 0.05 + col * 0.31, y1 = 0.78 - row * 0.16;
      menu.Child(ButtonNode(std::string("Key_") + keys[row][col], Anchors(x0, y1 - 0.14, x0 + 0.28, y1), labels[row][col], 36));
    }
  menu.Child(ButtonNode("Button_Call", Anchors(0.3, 0.02, 0.7, 0.13), "Call"));
  return menu;
}

// Content is left empty here; it is the parent that messageListParent names for the list's
// entries.
Node MessagesMenu() {
  return Panel("Menu_Messages", Anchors(0, 0, 1, 0.88))
      .Inactive()
      .Child(Panel("ScrollView", Anchors(0, 0, 1, 1))
                 .Comp("ScrollRect", Json{{"horizontal", false}})
                 .Child(Panel("Content", Anchors(0, 0, 1, 1)).Comp("VerticalLayoutGroup", Json{{"spacing", 7.5}})));
}

// The sender line is a button with no caption yet, while the number, date and text are plain
// labels. The text stops at 0.9 so the scrollbar from 0.92 doesn't cover it.
Node MessageDisplayMenu() {
  return Panel("Menu_MessageDisplay", Anchors(0, 0, 1, 0.88))
      .Inactive()
      .Child(ButtonNode("Message_Sender", Anchors(0.05, 0.88, 0.95, 0.98), "", 26))
      .Child(Label("Number", Anchors(0.05, 0.82, 0.95, 0.88), 22))
      .Child(Label("Date", Anchors(0.05, 0.76, 0.95, 0.82), 22))
      .Child(Label("Text", Anchors(0.05, 0.16, 0.9, 0.75), 26, "", true))
      .Child(Panel("Scrollbar", Anchors(0.92, 0.16, 0.97, 0.75)).Comp("Scrollbar", Json{{"value", 1.0}}))
      .Child(ButtonNode("Message_Previous", Anchors(0.05, 0.02, 0.25, 0.13), "<"))
      .Child(ButtonNode("Message_Back", Anchors(0.28, 0.02, 0.48, 0.13), "Back", 22))
      .Child(ButtonNode("Message_Delete", Anchors(0.52, 0.02, 0.72, 0.13), "Delete", 22))
      .Child(ButtonNode("Message_Next", Anchors(0.75, 0.02, 0.95, 0.13), ">"));
}

}  // namespace

Node PhoneScreen(const std::string& phonePath) {
  // The phone's path has to be the one this node is attached under, because the bindings are full
  // paths and not relative to the screen.
  const std::string s = phonePath + "/Screen";
  const std::string dial = s + "/Menu_Dial", list = s + "/Menu_Messages", display = s + "/Menu_MessageDisplay";
  // Each path repeats names given in the menu builders above or in the children below. A renamed
  // node still compiles but leaves its binding pointing at nothing.
  Json fields{{"menuDial", dial},
              {"menuMessages", list},
              {"menuMessageDisplay", display},
              {"menuIncomingCall", s + "/Menu_IncomingCall"},
              {"buttonDialImage", s + "/Tab_Dial"},
              {"buttonMessagesImage", s + "/Tab_Messages"},
              {"enabledColor", {1, 1, 1, 1}},
              {"disabledColor", {0.45, 0.45, 0.45, 1}},
              {"inputNumber", dial + "/InputNumber"},
              {"menuIncomingDisplayNumber", s + "/Menu_IncomingCall/Caller"},
              {"menuMessageDisplaySender", display + "/Message_Sender/Label"},
              {"menuMessageDisplayNumber", display + "/Number"},
              {"menuMessageDisplayText", display + "/Text"},
              {"menuMessageDisplayDate", display + "/Date"},
              {"textMessageScrollbar", display + "/Scrollbar"},
              {"messageListParent", list + "/ScrollView/Content"},
              {"messagePreviewTemplate", s + "/MessagePreview"},
              {"keypad5Button", dial + "/Key_5"},
              {"messageSenderButton", display + "/Message_Sender"},
              {"buttonStartCall", dial + "/Button_Call"},
              {"phoneCanvas", s}};
  // Render mode 2 is Unity's world-space canvas. Later siblings draw over earlier ones, so the
  // incoming-call menu has to follow the other menus to cover them. MessagePreview has a fixed
  // size of 340 by 90, within the canvas width of 360, and stays inactive outside the list, so it
  // is not an entry itself.
  Node screen("Screen");
  screen.Layer(Layer::UI)
      .At({0, 0.02, 0})
      .Comp("RectTransform", Json{{"sizeDelta", {360, 640}}})
      .Comp("Canvas", Json{{"renderMode", 2}})
      .Comp("Phone_Interactions", fields)
      .Child(ButtonNode("Tab_Dial", Anchors(0, 0.9, 0.5, 1), "Dial"))
      .Child(ButtonNode("Tab_Messages", Anchors(0.5, 0.9, 1, 1), "Messages"))
      .Child(DialMenu())
      .Child(MessagesMenu())
      .Child(MessageDisplayMenu())
      .Child(Panel("Menu_IncomingCall", Anchors(0, 0, 1, 0.88))
                 .Inactive()
                 .Comp("Image", Json{{"color", {0, 0, 0, 0.9}}})
                 .Child(Label("Caller", Anchors(0.05, 0.5, 0.95, 0.7), 40)))
      // The template of one message in the list; copies go under the list.
      .Child(Panel("MessagePreview", Json{{"sizeDelta", {340, 90}}})
                 .Inactive()
                 .Comp("Image", Json{{"color", {0.1, 0.1, 0.1, 1}}})
                 .Comp("Button")
                 .Child(Label("Text_Title", Anchors(0.03, 0.55, 0.97, 0.95), 24))
                 .Child(Label("Text_Body", Anchors(0.03, 0.05, 0.97, 0.55), 20)));
  return screen;
}

}  // namespace SceneBuild
