#pragma once
// The dialogue records in the built file: dialogues and scripts with their
// steps, lines and groups, written by field name.
#include <memory>

#include "engine/core/Json.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

bool JsonRead(const engine::Json::Value& j, std::shared_ptr<actorDialog>& dialog);
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<actorDialog>& dialog);
bool JsonRead(const engine::Json::Value& j, std::shared_ptr<Script>& script);
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<Script>& script);
