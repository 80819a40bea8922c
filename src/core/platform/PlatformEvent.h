#pragma once
// An event of the platform layer. Handlers run in the order they subscribed.
// Subscribing and unsubscribing replace the handler list instead of changing
// it, so a raise that is under way keeps the list it started with.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class PlatformEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Subscribe(Handler handler) {
    auto next = std::make_shared<List>(*handlers_);
    next->push_back({++lastToken_, std::move(handler)});
    handlers_ = std::move(next);
    return lastToken_;
  }
  void Unsubscribe(Token token) {
    auto next = std::make_shared<List>();
    for (const auto& entry : *handlers_)
      if (entry.first != token) next->push_back(entry);
    handlers_ = std::move(next);
  }
  bool HasSubscribers() const { return !handlers_->empty(); }

  void Raise(Args... args) const {
    if (handlers_->empty()) return;
    auto snapshot = handlers_;
    for (const auto& entry : *snapshot) entry.second(args...);
  }

 private:
  using List = std::vector<std::pair<Token, Handler>>;
  std::shared_ptr<const List> handlers_ = std::make_shared<List>();
  Token lastToken_ = 0;
};
