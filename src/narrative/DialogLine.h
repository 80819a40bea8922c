#pragma once
// One line of text in every language, with its voice key.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "narrative/DialogTypes.h"

struct Script;

struct DialogLine;
using DialogLineList = std::vector<std::shared_ptr<DialogLine>>;

struct DialogLine {
  std::string parentScriptTitle;
  ScriptDialogFile parentDialogFile = ScriptDialogFile::None;
  DialogLineType lineType = DialogLineType::None;
  FileAudioState dialogAudioState = FileAudioState::None;
  // Folder prefix plus identity: "Scripts/<title>_ID_<index>",
  // "ActorSingleLines/<id>", "ObjectList/<key>".
  std::string audioKeyName;
  Manager::Actors parentActor = Manager::Actors::None;
  TalkState actorTalkState = TalkState::None;

  // One slot per language, in AvailableLanguages order; the two Chinese
  // slots are named the other way round from their languages.
  std::string en_US;
  std::string fr_FR;
  std::string it_IT;
  std::string de_DE;
  std::string es_ES;
  std::string es_MX;
  std::string ru;
  std::string pl;
  std::string pt_PT;
  std::string pt_BR;
  std::string ja;
  std::string ko;
  std::string zn_CN;  // Chinese_Traditional (12)
  std::string zn_TW;  // Chinese_Simplified (13)
  std::string tr;
  std::string ar;
  std::string th;
  std::string sv_SE;

  // The slot a language reads and writes; a value outside the table gives en_US.
  std::string& TextSlot(AvailableLanguages language);
  const std::string& TextSlot(AvailableLanguages language) const;

  // The text in that language; an empty slot gives en_US as it is.
  std::string GetActiveLanguageLine(AvailableLanguages language, bool fixArabic) const;
  // The text in the language of the current preferences (English without
  // them), for everything shown in the player's language.
  std::string GetActiveLanguageLineFromGamePrefs(bool fixArabic) const;
  // The preferences' form for a given language: an empty slot gives en_US
  // without the language's adjusters, and for Asian languages every "|"
  // becomes a zero-width space (where the line may wrap).
  std::string GetPreferredLanguageLine(AvailableLanguages language, bool fixArabic) const;

  // The two texts as one sentence; a final "?", "." or "!" of the first moves
  // to the end.
  static std::string AppendTextLine(std::string_view currentLine, std::string_view addedLine);

  void SetParentScript(const Script& parentScript);
  void SetObjectListLineValues(std::string_view selectedAudioKeyName, std::string_view enUS);

  // Copies everything but lineType and dialogAudioState, which stay None.
  void Clone(const DialogLine& selectedLine);
};

// The language of the current preferences; English when there are none.
AvailableLanguages GetPreferredLanguage();
