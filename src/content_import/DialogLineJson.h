#pragma once
// The JSON codec of a dialogue line held by pointer (none as null), for the
// records that carry lines; it is defined with the dialogue records.
#include <memory>

#include "engine/core/Json.h"
#include "narrative/DialogLine.h"

bool JsonRead(const engine::Json::Value& j, std::shared_ptr<DialogLine>& line);
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<DialogLine>& line);
