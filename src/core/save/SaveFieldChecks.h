#pragma once
// Reading enumeration fields of stored records. A stored number that names no
// member (a save from another build, or a damaged one) must not become a value
// the game indexes tables with: it is skipped with a warning.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

namespace SaveFieldChecks {

// The stored numbers that name a member of these enumerations.
bool IsActor(std::int64_t value);       // Manager::Actors
bool IsTextLineID(std::int64_t value);  // TextLineID: 0 to 203, no gaps

// "DeserializeData(WARNING)" naming the record, the field, the record's owner
// (a fact's name; may be empty) and the number.
void WarnUnknown(std::string_view record, std::string_view field, std::string_view owner,
                 std::int64_t value);

// A missing key keeps `out`; a value that is no integer is a field error (logged,
// kept); a number that names no member is warned about and kept out.
// True when `out` took the stored value.
template <class E>
bool ReadMember(const engine::Json::Value& j, std::string_view record, std::string_view field,
                std::string_view owner, bool (*isMember)(std::int64_t), E& out) {
  const engine::Json::Value* member = engine::Json::FindMember(j, field);
  if (member == nullptr) return false;
  std::int64_t value = 0;
  if (!engine::Json::ReadScalar(*member, value)) {
    engine::Json::LogFieldError(record, field, "an integer", *member);
    return false;
  }
  if (!isMember(value)) {
    WarnUnknown(record, field, owner, value);
    return false;
  }
  out = static_cast<E>(value);
  return true;
}

// A list field read entry by entry: an entry of the wrong kind is logged and
// left out, so one damaged entry does not cost the whole list. A missing key
// keeps `out`; a value that is no list is a field error (logged, kept).
template <class T>
void ReadList(const engine::Json::Value& j, std::string_view record, std::string_view field,
              std::vector<T>& out) {
  const engine::Json::Value* member = engine::Json::FindMember(j, field);
  if (member == nullptr) return;
  if (!engine::Json::IsArray(*member)) {
    engine::Json::LogFieldError(record, field, engine::Json::ExpectedKind<std::vector<T>>(), *member);
    return;
  }
  const std::size_t size = engine::Json::ArraySize(*member);
  std::vector<T> items;
  items.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    const engine::Json::Value& entry = engine::Json::ArrayAt(*member, i);
    T item{};
    if (engine::Json::Read(entry, item)) {
      items.push_back(std::move(item));
    } else {
      engine::Json::LogFieldError(record, std::string(field) + "[" + std::to_string(i) + "]",
                                  engine::Json::ExpectedKind<T>(), entry);
    }
  }
  out = std::move(items);
}

}  // namespace SaveFieldChecks
