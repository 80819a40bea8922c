/*
 * Fills the contact list and the message lists of both phones, and finds a contact by its name
 * line. BuildTextMessages makes the contacts first, because each message takes a shared pointer to
 * its sender. Names, dates and message texts are kept as line ids, so a language change needs no
 * rebuild, only a redraw of the screen. The phone number is the one text resolved while building.
 */
#include "world/Phone_Manager.h"

#include "core/platform/AvailableLanguages.h"
#include "narrative/DialogLine.h"
#include "narrative/ToolsDialog.h"
#include "world/Phone_Interactions.h"

std::shared_ptr<Phone_Manager::Contact> Phone_Manager::CreateContact(TextLineID contactLineID,
                                                                     TextLineID displayContactLineID,
                                                                     TextLineID phoneNumberID,
                                                                     ContactList& selectedContactList) {
  auto contact = std::make_shared<Contact>();
  contact->contactID = contactLineID;
  contact->displayPhoneName = contactLineID;
  // Without a display line the name line stands in: an id of None here gives displayContactName
  // the value of contactLineID.
  contact->displayContactName = displayContactLineID == TextLineID::None ? contactLineID : displayContactLineID;
  // The build runs in English: the number is the digits and dashes a typed
  // number can equal.
  if (auto line = ToolsDialog::GetTextLineFromID(phoneNumberID))
    contact->phoneNumber = line->GetActiveLanguageLine(AvailableLanguages::English, true);
  // A contact whose number line was not found is appended too, with an empty phoneNumber. The list
  // and the caller share the one record.
  selectedContactList.push_back(contact);
  return contact;
}

std::shared_ptr<Phone_Manager::TextMessage> Phone_Manager::CreateTextMessage(const std::shared_ptr<Contact>& sender,
                                                                             TextLineID messageDateID,
                                                                             TextLineID messageID,
                                                                             TextMessageList& selectedTextMessageList) {
  // isRead is not set here, so a new message starts with the default, true.
  auto message = std::make_shared<TextMessage>();
  message->messageID = messageID;
  message->message = messageID;
  // The sender is shared, not copied: a later change to the contact shows in each message that
  // points to it.
  message->sender = sender;
  message->date = messageDateID;
  selectedTextMessageList.push_back(message);
  return message;
}

void Phone_Manager::BuildTextMessages() {
  using T = TextLineID;
  // Emptying the list first keeps a second build from doubling the contacts. Messages of an
  // earlier build still hold their senders until the phones are replaced below.
  currentContactList.clear();
  auto wife = CreateContact(T::contactCopWife, T::contactCopWifeDisplay, T::contactCopWife_Number, currentContactList);
  CreateContact(T::contactEmergency, T::contactEmergencyDisplay, T::contactEmergency_Number, currentContactList);
  auto friendContact =
      CreateContact(T::contactCopFriend, T::contactCopFriendDisplay, T::contactCopFriend_Number, currentContactList);
  auto player = CreateContact(T::contactPlayer, T::contactPlayerDisplay, T::contactPlayer_Number, currentContactList);

  // The fresh Phone drops the old messages. The reference then names the member's own list, so the
  // calls below append to copPhone, and their order is the list order: copFriend00 lands at index
  // 2.
  copPhone = Phone{};
  TextMessageList& cop = copPhone.textMessageList;
  CreateTextMessage(wife, T::nadia00_Date, T::nadia00, cop);
  CreateTextMessage(wife, T::nadia01_Date, T::nadia01, cop);
  CreateTextMessage(friendContact, T::copFriend00_Date, T::copFriend00, cop);
  CreateTextMessage(wife, T::nadia02_Date, T::nadia02, cop);
  CreateTextMessage(friendContact, T::copFriend01_Date, T::copFriend01, cop);
  CreateTextMessage(wife, T::nadia03_Date, T::nadia03, cop);
  CreateTextMessage(wife, T::nadia04_Date, T::nadia04, cop);
  CreateTextMessage(friendContact, T::copFriend02_Date, T::copFriend02, cop);

  wifePhone = Phone{};
  TextMessageList& mine = wifePhone.textMessageList;
  CreateTextMessage(player, T::player00_Date, T::player00, mine);
  CreateTextMessage(player, T::player01_Date, T::player01, mine);
  CreateTextMessage(player, T::player03_Date, T::player03, mine);
  CreateTextMessage(player, T::player04_Date, T::player04, mine);
}

// Searches in list order and returns the first match, skipping null entries.
std::shared_ptr<Phone_Manager::Contact> Phone_Manager::FindContact(TextLineID contactID) const {
  for (const auto& contact : currentContactList)
    if (contact && contact->contactID == contactID) return contact;
  return nullptr;
}

// Changes no stored record; it only has the given screen redraw the open message and then the
// previews.
void Phone_Manager::UpdateSelectedPhoneAllTextMessagesLanguages(Phone_Interactions& selectedPhoneInteractions) {
  selectedPhoneInteractions.UpdateCurrentOpenMessageDisplay();
  selectedPhoneInteractions.RefreshMessagePreviews();
}
