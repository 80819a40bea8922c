#pragma once
// The field list of a record in the built records file: its keys, in
// declaration order, as BuiltRecordsJson writes and reads them. A field named
// here is written and read; one left out is neither. Use at namespace scope,
// next to the type or where its file is written:
//   BUILT_RECORD_FIELDS(BuiltActorProperty, name, total, defaultTotal)
#include <string_view>

#include "engine/core/JsonForEach.h"

#define BUILT_RECORD_FIELD_(Type, f) visit(std::string_view(#f), &Type::f);

#define BUILT_RECORD_FIELDS(Type, ...)                                                   \
  template <class Visit>                                                                 \
  [[maybe_unused]] inline void BuiltRecordFields(const Type*, Visit&& visit) {           \
    ENGINE_JSON_FOR_EACH(BUILT_RECORD_FIELD_, Type, __VA_ARGS__)                          \
  }                                                                                      \
  [[maybe_unused]] inline constexpr std::string_view BuiltRecordName(const Type*) { return #Type; }
