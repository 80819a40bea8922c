#pragma once
// The JSON text of stored records, read and written straight from and into the
// records. A late save game is well over 100 KB of text and is stored at every
// loop restart, grant and sting, so this skips building a document tree.
//
// Reading follows the stored-record rules: a missing key keeps the record's
// value, an unknown key is skipped whatever it holds, a value of the wrong kind
// is logged and skipped (the field keeps its value), and text that is not JSON
// fails the whole read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class SaveJsonWriter {
 public:
  explicit SaveJsonWriter(std::string& out) : out_(out) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // Keys are the records' field names, written as they are.
  void Key(std::string_view key);
  void Bool(bool value);
  void Int(std::int64_t value);
  // Written so that reading gives back the same double (and so the same float).
  void Number(double value);
  // Text that is not UTF-8 is written with U+FFFD in place of the bad bytes.
  void String(std::string_view value);
  void Null();

 private:
  void BeforeValue();
  void AppendString(std::string_view value);

  std::string& out_;
  std::vector<bool> needsComma_;
  bool afterKey_ = false;
};

// Where a value sits, for messages; made into text only when one is logged.
struct SaveJsonPlace {
  std::string_view record;
  std::string_view field;
  std::ptrdiff_t index = -1;  // within a list; -1: the field itself

  std::string Text() const;
};

class SaveJsonReader {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object, Invalid };

  explicit SaveJsonReader(std::string_view text);

  // The kind of the next value (whitespace skipped); Invalid at the end or on bad text.
  Kind Next();
  // Each read leaves the value unread and gives false when it is of another kind.
  bool ReadBool(bool& out);
  // Integers, and numbers with no fraction (3.0); false outside the int64 range.
  bool ReadInt(std::int64_t& out);
  bool ReadNumber(double& out);
  bool ReadString(std::string& out);
  void Skip();

  // Calls onMember(key) for each member of the next value, which must be an
  // object; onMember reads or skips the value (an unread value is skipped).
  template <class OnMember>
  void Members(OnMember&& onMember);
  // Calls onElement(index) for each element of the next value, which must be a list.
  template <class OnElement>
  void Elements(OnElement&& onElement);

  // Only whitespace is left.
  bool AtEnd();
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  void Fail(std::string_view why);

  // "expected <kind the field takes>, found <kind of the next value>"; the value is skipped.
  void WrongKind(const SaveJsonPlace& place, std::string_view expected);

  static std::string_view KindName(Kind kind);

 private:
  void SkipSpace();
  bool Consume(char c);
  bool Expect(char c);
  bool ScanNumber(std::string_view& number, bool& integral);
  bool ReadKey(std::string_view& key, std::string& buffer);
  bool ReadEscapedString(std::string& out);

  std::string_view text_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::string error_;
  int depth_ = 0;
};

template <class OnMember>
void SaveJsonReader::Members(OnMember&& onMember) {
  if (!Expect('{')) return;
  if (++depth_ > 64) return Fail("records nested too deeply");
  if (!Consume('}')) {
    std::string keyBuffer;
    do {
      std::string_view key;
      if (!ReadKey(key, keyBuffer) || !Expect(':')) return;
      SkipSpace();
      const std::size_t before = pos_;
      onMember(key);
      if (failed_) return;
      if (pos_ == before) Skip();
    } while (Consume(','));
    if (!Expect('}')) return;
  }
  --depth_;
}

template <class OnElement>
void SaveJsonReader::Elements(OnElement&& onElement) {
  if (!Expect('[')) return;
  if (++depth_ > 64) return Fail("lists nested too deeply");
  if (!Consume(']')) {
    std::size_t index = 0;
    do {
      SkipSpace();
      const std::size_t before = pos_;
      onElement(index++);
      if (failed_) return;
      if (pos_ == before) Skip();
    } while (Consume(','));
    if (!Expect(']')) return;
  }
  --depth_;
}

// Field writers and readers, with the rules above.
namespace SaveJson {

inline void Write(SaveJsonWriter& w, std::string_view key, bool value) {
  w.Key(key);
  w.Bool(value);
}
inline void Write(SaveJsonWriter& w, std::string_view key, int value) {
  w.Key(key);
  w.Int(value);
}
inline void Write(SaveJsonWriter& w, std::string_view key, float value) {
  w.Key(key);
  w.Number(value);
}
inline void Write(SaveJsonWriter& w, std::string_view key, std::string_view value) {
  w.Key(key);
  w.String(value);
}
template <class E>
  requires std::is_enum_v<E>
void Write(SaveJsonWriter& w, std::string_view key, E value) {
  w.Key(key);
  w.Int(static_cast<std::int64_t>(value));
}
// A list: writeEntry(writer, item) writes one entry.
template <class T, class WriteEntry>
void WriteList(SaveJsonWriter& w, std::string_view key, const std::vector<T>& items, WriteEntry&& writeEntry) {
  w.Key(key);
  w.BeginArray();
  for (const T& item : items) writeEntry(w, item);
  w.EndArray();
}

// The next value must be an object (else a field error, and false); calls
// onMember(key) for its members.
template <class OnMember>
bool ReadObject(SaveJsonReader& r, const SaveJsonPlace& place, OnMember&& onMember) {
  if (r.Next() != SaveJsonReader::Kind::Object) {
    r.WrongKind(place, "an object");
    return false;
  }
  r.Members(onMember);
  return !r.failed();
}

// True when `out` took the stored value; otherwise it was logged and skipped.
bool Read(SaveJsonReader& r, const SaveJsonPlace& place, bool& out);
bool Read(SaveJsonReader& r, const SaveJsonPlace& place, int& out);
bool Read(SaveJsonReader& r, const SaveJsonPlace& place, std::int64_t& out);
bool Read(SaveJsonReader& r, const SaveJsonPlace& place, float& out);
bool Read(SaveJsonReader& r, const SaveJsonPlace& place, std::string& out);

// An enumeration stored as its number: a number that names no member is
// skipped with a "DeserializeData(WARNING)" naming the place, the record's
// owner (may be empty) and the number. True when `out` took the stored value.
bool ReadEnumNumber(SaveJsonReader& r, const SaveJsonPlace& place, std::string_view owner,
                    bool (*isMember)(std::int64_t), std::int64_t& out);
template <class E>
bool ReadEnum(SaveJsonReader& r, const SaveJsonPlace& place, std::string_view owner,
              bool (*isMember)(std::int64_t), E& out) {
  std::int64_t value = 0;
  if (!ReadEnumNumber(r, place, owner, isMember, value)) return false;
  out = static_cast<E>(value);
  return true;
}
void WarnUnknown(const SaveJsonPlace& place, std::string_view owner, std::int64_t value);

// A list read entry by entry: readEntry(reader, place, item) reads one entry
// into a fresh item and returns false to leave it out (it logged why). A value
// that is no list is a field error and keeps the list.
template <class T, class ReadEntry>
void ReadList(SaveJsonReader& r, const SaveJsonPlace& place, std::vector<T>& out, ReadEntry&& readEntry) {
  if (r.Next() != SaveJsonReader::Kind::Array) return r.WrongKind(place, "a list");
  std::vector<T> items;
  r.Elements([&](std::size_t index) {
    SaveJsonPlace entry = place;
    entry.index = static_cast<std::ptrdiff_t>(index);
    T item{};
    if (readEntry(r, entry, item)) items.push_back(std::move(item));
  });
  if (!r.failed()) out = std::move(items);
}

}  // namespace SaveJson
