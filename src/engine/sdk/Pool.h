#pragma once
// The platform-services library's object pool: a factory makes items on
// demand, Get hands out one that is not out, Return makes it available again.
// Items are scene objects and are never destroyed by the pool; one destroyed
// by its scene is forgotten instead of handed out.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"

namespace Vantrel::Pooling {

class IPool {
 public:
  virtual ~IPool() = default;
};

// What a pooled item carries: the pool it belongs to.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void SetOwner(IPool* owner) = 0;
  virtual IPool* Owner() const = 0;
};

template <class T>
  requires std::is_base_of_v<IPoolable, T>
class Pool : public IPool {
 public:
  using Factory = std::function<T*()>;

  Pool(Factory factory, int initialCapacity) : factory_(std::move(factory)) {
    for (int i = 0; i < initialCapacity; ++i) Make(false);
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // A free item, or a new one from the factory; null when the factory gives none.
  T* Get() {
    std::erase_if(items_, [](const Item& item) { return !item.object; });
    for (Item& item : items_) {
      if (item.out) continue;
      item.out = true;
      return item.object.get();
    }
    return Make(true);
  }

  // An item of this pool that is out becomes free; anything else is ignored.
  void Return(T* object) {
    for (Item& item : items_) {
      if (item.object.get() == object && object) {
        item.out = false;
        return;
      }
    }
  }

  std::size_t Count() const { return items_.size(); }

 private:
  struct Item {
    engine::Ref<T> object;
    bool out = false;
  };

  T* Make(bool out) {
    T* object = factory_ ? factory_() : nullptr;
    if (!object) return nullptr;
    object->SetOwner(this);
    items_.push_back({object, out});
    return object;
  }

  Factory factory_;
  std::vector<Item> items_;
};

}  // namespace Vantrel::Pooling
