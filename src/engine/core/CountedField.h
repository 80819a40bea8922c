#pragma once
// A public field whose every write ticks a count shared by a family of such
// fields. A reader that keeps what it read of many of them (the physics world
// of its colliders' shapes) compares the one count instead of every field.
#include <cstdint>
#include <type_traits>

namespace engine {

template <class T, std::uint64_t& Count>
class CountedField {
 public:
  using value_type = T;

  CountedField() = default;
  CountedField(const T& value) : value_(value) {}  // NOLINT: reads and writes as a plain T
  CountedField(const CountedField& other) : value_(other.value_) {}
  CountedField& operator=(const T& value) {
    value_ = value;
    ++Count;
    return *this;
  }
  CountedField& operator=(T&& value) {
    value_ = static_cast<T&&>(value);
    ++Count;
    return *this;
  }
  CountedField& operator=(const CountedField& other) { return *this = other.value_; }

  operator const T&() const { return value_; }  // NOLINT
  const T& get() const { return value_; }
  // For a pointer held in the field: reaches through it, as the plain pointer would.
  const T& operator->() const { return value_; }
  bool operator!() const { return !value_; }
  explicit operator bool() const
    requires(!std::is_same_v<T, bool>)
  {
    return static_cast<bool>(value_);
  }
  friend bool operator==(const CountedField& a, const T& b) { return a.value_ == b; }
  friend bool operator==(const CountedField& a, const CountedField& b) { return a.value_ == b.value_; }

 private:
  T value_{};
};

template <class F>
struct IsCountedField : std::false_type {};
template <class T, std::uint64_t& Count>
struct IsCountedField<CountedField<T, Count>> : std::true_type {};

}  // namespace engine
