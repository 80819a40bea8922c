#pragma once
// A reference to a game object or component that reads null once its target is
// destroyed. Safe to keep past the target's life (and past the runtime's).
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/objects/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.get());
  }

  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }
  void reset() {
    ptr_ = nullptr;
    token_.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  void Reset(T* target) {
    if (target && target->alive()) {
      ptr_ = target;
      token_ = target->lifeToken();
    } else {
      reset();
    }
  }

  T* ptr_ = nullptr;
  std::shared_ptr<detail::LifeToken> token_;
};

}  // namespace engine
