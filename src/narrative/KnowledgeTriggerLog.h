#pragma once
// The first-grant stamp of a fact: loop and whole seconds of world time, each
// at least three digits, joined by "-" (loop 4 at 123.7 s gives "004-123").
#include <string>

std::string FormatKnowledgeTriggerLog(int loop, float worldSeconds);
