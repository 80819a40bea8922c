#pragma once
// Plain records to JSON text and back, by field name in declaration order.
//
//   struct Prefs { int volume = 80; std::string language = "en"; };
//   ENGINE_JSON_RECORD(Prefs, volume, language)      // at namespace scope, next to the type
//   std::string text = engine::Json::ToText(prefs);
//   bool ok = engine::Json::FromText(text, prefs);
//
// Reading keeps a field's current value (its default) when its key is missing,
// ignores unknown keys, and logs an error and keeps the value when the key holds
// the wrong type. Fields can be bool, integers, floats, strings, enums (as
// numbers), other records, std::vector and string-keyed maps of these, and any type with JsonRead/JsonWrite overloads found by ADL
// (see JsonMath.h for vectors and quaternions).
//
// Only this header's forward declaration of the JSON type is visible here, so
// records and the code that reads them never pull the full JSON library in.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/JsonForEach.h"

namespace engine::Json {

using Value = nlohmann::ordered_json;

// Owns a Value where only json_fwd.hpp is visible.
class Document {
 public:
  Document();
  ~Document();
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  Json::Value& value() { return *value_; }
  const Json::Value& value() const { return *value_; }

 private:
  Json::Value* value_;
};

// ---- small operations on a Value, defined in Json.cpp -------------------------------
bool IsNull(const Value& j);
bool IsObject(const Value& j);
bool IsArray(const Value& j);
// A short name of the value's kind for messages: "a number", "a text", ...
std::string KindName(const Value& j);
// What a mismatch found, for "expected X, found Y": the kind, or the value when the kind was right.
std::string FoundText(const Value& found, std::string_view expected);
// Null when the key is missing (or j is not an object).
const Value* FindMember(const Value& j, std::string_view key);
// Makes j an object if it is not one, and returns the member (created null).
Value& SetMember(Value& j, std::string_view key);
std::size_t ArraySize(const Value& j);
const Value& ArrayAt(const Value& j, std::size_t i);
void MakeArray(Value& j);
void MakeObject(Value& j);
Value& Append(Value& j);
std::vector<std::pair<std::string, const Value*>> Members(const Value& j);
// Compact text when indent < 0.
std::string Dump(const Value& j, int indent = -1);

// Scalar codecs. Read leaves `out` untouched and returns false on a value of another kind.
bool ReadScalar(const Value& j, bool& out);
bool ReadScalar(const Value& j, std::int64_t& out);
bool ReadScalar(const Value& j, std::uint64_t& out);
bool ReadScalar(const Value& j, double& out);
bool ReadScalar(const Value& j, std::string& out);
void WriteScalar(Value& j, bool v);
void WriteScalar(Value& j, std::int64_t v);
void WriteScalar(Value& j, std::uint64_t v);
void WriteScalar(Value& j, double v);
void WriteScalar(Value& j, std::string_view v);

// The record's own name for messages ("Json.FromText (Prefs.volume) ERROR: ...").
void LogFieldError(std::string_view record, std::string_view field, std::string_view expected,
                   const Value& found);

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, T, H, E, A>> : std::true_type {};

template <class T>
concept Record = requires(const Value& cj, Value& j, T& t, const T& ct) {
  from_json(cj, t);
  to_json(j, ct);
};
template <class T>
concept CustomCodec = requires(const Value& cj, Value& j, T& t, const T& ct) {
  { JsonRead(cj, t) } -> std::same_as<bool>;
  JsonWrite(j, ct);
};

template <class T> std::string ExpectedKind() {
  if constexpr (std::is_same_v<T, bool>) return "a boolean";
  else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) return "an integer";
  else if constexpr (std::is_floating_point_v<T>) return "a number";
  else if constexpr (std::is_same_v<T, std::string>) return "a text";
  else if constexpr (IsVector<T>::value) return "a list (each item " + ExpectedKind<typename T::value_type>() + ")";
  else if constexpr (IsStringMap<T>::value) return "an object (each value " + ExpectedKind<typename T::mapped_type>() + ")";
  else return "an object";
}

// Reads any supported value; false (and `out` untouched) on a mismatch.
template <class T> bool Read(const Value& j, T& out);
template <class T> void Write(Value& j, const T& v);

template <class T> bool Read(const Value& j, T& out) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return ReadScalar(j, out);
  } else if constexpr (std::is_enum_v<T>) {
    using Underlying = std::underlying_type_t<T>;
    Underlying v{};
    if (!Read(j, v)) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    std::int64_t v = 0;
    if (!ReadScalar(j, v)) return false;
    if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
      return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    std::uint64_t v = 0;
    if (!ReadScalar(j, v) || v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    double v = 0;
    if (!ReadScalar(j, v)) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!IsArray(j)) return false;
    T items;
    items.reserve(ArraySize(j));
    for (std::size_t i = 0; i < ArraySize(j); ++i) {
      typename T::value_type item{};
      if (!Read(ArrayAt(j, i), item)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  } else if constexpr (IsStringMap<T>::value) {
    if (!IsObject(j)) return false;
    T items;
    for (const auto& [key, value] : Members(j)) {
      typename T::mapped_type item{};
      if (!Read(*value, item)) return false;
      items.emplace(key, std::move(item));
    }
    out = std::move(items);
    return true;
  } else if constexpr (CustomCodec<T>) {
    return JsonRead(j, out);
  } else if constexpr (Record<T>) {
    if (!IsObject(j)) return false;
    from_json(j, out);
    return true;
  } else {
    static_assert(sizeof(T) == 0, "no JSON codec for this type");
  }
}

template <class T> void Write(Value& j, const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    WriteScalar(j, v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    WriteScalar(j, std::string_view(v));
  } else if constexpr (std::is_enum_v<T>) {
    WriteScalar(j, static_cast<std::int64_t>(v));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    WriteScalar(j, static_cast<std::int64_t>(v));
  } else if constexpr (std::is_integral_v<T>) {
    WriteScalar(j, static_cast<std::uint64_t>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    WriteScalar(j, static_cast<double>(v));
  } else if constexpr (IsVector<T>::value) {
    MakeArray(j);
    for (const auto& item : v) Write(Append(j), item);
  } else if constexpr (IsStringMap<T>::value) {
    MakeObject(j);
    if constexpr (!std::is_same_v<T, std::map<std::string, typename T::mapped_type>>) {
      // Unordered maps are written in key order, so the same record gives the same text.
      std::map<std::string, const typename T::mapped_type*> sorted;
      for (const auto& [key, item] : v) sorted.emplace(key, &item);
      for (const auto& [key, item] : sorted) Write(SetMember(j, key), *item);
    } else {
      for (const auto& [key, item] : v) Write(SetMember(j, key), item);
    }
  } else if constexpr (CustomCodec<T>) {
    JsonWrite(j, v);
  } else if constexpr (Record<T>) {
    to_json(j, v);
  } else {
    static_assert(sizeof(T) == 0, "no JSON codec for this type");
  }
}

// One field of a record: a missing key keeps the value, a wrong kind logs and keeps it.
template <class T>
void ReadField(const Value& j, std::string_view record, std::string_view field, T& out) {
  const Value* member = FindMember(j, field);
  if (member == nullptr) return;
  if (!Read(*member, out)) LogFieldError(record, field, ExpectedKind<T>(), *member);
}

template <class T> void WriteField(Value& j, std::string_view field, const T& v) {
  Write(SetMember(j, field), v);
}

// Type-erased halves of ToText/FromText, so the templates below need no complete Value.
std::string ToTextImpl(void (*write)(Value&, const void*), const void* record, int indent);
bool FromTextImpl(std::string_view text, std::string_view what, std::string_view expected,
                  bool (*read)(const Value&, void*), void* record);

// The record as JSON text (compact when indent < 0).
template <class T> std::string ToText(const T& record, int indent = 2) {
  return ToTextImpl([](Value& j, const void* r) { Write(j, *static_cast<const T*>(r)); }, &record,
                    indent);
}

// Reads text into the record. False, with an error logged and the record untouched,
// when the text is not JSON or not of the record's kind; field errors are logged and
// leave those fields as they were.
template <class T> bool FromText(std::string_view text, T& record, std::string_view what = "record") {
  return FromTextImpl(
      text, what, ExpectedKind<T>(),
      [](const Value& j, void* r) { return Read(j, *static_cast<T*>(r)); }, &record);
}

}  // namespace engine::Json

#define ENGINE_JSON_WRITE_FIELD_(R, f) ::engine::Json::WriteField(j, #f, R.f);
#define ENGINE_JSON_READ_FIELD_(R, f) ::engine::Json::ReadField(j, recordName_, #f, R.f);

// Declares the record's JSON mapping; use at namespace scope in the record's namespace.
// Inline, so the header of the record can hold it.
#define ENGINE_JSON_RECORD(Type, ...)                                                    \
  [[maybe_unused]] inline void to_json(::engine::Json::Value& j, const Type& r) {        \
    ::engine::Json::MakeObject(j);                                                       \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_WRITE_FIELD_, r, __VA_ARGS__)                       \
  }                                                                                      \
  [[maybe_unused]] inline void from_json(const ::engine::Json::Value& j, Type& r) {      \
    [[maybe_unused]] constexpr std::string_view recordName_ = #Type;                     \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_READ_FIELD_, r, __VA_ARGS__)                        \
  }
