/*
 * Holds the code behind the JSON record templates that needs the complete nlohmann type. Reading
 * parses text in FromTextImpl, hands the root value to the caller's type-erased reader, and that
 * reader comes back here for scalars, members and array items. Writing runs the other way: the
 * caller's writer fills a Value that Dump turns into text. Field mismatches are logged with the
 * document name kept per thread while a read runs.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::Json {

Document::Document() : value_(new Value()) {}
Document::~Document() { delete value_; }
// The source is left holding null, so only one of the two destructors frees the Value.
Document::Document(Document&& o) noexcept : value_(o.value_) { o.value_ = nullptr; }
Document& Document::operator=(Document&& o) noexcept {
  // The old Value moves into the source and is freed with it.
  std::swap(value_, o.value_);
  return *this;
}

bool IsNull(const Value& j) { return j.is_null(); }
bool IsObject(const Value& j) { return j.is_object(); }
bool IsArray(const Value& j) { return j.is_array(); }

std::string KindName(const Value& j) {
  switch (j.type()) {
    case Value::value_t::null: return "null";
    case Value::value_t::object: return "an object";
    case Value::value_t::array: return "a list";
    case Value::value_t::string: return "a text";
    case Value::value_t::boolean: return "a boolean";
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned: return "an integer";
    case Value::value_t::number_float: return "a number";
    default: return "an unknown value";
  }
}

std::string FoundText(const Value& found, std::string_view expected) {
  // Same kind but unusable (an integer out of range): show the value itself.
  std::string what = KindName(found);
  // Example: 300 read into an 8-bit integer gives "an integer" on both sides, so the message shows
  // 300 instead of repeating the kind.
  if (what == expected) {
    what = Dump(found);
    if (what.size() > 40) what = what.substr(0, 40) + "...";
  }
  return what;
}

const Value* FindMember(const Value& j, std::string_view key) {
  if (!j.is_object()) return nullptr;
  // The pointer leads into j itself, so it lasts only while j lives and is not changed.
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

Value& SetMember(Value& j, std::string_view key) {
  if (!j.is_object()) j = Value::object();
  // Members of an ordered object sit in one growing array, so adding another key can invalidate a
  // reference returned earlier. Fill each member before asking for the next.
  return j[std::string(key)];
}

std::size_t ArraySize(const Value& j) { return j.is_array() ? j.size() : 0; }
// Does no bounds check: the caller keeps i below ArraySize(j).
const Value& ArrayAt(const Value& j, std::size_t i) { return j[i]; }
void MakeArray(Value& j) { j = Value::array(); }
void MakeObject(Value& j) {
  if (!j.is_object()) j = Value::object();
}
Value& Append(Value& j) {
  if (!j.is_array()) j = Value::array();
  // The new item starts as null and the caller writes into it; the returned reference holds until
  // the next append.
  j.push_back(nullptr);
  return j.back();
}

std::vector<std::pair<std::string, const Value*>> Members(const Value& j) {
  std::vector<std::pair<std::string, const Value*>> out;
  if (!j.is_object()) return out;
  out.reserve(j.size());
  for (auto it = j.begin(); it != j.end(); ++it) out.emplace_back(it.key(), &it.value());
  return out;
}

std::string Dump(const Value& j, int indent) {
  // Bytes that are not valid UTF-8 become replacement characters; the library's default handler
  // would throw on them.
  return j.dump(indent, ' ', false, Value::error_handler_t::replace);
}

bool ReadScalar(const Value& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool ReadScalar(const Value& j, std::int64_t& out) {
  if (j.is_number_integer()) {  // includes unsigned
    // An unsigned value above INT64_MAX would turn negative in the conversion below.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return false;
    out = j.get<std::int64_t>();
    return true;
  }
  // 3.0 is still an integer to a person writing content; 3.5 is not.
  if (j.is_number_float()) {
    // The upper bound is strict because 2^63 itself does not fit, while -2^63 does. Then 3.0
    // survives the round trip through an integer, but 3.5 comes back as 3.0 and is refused.
    double d = j.get<double>();
    // Outside the range (or not a number) the cast itself would be undefined.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return false;
    if (d != static_cast<double>(static_cast<std::int64_t>(d))) return false;
    out = static_cast<std::int64_t>(d);
    return true;
  }
  return false;
}

bool ReadScalar(const Value& j, std::uint64_t& out) {
  if (j.is_number_unsigned()) {
    out = j.get<std::uint64_t>();
    return true;
  }
  // Handles signed integers and whole floats: 3.0 gives 3, -1 is refused, and a float of 2^63 or
  // more is refused by the signed reader.
  std::int64_t v = 0;
  if (!ReadScalar(j, v) || v < 0) return false;
  out = static_cast<std::uint64_t>(v);
  return true;
}

bool ReadScalar(const Value& j, double& out) {
  // Integers are accepted too, so 1 can fill a floating-point field.
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}

bool ReadScalar(const Value& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

void WriteScalar(Value& j, bool v) { j = v; }
void WriteScalar(Value& j, std::int64_t v) { j = v; }
void WriteScalar(Value& j, std::uint64_t v) { j = v; }
void WriteScalar(Value& j, double v) { j = v; }
void WriteScalar(Value& j, std::string_view v) { j = std::string(v); }

namespace {
// The text FromText is reading (a file's path, mostly), for field messages.
thread_local std::string_view currentDocument;
}  // namespace

void LogFieldError(std::string_view record, std::string_view field, std::string_view expected,
                   const Value& found) {
  std::string subject(record);
  if (!field.empty()) subject += "." + std::string(field);
  // The default subject of FromText names no file.
  const bool named = !currentDocument.empty() && currentDocument != "record";
  Debug::LogError("Json.FromText (" + subject + ") ERROR: expected " + std::string(expected) + ", found " +
                  FoundText(found, expected) + (named ? " in " + std::string(currentDocument) : std::string()));
}

std::string ToTextImpl(void (*write)(Value&, const void*), const void* record, int indent) {
  Value j;
  write(j, record);
  return Dump(j, indent);
}

bool FromTextImpl(std::string_view text, std::string_view what, std::string_view expected,
                  bool (*read)(const Value&, void*), void* record) {
  Value j;
  try {
    j = Value::parse(text);
  } catch (const Value::exception& e) {
    Debug::LogError("Json.FromText (" + std::string(what) + ") ERROR: " + e.what());
    return false;
  }
  // A reader may itself call FromText on other text. Putting the outer name back afterwards keeps
  // later field messages pointing at the right document.
  const std::string_view outer = currentDocument;
  currentDocument = what;
  const bool read_ok = read(j, record);
  currentDocument = outer;
  // Only a mismatch of the whole value gets here; a record's bad fields are logged one by one and
  // still count as a successful read.
  if (!read_ok) {
    Debug::LogError("Json.FromText (" + std::string(what) + ") ERROR: expected " +
                    std::string(expected) + ", found " + KindName(j));
    return false;
  }
  return true;
}

}  // namespace engine::Json
