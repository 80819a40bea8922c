#include "content_import/BuiltRecordsJson.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "content_import/BuiltContent.h"
#include "core/save/SaveJson.h"
#include "engine/core/Log.h"

namespace {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class M> struct MemberOf;
template <class T, class F> struct MemberOf<F T::*> {
  using type = F;
};

template <class T>
concept BuiltRecord = requires(const T* record) { BuiltRecordName(record); };

// ---- writing --------------------------------------------------------------------------

// The text written before each field of a record type: the brace or the
// comma, then the quoted key and its colon, made once per type.
template <class T>
const std::vector<std::string>& KeyPrefixes() {
  static const std::vector<std::string> prefixes = [] {
    std::vector<std::string> list;
    BuiltRecordFields(static_cast<const T*>(nullptr), [&](std::string_view name, auto) {
      list.push_back((list.empty() ? "{\"" : ",\"") + std::string(name) + "\":");
    });
    return list;
  }();
  return prefixes;
}

// The values most fields hold: an empty text (the languages without a
// translation), false, true, zero.
enum class Usual { EmptyText, False, True, Zero };

// The same prefixes with a usual value after each, so that such a field is
// one piece of text.
template <class T, Usual value>
const std::vector<std::string>& KeyPrefixesWith() {
  static const std::vector<std::string> forms = [] {
    static constexpr std::string_view kText[] = {"\"\"", "false", "true", "0"};
    std::vector<std::string> list = KeyPrefixes<T>();
    for (std::string& prefix : list) prefix += kText[static_cast<int>(value)];
    return list;
  }();
  return forms;
}

// Text that goes between the quotes as it is: printable ASCII without a quote
// or a backslash (most texts here, and every empty one).
bool IsPlain(std::string_view text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') return false;
  }
  return true;
}

// The structure is known from the field lists, so braces, commas and keys are
// written here; the values are written by the save game's writer, which adds
// nothing around a value written outside any object or list. Plain texts,
// whole numbers and booleans are written here the same way, without the
// writer's calls.
template <class T>
void Put(std::string& out, SaveJsonWriter& values, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.append(value ? "true" : "false", value ? 4 : 5);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!IsPlain(value)) {
      values.String(value);
    } else if (value.empty()) {
      out.append("\"\"", 2);
    } else {
      out += '"';
      out += value;
      out += '"';
    }
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    static_assert(sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>, "unsigned 64-bit fields do not fit");
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(value)).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
  } else if constexpr (std::is_floating_point_v<T>) {
    values.Number(static_cast<double>(value));
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    bool first = true;
    for (const auto& item : value) {
      if (!first) out += ',';
      first = false;
      Put(out, values, static_cast<const typename T::value_type&>(item));
    }
    out += ']';
  } else if constexpr (IsShared<T>::value) {
    if (value) Put(out, values, *value);
    else values.Null();
  } else if constexpr (BuiltRecord<T>) {
    const std::vector<std::string>& prefixes = KeyPrefixes<T>();
    std::size_t field = 0;
    BuiltRecordFields(static_cast<const T*>(nullptr), [&](std::string_view, auto member) {
      const auto& item = value.*member;
      using F = std::remove_cvref_t<decltype(item)>;
      if constexpr (std::is_same_v<F, std::string>) {
        if (item.empty()) {
          out += KeyPrefixesWith<T, Usual::EmptyText>()[field++];
          return;
        }
      } else if constexpr (std::is_same_v<F, bool>) {
        out += (item ? KeyPrefixesWith<T, Usual::True>() : KeyPrefixesWith<T, Usual::False>())[field++];
        return;
      } else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>) {
        if (item == F{}) {
          out += KeyPrefixesWith<T, Usual::Zero>()[field++];
          return;
        }
      }
      out += prefixes[field++];
      Put(out, values, item);
    });
    out += prefixes.empty() ? "{}" : "}";
  } else {
    static_assert(sizeof(T) == 0, "no built-record codec for this type: give it BUILT_RECORD_FIELDS");
  }
}

// ---- reading --------------------------------------------------------------------------

class Reader {
 public:
  Reader(std::string_view text, std::string_view what) : json(text), what_(what) {}

  void FieldError(const SaveJsonPlace& place, const std::string& detail) const {
    engine::Debug::LogError("BuiltContent.Read (" + std::string(what_) + ") ERROR: " + place.Text() + ": " + detail +
                            "; kept its value");
  }
  // The next value is of another kind than the field takes: logged and skipped.
  void WrongKind(const SaveJsonPlace& place, std::string_view expected) {
    if (json.failed()) return;
    const SaveJsonReader::Kind found = json.Next();
    // Broken text: the skip fails the whole read.
    if (found != SaveJsonReader::Kind::Invalid)
      FieldError(place, "expected " + std::string(expected) + ", found " + std::string(SaveJsonReader::KindName(found)));
    json.Skip();
  }

  SaveJsonReader json;

 private:
  std::string_view what_;
};

template <class T>
bool Take(Reader& in, const SaveJsonPlace& place, T& out);

// One field of a record type, found by its key.
template <class T>
struct Field {
  explicit Field(std::string_view fieldName) : name(fieldName) {}
  virtual ~Field() = default;
  virtual void Read(Reader& in, T& record) const = 0;
  std::string_view name;
};

template <class T, class F>
struct MemberField final : Field<T> {
  MemberField(std::string_view fieldName, F T::*field) : Field<T>(fieldName), member(field) {}
  void Read(Reader& in, T& record) const override {
    Take(in, SaveJsonPlace{BuiltRecordName(static_cast<const T*>(nullptr)), this->name}, record.*member);
  }
  F T::*member;
};

template <class T>
const std::vector<std::unique_ptr<Field<T>>>& FieldsOf() {
  static const std::vector<std::unique_ptr<Field<T>>> fields = [] {
    std::vector<std::unique_ptr<Field<T>>> list;
    BuiltRecordFields(static_cast<const T*>(nullptr), [&](std::string_view name, auto member) {
      using F = typename MemberOf<decltype(member)>::type;
      list.push_back(std::make_unique<MemberField<T, F>>(name, member));
    });
    return list;
  }();
  return fields;
}

template <class T>
void ReadRecord(Reader& in, T& record) {
  const auto& fields = FieldsOf<T>();
  // The file lists the fields in order: the next key is almost always the next field.
  std::size_t next = 0;
  in.json.Members([&](std::string_view key) {
    std::size_t at = next;
    if (at >= fields.size() || fields[at]->name != key) {
      at = 0;
      while (at < fields.size() && fields[at]->name != key) ++at;
    }
    // An unknown key is left unread, which skips it.
    if (at == fields.size()) return;
    fields[at]->Read(in, record);
    next = at + 1;
  });
}

template <class T>
bool TakeInteger(Reader& in, const SaveJsonPlace& place, T& out) {
  using Range = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
  std::int64_t value = 0;
  if (!in.json.ReadInt(value)) {
    in.WrongKind(place, "an integer");
    return false;
  }
  bool inRange = value >= 0 && static_cast<std::uint64_t>(value) <= std::numeric_limits<Range>::max();
  if constexpr (std::is_signed_v<Range>)
    inRange = value >= std::numeric_limits<Range>::min() && value <= std::numeric_limits<Range>::max();
  if (!inRange) {
    in.FieldError(place, std::to_string(value) + " is out of range");
    return false;
  }
  out = static_cast<T>(value);
  return true;
}

template <class T>
bool Take(Reader& in, const SaveJsonPlace& place, T& out) {
  SaveJsonReader& json = in.json;
  if constexpr (std::is_same_v<T, bool>) {
    if (json.ReadBool(out)) return true;
    in.WrongKind(place, "a boolean");
    return false;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (json.ReadString(out)) return true;
    in.WrongKind(place, "a text");
    return false;
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    return TakeInteger(in, place, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    double value = 0.0;
    if (!json.ReadNumber(value)) {
      in.WrongKind(place, "a number");
      return false;
    }
    if (value < std::numeric_limits<T>::lowest() || value > std::numeric_limits<T>::max()) {
      char text[32];
      const auto end = std::to_chars(text, text + sizeof text, value).ptr;
      in.FieldError(place, std::string(text, end) + " is out of range");
      return false;
    }
    out = static_cast<T>(value);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (json.Next() != SaveJsonReader::Kind::Array) {
      in.WrongKind(place, "a list");
      return false;
    }
    T items;
    bool whole = true;
    json.Elements([&](std::size_t index) {
      SaveJsonPlace entry = place;
      entry.index = static_cast<std::ptrdiff_t>(index);
      typename T::value_type item{};
      if (Take(in, entry, item)) items.push_back(std::move(item));
      else whole = false;
    });
    if (json.failed() || !whole) return false;
    out = std::move(items);
    return true;
  } else if constexpr (IsShared<T>::value) {
    if (json.Next() == SaveJsonReader::Kind::Null) {
      json.Skip();
      out.reset();
      return true;
    }
    auto record = std::make_shared<typename T::element_type>();
    if (!Take(in, place, *record)) return false;
    out = std::move(record);
    return true;
  } else if constexpr (BuiltRecord<T>) {
    if (json.Next() != SaveJsonReader::Kind::Object) {
      in.WrongKind(place, "an object");
      return false;
    }
    ReadRecord(in, out);
    return !json.failed();
  } else {
    static_assert(sizeof(T) == 0, "no built-record codec for this type: give it BUILT_RECORD_FIELDS");
  }
}

}  // namespace

namespace BuiltRecordsJson {

std::string ToText(const BuiltContent& content) {
  // Room for a text as long as the last one, so that the text is not copied
  // as it grows.
  thread_local std::size_t lastSize = 0;
  std::string text;
  text.reserve(lastSize + lastSize / 8);
  SaveJsonWriter values(text);
  Put(text, values, content);
  text += '\n';
  lastSize = text.size();
  return text;
}

bool FromText(std::string_view text, BuiltContent& content, std::string_view what) {
  Reader in(text, what);
  if (in.json.Next() != SaveJsonReader::Kind::Object) {
    engine::Debug::LogError("BuiltContent.Read (" + std::string(what) + ") ERROR: the built records are not a JSON object");
    return false;
  }
  // Read over a copy, so that broken text leaves the records as they were.
  BuiltContent read = content;
  ReadRecord(in, read);
  if (!in.json.failed() && !in.json.AtEnd()) in.json.Fail("text after the records");
  if (in.json.failed()) {
    engine::Debug::LogError("BuiltContent.Read (" + std::string(what) + ") ERROR: not valid JSON: " + in.json.error());
    return false;
  }
  content = std::move(read);
  return true;
}

}  // namespace BuiltRecordsJson
