#pragma once
// Named save-data slots per account. Every request returns at once and
// completes on a later frame through its callback, on the main thread.
#include <functional>
#include <optional>
#include <string>

#include "engine/data/Bytes.h"
#include "engine/sdk/Accounts.h"

namespace Vantrel {

struct SaveDataError {
  enum class Kind {
    NotFound,     // no slot of that name
    NotSignedIn,  // the account is not (or no longer) signed in
    InvalidName,  // a slot name the service does not accept
    Storage,      // the service could not read or write
    Unavailable,  // the service set was disposed
  };
  Kind kind = Kind::Storage;
  std::string message;
};

using SaveDataCallback = std::function<void(const std::optional<SaveDataError>& error)>;
using DataExistsCallback = std::function<void(bool exists, const std::optional<SaveDataError>& error)>;
// Data is empty when there is none (with the error saying why).
using LoadDataCallback = std::function<void(const engine::Bytes& data, const std::optional<SaveDataError>& error)>;

class ISaveDataManager {
 public:
  virtual ~ISaveDataManager() = default;
  virtual void DataExistsAsync(const LocalAccountPtr& account, const std::string& name, DataExistsCallback done) = 0;
  virtual void SaveDataAsync(const LocalAccountPtr& account, const std::string& name, engine::Bytes data,
                             SaveDataCallback done) = 0;
  virtual void LoadDataAsync(const LocalAccountPtr& account, const std::string& name, LoadDataCallback done) = 0;
  // Deleting a slot that does not exist succeeds.
  virtual void DeleteDataAsync(const LocalAccountPtr& account, const std::string& name, SaveDataCallback done) = 0;
};

}  // namespace Vantrel
