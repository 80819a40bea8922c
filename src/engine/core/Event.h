#pragma once
// A multicast event: handlers run in the order they subscribed; a handler may
// subscribe or unsubscribe others (or itself) while the event is raised, which
// takes effect from the next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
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
    for (const auto& entry : *handlers_) {
      if (entry.first != token) next->push_back(entry);
    }
    handlers_ = std::move(next);
  }
  void Clear() { handlers_ = std::make_shared<List>(); }
  bool HasSubscribers() const { return !handlers_->empty(); }

  void Raise(Args... args) const {
    if (handlers_->empty()) return;
    // The list is replaced, never changed, so this snapshot stays whole.
    auto snapshot = handlers_;
    for (const auto& entry : *snapshot) entry.second(args...);
  }

 private:
  using List = std::vector<std::pair<Token, Handler>>;
  std::shared_ptr<const List> handlers_ = std::make_shared<List>();
  Token lastToken_ = 0;
};

}  // namespace engine
