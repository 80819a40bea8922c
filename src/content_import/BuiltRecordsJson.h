#pragma once
// The built records as JSON text, written and read in one pass straight from
// and into the records, without a document tree, by their BUILT_RECORD_FIELDS
// lists (BuiltRecordFields.h). Reading keeps the records' rules: a missing key
// keeps the field's value, an unknown key is skipped, a value of the wrong
// kind or out of the field's range is logged with the file and the field and
// keeps the value (a list with a bad entry keeps the whole list), and text
// that is not JSON fails the whole read.
#include <string>
#include <string_view>

struct BuiltContent;

namespace BuiltRecordsJson {

// Compact standard JSON.
std::string ToText(const BuiltContent& content);
// False, with an error naming `what`, when the text is not JSON or not an
// object; `content` is then as it was.
bool FromText(std::string_view text, BuiltContent& content, std::string_view what);

}  // namespace BuiltRecordsJson
