#pragma once
// The name function of an enumeration listed as an X-list of (name, value)
// entries: the member's name, its number for a value that is no member.
#include <string>

#define ENUM_NAME_CASE(name, value) \
  case Enum::name:                  \
    return #name;

#define DEFINE_ENUM_NAME(function, Type, LIST)      \
  std::string function(Type value) {                \
    using Enum = Type;                              \
    switch (value) {                                \
      LIST(ENUM_NAME_CASE)                          \
      default:                                      \
        break;                                      \
    }                                               \
    return std::to_string(static_cast<int>(value)); \
  }
