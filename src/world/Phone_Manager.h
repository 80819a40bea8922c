#pragma once
// The phone content (contacts and messages) on the content-manager object.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "narrative/TextLineID.h"

class Phone_Manager : public engine::Component {
 public:
  // One phone contact.
  struct Contact {
    // The contact's identity line; also its identity.
    TextLineID displayPhoneName = TextLineID::None;
    TextLineID contactID = TextLineID::None;
    // The name shown after the verb; the identity line when there is none.
    TextLineID displayContactName = TextLineID::None;
    // The number line's text in the language of creation.
    std::string phoneNumber;
  };

  // The contacts the phone knows in the current level.
  std::vector<std::shared_ptr<Contact>> currentContactList;
};
