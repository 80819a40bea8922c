#pragma once
// The game's 18 languages. The value picks a line's text slot and names the
// translation folder with the same number, so the numbers never change.
enum class AvailableLanguages : int {
  English = 0,
  French = 1,
  Italian = 2,
  German = 3,
  Spanish_ES = 4,
  Spanish_MX = 5,
  Russian = 6,
  Polish = 7,
  Portuguese_PT = 8,
  Portuguese_BR = 9,
  Japanese = 10,
  Korean = 11,
  Chinese_Traditional = 12,
  Chinese_Simplified = 13,
  Turkish = 14,
  Arabic = 15,
  Thai = 16,
  Swedish = 17,
};
