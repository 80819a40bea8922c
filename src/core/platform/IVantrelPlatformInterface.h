#pragma once
// What a platform on the streaming service offers beside the abstraction:
// its service set and the signed-in account (the main menu shows its name).
#include <memory>

#include "engine/sdk/Accounts.h"

namespace Vantrel {
class ZrwServices;
}

class IVantrelPlatformInterface {
 public:
  virtual ~IVantrelPlatformInterface() = default;
  virtual std::shared_ptr<Vantrel::ZrwServices> Services() const = 0;
  // None when nobody is signed in.
  virtual Vantrel::LocalAccountPtr PrimaryAccount() const = 0;
};
