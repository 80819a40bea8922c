#pragma once
// Records of the platform's storage requests. A request returns its record at
// once; the platform completes it later (or before returning it, when its
// storage is immediate). Callers poll isDone() once per frame. A record is
// completed once: later completions are ignored.
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Kestrune {

struct OperationError {
  enum class Kind {
    General,      // the storage could not do it
    NotFound,     // nothing is stored under that name
    NotSignedIn,  // no account, or not the account the data belongs to
    Unreadable,   // something is stored but cannot be decoded
  };
  Kind kind = Kind::General;
  std::string message;
};

class AsyncOperationBase {
 public:
  virtual ~AsyncOperationBase() = default;

  bool isDone() const { return isDone_; }
  // The error of a failed request; none on success.
  const std::optional<OperationError>& exception() const { return exception_; }

 protected:
  AsyncOperationBase() = default;
  // False (and nothing changed) when the record was already completed.
  bool Finish(std::optional<OperationError> exception) {
    if (isDone_) return false;
    exception_ = std::move(exception);
    isDone_ = true;
    return true;
  }

 private:
  bool isDone_ = false;
  std::optional<OperationError> exception_;
};

class AsyncSaveDataOperation : public AsyncOperationBase {
 public:
  void OnComplete(std::optional<OperationError> exception) { Finish(std::move(exception)); }
};

class AsyncDeleteFileOperation : public AsyncOperationBase {
 public:
  void OnComplete(std::optional<OperationError> exception) { Finish(std::move(exception)); }
};

class AsyncFileExistsOperation : public AsyncOperationBase {
 public:
  bool exists() const { return exists_; }
  void OnComplete(bool exists, std::optional<OperationError> exception) {
    // The payload is set before isDone, so a poller never sees one without the other.
    if (isDone()) return;
    exists_ = exists;
    Finish(std::move(exception));
  }

 private:
  bool exists_ = false;
};

template <class T>
class AsyncLoadDataOperation : public AsyncOperationBase {
 public:
  // None until completed, and none when nothing usable was stored.
  const std::shared_ptr<T>& data() const { return data_; }
  void OnComplete(std::shared_ptr<T> data, std::optional<OperationError> exception) {
    if (isDone()) return;
    data_ = std::move(data);
    Finish(std::move(exception));
  }

 private:
  std::shared_ptr<T> data_;
};

}  // namespace Kestrune
