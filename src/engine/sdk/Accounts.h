#pragma once
// Accounts of the streaming service: the local account manager with its
// sign-in prompt, account events and primary account.
#include <memory>
#include <string>

#include "engine/sdk/Event.h"

namespace Vantrel {

class ILocalAccount {
 public:
  virtual ~ILocalAccount() = default;
  virtual const std::string& Id() const = 0;
  virtual const std::string& DisplayName() const = 0;
};

// Accounts are shared: a handle stays readable after the account has left.
using LocalAccountPtr = std::shared_ptr<const ILocalAccount>;

enum class SignInPromptOptions { Default };

class ILocalAccountManager {
 public:
  virtual ~ILocalAccountManager() = default;
  virtual Event<const LocalAccountPtr&>& AccountAdded() = 0;
  virtual Event<const LocalAccountPtr&>& AccountLeft() = 0;
  // The first signed-in account; none when nobody is signed in.
  virtual LocalAccountPtr PrimaryAccount() const = 0;
  // Opens the service's sign-in overlay (on a later frame).
  virtual void PromptSignIn(SignInPromptOptions options = SignInPromptOptions::Default) = 0;
};

}  // namespace Vantrel
