#pragma once
// What the two phones hold: the contacts a typed number can reach and the
// text messages of the wife's and the officer's phone. Built once by the
// content build and loaded with the content object; nothing of it is reset
// at a loop restart or saved (a deleted message stays deleted for the run).
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "narrative/TextLineID.h"

class Phone_Interactions;

class Phone_Manager : public engine::Component {
 public:
  struct Contact {
    // The contact's name line; also its identity.
    TextLineID contactID = TextLineID::None;
    // The name shown as sender and in logs; the same line as contactID.
    TextLineID displayPhoneName = TextLineID::None;
    // The name the contact list shows; the name line when there is no display line.
    TextLineID displayContactName = TextLineID::None;
    // The number line's text in the language of the build.
    std::string phoneNumber;
  };
  using ContactList = std::vector<std::shared_ptr<Contact>>;

  struct TextMessage {
    // Also the message's text line; its member name names the preview object.
    TextLineID messageID = TextLineID::None;
    std::shared_ptr<Contact> sender;
    TextLineID date = TextLineID::None;
    TextLineID message = TextLineID::None;
    bool isRead = true;
  };
  using TextMessageList = std::vector<std::shared_ptr<TextMessage>>;

  struct Phone {
    TextMessageList textMessageList;
  };

  Phone wifePhone;
  Phone copPhone;
  ContactList currentContactList;
  engine::Ref<Phone_Interactions> activePlayerPhone;

  // Replaces the contacts and makes both message lists anew from the line table.
  void BuildTextMessages();
  // The contact whose name line is that id; none when no contact has it.
  std::shared_ptr<Contact> FindContact(TextLineID contactID) const;
  bool IsShowing() const { return static_cast<bool>(activePlayerPhone); }
  // After a language change: the screen's open message and every preview in the new language.
  static void UpdateSelectedPhoneAllTextMessagesLanguages(Phone_Interactions& selectedPhoneInteractions);

  // Fills a contact from its lines and appends it to the list.
  static std::shared_ptr<Contact> CreateContact(TextLineID contactLineID, TextLineID displayContactLineID,
                                                TextLineID phoneNumberID, ContactList& selectedContactList);
  static std::shared_ptr<TextMessage> CreateTextMessage(const std::shared_ptr<Contact>& sender,
                                                        TextLineID messageDateID, TextLineID messageID,
                                                        TextMessageList& selectedTextMessageList);
};
