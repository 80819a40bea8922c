/*
 * Shows spoken lines as subtitle rows, plays their voice and takes both away when their time is
 * up. CreateDisplayDialogLine starts the audio, builds the row, ends the same speaker's earlier
 * line and adds the new one to the active list. Update then advances that list with world time,
 * and a line that has run out plays its next audio part, starts over or goes to
 * EndDisplayDialogLine. The hub given to InitializeDialogDisplay supplies the dialogue registry,
 * the actors and the list of world sounds. The same component also handles the description row of
 * the selected object.
 */
#include "narrative/Dialog_Display.h"

#include <algorithm>
#include <cctype>

#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "audio/ToolsAudioVoice.h"
#include "audio/ToolsAudioDialogLines.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/save/GamePrefs.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/text/FontAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "narrative/ActorContent.h"
#include "narrative/DialogLine.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/NarrativeNames.h"
#include "narrative/ToolsDialog.h"

namespace {

// The lines of these scripts keep their subtitles with subtitles off until the
// player has learned what they reveal.
struct GatedScript {
  // A pointer to member, so the dialogue is read from whichever registry the hub holds when a line
  // is created.
  std::shared_ptr<actorDialog> Dialog_Manager::*sequence;
  const char* knowledge;
};

// Whether an actor's content holds a fact (a pulse fact by its total).
bool ActorKnows(const ActorContent* content, const std::string& fact) {
  // No content counts as not knowing, which keeps the gated subtitles visible.
  if (!content) return false;
  // The first entry of that name decides. With state false, resetState true and total 1 the fact
  // still counts as known.
  for (const auto& knowledge : content->actorKnowledgeList)
    if (knowledge && knowledge->name == fact) return knowledge->state || (knowledge->resetState && knowledge->total >= 1);
  return false;
}

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes above 127 can be.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The audio-length table of the hub's dialogue registry; empty without one.
const std::vector<DialogLineLength>& AudioLengths(const Manager* manager) {
  // Static, so the returned reference stays valid when there is no registry.
  static const std::vector<DialogLineLength> kNoLengths;
  const Dialog_Manager* dialogs = manager ? manager->dialogManager.get() : nullptr;
  return dialogs ? dialogs->allDialogAudioLength : kNoLengths;
}

bool IsActorEmotion(TextDisplayType type) {
  return type == TextDisplayType::ActorEmotion || type == TextDisplayType::ActorEmotionText;
}

}  // namespace

// ---------------------------------------------------------------------------- life cycle

void Dialog_Display::Awake() {
  if (!canvasDialogues) canvasDialogues = GetComponent<engine::ui::Canvas>();
  if (subtitleRowTemplate && subtitlesParent) {
    // The description row is a copy of the subtitle row, with its text in the first child. It
    // stays inactive until SetSelectedObjectDescription gets a text.
    engine::GameObject* row = engine::Instantiate(subtitleRowTemplate.get(), subtitlesParent.get());
    if (row) {
      row->SetName("TouchSelectedObjectDesc");
      selectedObjectDescObj = row;
      if (row->transform().childCount() > 0)
        selectedObjDescText = row->transform().GetChild(0)->gameObject().GetComponent<engine::ui::Text>();
      if (selectedObjDescText) {
        selectedObjDescText->color = playerColor;
        selectedObjDescText->fontSize = GetSubtitleFontSize();
      }
      row->SetActive(false);
    }
  }
  // The templates' own font size and font names are noted as defaults. When a label has no font
  // loaded, the asset name it carries is used.
  if (phoneContactTemplate)
    if (engine::ui::Text* label = ButtonLabel(phoneContactTemplate.get())) defaultPhoneReplyFontSize = label->fontSize;
  if (replyButtonTemplate)
    if (engine::ui::Text* label = ButtonLabel(replyButtonTemplate.get()))
      defaultReplyFontName = label->font() ? label->font()->name() : label->fontAssetName;
  if (leaveConversationButton)
    if (engine::ui::Text* label = ButtonLabel(&leaveConversationButton->gameObject()))
      defaultLeaveConversationFontName = label->font() ? label->font()->name() : label->fontAssetName;
}

void Dialog_Display::OnDestroy() {
  if (selectedObjectDescObj) engine::Destroy(selectedObjectDescObj.get());
}

// The canvas is looked up here too, so this works whether or not Awake has run. Replies start
// hidden.
void Dialog_Display::InitializeDialogDisplay(Manager* hub) {
  manager = hub;
  if (!canvasDialogues) canvasDialogues = GetComponent<engine::ui::Canvas>();
  if (repliesDisplayParent) repliesDisplayParent->SetActive(false);
}

void Dialog_Display::Update() {
  HandleGamepadRouting();
  UpdateDisplayDialogLines();
}

// ---------------------------------------------------------------------------- spoken lines

engine::Color Dialog_Display::GetActorTextColor(Manager::Actors actor) const {
  // Cop and Father share a colour; an actor not listed, None included, gets the player's.
  switch (actor) {
    case Manager::Actors::Cop:
    case Manager::Actors::Father: return copColor;
    case Manager::Actors::Wife: return wifeColor;
    case Manager::Actors::Phone: return phoneColor;
    default: return playerColor;
  }
}

float Dialog_Display::GetSubtitleFontSize() const {
  return Manager::activePlatform == Manager::ActivePlatform::NintendoSwitch ? SUBTITLE_FONT_SIZE_SWITCH
                                                                             : SUBTITLE_FONT_SIZE_DEFAULT;
}

// Decides whether an actor's emotion line is played with the local flag: true unless the title
// begins with "Emotion_" or is the name of a listed id. The list holds ActorLineID numbers, so
// renumbering that enum changes which titles match.
bool Dialog_Display::IsTextEmotionLocalLine(const std::string& scriptTitle) {
  static const int kNotLocal[] = {86,  87,  135, 260, 261, 262, 263, 264, 265, 285, 293, 294,
                                  295, 296, 297, 298, 299, 300, 304, 308, 309, 340, 361};
  if (scriptTitle.rfind("Emotion_", 0) == 0) return false;
  for (int id : kNotLocal)
    if (scriptTitle == ActorLineIDName(static_cast<ActorLineID>(id))) return false;
  return true;
}

void Dialog_Display::PlayLineKey(DisplayDialogLine& line, const std::string& key, bool local) {
  // Stands in for the hub's list when there is no hub, since the reference below needs a lasting
  // list to bind to.
  static std::vector<std::shared_ptr<AudioObject>> noWorldSounds;
  auto& worldSounds = manager ? manager->worldAudioEventInstances : noWorldSounds;
  // The line lasts as long as the take that plays.
  const std::string variation = ToolsAudio::GetRandomKeyVariation(key);
  line.audioEventInstance =
      ToolsAudio::PlayDialogLine(variation, line.audioSource.get(), line.parentActor, worldSounds, local);
  const std::vector<DialogLineLength>& lengths = AudioLengths(manager);
  float length = ToolsAudio::GetAudioDialogLineLength(variation, lengths);
  if (length <= 0.0f && line.dialogLine) {
    // Without its length the voice would be cut on the same frame: time it by its text.
    length = ToolsAudio::GetAudioDialogLineStringLength(*line.dialogLine, lengths);
    Utilities::LogError("CreateDisplayDialogLine(" + variation + "): no audio length, timed by its text instead!");
  }
  // Sets the total only. A caller that moves on to a further part must reset the elapsed time
  // itself, as UpdateDisplayDialogLines does.
  line.totalDisplayDuration = length;
}

// The order matters: the voice comes first because usesAudio influences whether a row is shown,
// and the speaker's earlier line is ended before the new one joins the active list.
std::shared_ptr<DisplayDialogLine> Dialog_Display::CreateDisplayDialogLine(const std::shared_ptr<DialogLine>& line,
                                                                           TextDisplayType type,
                                                                           engine::Transform* soundSource,
                                                                           bool talkAnimation) {
  auto display = std::make_shared<DisplayDialogLine>();
  display->dialogLine = line;
  display->textType = type;
  // The caller still gets an object, but it never enters the active list, so no update advances or
  // ends it.
  if (!line) {
    Utilities::LogError("CreateDisplayDialogLine() ERROR: no dialog line given!");
    return display;
  }
  display->parentActor = line->parentActor;
  // This only logs. The line goes on, and lines without an actor count as one speaker for the
  // replacement further down.
  if (line->parentActor == Manager::Actors::None)
    Utilities::LogError("CreateDisplayDialogLine(" + line->audioKeyName + ")ERROR: No parentActor assigned!");

  // Voice.
  const GamePrefs* prefs = Manager::currentGamePrefs.get();
  const bool voiceActing = prefs && prefs->enableVoiceActing;
  // The voice setting applies to plain dialogue lines alone; the other types play a valid key even
  // with it off. Without preferences it counts as off.
  display->usesAudio =
      ToolsAudio::IsAudioKeyValid(line->audioKeyName) && (type != TextDisplayType::DialogLine || voiceActing);
  if (display->usesAudio) {
    std::string keys = line->audioKeyName;
    // Splits the key at commas: "a,b,c" plays "a" now and leaves "b" and "c" for
    // UpdateDisplayDialogLines. With "a,b" the first comma is at 1, giving "a" and start 2; no
    // further comma is found, so the rest "b" ends the loop. At least one part is pushed, so
    // front() has something to return.
    for (std::size_t start = 0;;) {
      const std::size_t comma = keys.find(',', start);
      display->audioKeyNameList.push_back(keys.substr(start, comma == std::string::npos ? std::string::npos
                                                                                        : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (soundSource) display->audioSource = &soundSource->gameObject();
    const std::string first = display->audioKeyNameList.front();
    // Only this first part can be local; the later ones are played with false.
    PlayLineKey(*display, first, IsActorEmotion(type) && IsTextEmotionLocalLine(line->parentScriptTitle));
    display->audioKeyNameList.erase(display->audioKeyNameList.begin());
  } else {
    if (type == TextDisplayType::DialogEmotion)
      Utilities::LogError("CreateDisplayDialogLine(" + line->audioKeyName +
                          "): is EMOTION but doesn't have a AUDIO file!");
    // A line without voice stays up for a time worked out from its text.
    display->totalDisplayDuration = ToolsAudio::GetAudioDialogLineStringLength(*line, AudioLengths(manager));
  }

  // Subtitle row.
  const std::string text = line->GetActiveLanguageLineFromGamePrefs(true);
  // Two of the emotion types are heard but not written, and "TBD" marks a text that gets no row.
  // ActorEmotionText does get one.
  bool showRow = type != TextDisplayType::DialogEmotion && type != TextDisplayType::ActorEmotion && !text.empty() &&
                 text != "TBD";
  // Turning subtitles off hides a row only if the line has a voice, because a silent line would
  // otherwise leave the player with nothing.
  if (showRow && !(prefs && prefs->enableSubtitles) && display->usesAudio) {
    showRow = false;
    const Dialog_Manager* dialogs = manager ? manager->dialogManager.get() : nullptr;
    const ActorContent* player = manager && manager->knowledgeManager
                                     ? manager->knowledgeManager->GetActorContent(Manager::Actors::Player)
                                     : nullptr;
    if (dialogs) {
      const GatedScript gated[] = {{&Dialog_Manager::tomasTorturedConfessWatchSequence, "knowsAboutWatch"},
                                   {&Dialog_Manager::copInterrogatesMira, "foundTheWatch"}};
      for (const GatedScript& g : gated) {
        const auto& dialog = dialogs->*(g.sequence);
        if (!dialog) continue;
        // The group set as active wins over the default one, so the titles compared are those of
        // the script in use.
        const auto& group = dialog->activeScriptGroup ? dialog->activeScriptGroup : dialog->defaultScriptGroup;
        if (!group) continue;
        const auto& names = group->scriptNamesList;
        // The row comes back while the player lacks the fact, so what the script reveals can be
        // read even with subtitles off.
        if (std::find(names.begin(), names.end(), line->parentScriptTitle) != names.end() &&
            !ActorKnows(player, g.knowledge))
          showRow = true;
      }
    }
  }
  if (showRow && subtitleRowTemplate && subtitlesParent) {
    engine::GameObject* row = engine::Instantiate(subtitleRowTemplate.get(), subtitlesParent.get());
    if (row) {
      row->SetActive(true);
      std::string speaker;
      if (manager)
        if (engine::Transform* actor = manager->GetActorFromName(line->parentActor))
          if (auto* properties = actor->gameObject().GetComponent<Player_Properties>()) speaker = properties->actorName;
      // Falls back to the enum name when the actor is not found or has no name set.
      if (speaker.empty()) speaker = std::string(ActorsName(line->parentActor));
      // Only the speaker is put in capitals: "Mira" with the key "Scripts/A_ID_3" gives
      // "MIRA_Scripts/A_ID_3".
      row->SetName(Upper(speaker) + "_" + line->audioKeyName);
      display->canvasDisplayLineObject = row;
      if (row->transform().childCount() > 0)
        display->textComponent = row->transform().GetChild(0)->gameObject().GetComponent<engine::ui::Text>();
      if (display->textComponent) {
        display->textComponent->SetText(text);
        display->textComponent->color = GetActorTextColor(line->parentActor);
        display->textComponent->italic = type == TextDisplayType::Thought;
        display->textComponent->fontSize = GetSubtitleFontSize();
      }
    }
  }

  // One line per speaker.
  std::shared_ptr<DisplayDialogLine> previous;
  // Runs before the new line is added, or the search could find the new line itself. The match is
  // copied out because ending it removes it from this list.
  for (const auto& shown : currentlyActiveDisplayDialogLines)
    if (shown && shown->parentActor == display->parentActor) {
      previous = shown;
      break;
    }
  if (previous) {
    // An emotion line is stopped through the actor's Player_Properties, not ended directly here.
    // Without that actor or component nothing is stopped.
    if (IsActorEmotion(previous->textType)) {
      if (engine::Transform* actor = manager ? manager->GetActorFromName(previous->parentActor) : nullptr)
        if (auto* properties = actor->gameObject().GetComponent<Player_Properties>()) properties->StopActorEmotionLine();
    } else {
      EndDisplayDialogLine(previous);
    }
  }

  currentlyActiveDisplayDialogLines.push_back(display);
  // EndDisplayDialogLine ignores a line until this is set.
  display->isEnabled = true;
  // Needed after the row has its text and size, so that the layout is worked out from the final
  // content.
  RefreshSubtitleLayout();
  if (talkAnimation) StartTalkAnimation(*display, type);
  return display;
}

// A line that reaches its total takes one of three ways, tried in this order: play the next queued
// part, repeat one of the endless sounds, or end.
void Dialog_Display::UpdateDisplayDialogLines() {
  for (std::size_t i = 0; i < currentlyActiveDisplayDialogLines.size(); ++i) {
    // A copy, not a reference: ending the line erases its element from the list while the line is
    // still in use.
    const std::shared_ptr<DisplayDialogLine> line = currentlyActiveDisplayDialogLines[i];
    if (!line) continue;
    // Time is the world's, so lines stand still while worldDeltaTime is 0.
    line->currentDisplayDuration += World_Interactions::worldDeltaTime;
    // With a total of 2.0 a line at 1.9 goes on and one at exactly 2.0 is finished.
    if (line->currentDisplayDuration < line->totalDisplayDuration) continue;
    if (line->usesAudio && !line->audioKeyNameList.empty()) {
      const std::string key = line->audioKeyNameList.front();
      line->audioKeyNameList.erase(line->audioKeyNameList.begin());
      // Each part counts from zero; time beyond the last part's end is not carried over.
      line->currentDisplayDuration = 0.0f;
      // The finished part leaves the world sounds as the next one starts.
      if (line->audioEventInstance) {
        ToolsAudio::StopAudioEvent(*line->audioEventInstance, true);
        if (manager) std::erase(manager->worldAudioEventInstances, line->audioEventInstance);
      }
      PlayLineKey(*line, key, false);
      continue;
    }
    const std::string title = line->dialogLine ? line->dialogLine->parentScriptTitle : std::string();
    // These sounds repeat until something else ends the line. The total stays as it was, so each
    // round lasts as long as the first. A matching title also proves that dialogLine is set, which
    // the call below relies on.
    if (title == "actorWifeCrying" || title == "actorWifeSleeping" || title == "unconsciousBreathing") {
      if (line->audioEventInstance) {
        ToolsAudio::StopAudioEvent(*line->audioEventInstance, false);
        if (manager) std::erase(manager->worldAudioEventInstances, line->audioEventInstance);
      }
      line->currentDisplayDuration = 0.0f;
      line->audioEventInstance = nullptr;
      static std::vector<std::shared_ptr<AudioObject>> noWorldSounds;
      line->audioEventInstance =
          ToolsAudio::PlayDialogLine(line->dialogLine->audioKeyName, line->audioSource.get(), line->parentActor,
                                     manager ? manager->worldAudioEventInstances : noWorldSounds, true);
      continue;
    }
    EndDisplayDialogLine(line);
    // Ending the line shifted the elements behind it, so the index no longer fits. At most one
    // line ends per update, and those after it are advanced again next time.
    break;
  }
}

// Calling this twice does no harm, since the second call finds isEnabled false. Pass a pointer
// held outside currentlyActiveDisplayDialogLines: the erase moves the list's elements, and the
// argument is still read afterwards.
void Dialog_Display::EndDisplayDialogLine(const std::shared_ptr<DisplayDialogLine>& line) {
  if (!line || !line->isEnabled) return;
  if (line->playingTalkToAnimation) EndTalkAnimation(*line);
  line->playingTalkToAnimation = false;
  if (line->audioEventInstance) ToolsAudio::StopAudioEvent(*line->audioEventInstance, true);
  line->isEnabled = false;
  if (line->textComponent) line->textComponent->SetText("");
  if (line->canvasDisplayLineObject) engine::Destroy(line->canvasDisplayLineObject.get());
  RefreshSubtitleLayout();
  std::erase(currentlyActiveDisplayDialogLines, line);
  if (manager && line->audioEventInstance) std::erase(manager->worldAudioEventInstances, line->audioEventInstance);
  // Must stay last, because it clears the audio instance and row pointers that the steps above
  // use. Others still holding the line then see it as disabled.
  line->ResetLine();
}

void Dialog_Display::RefreshSubtitleLayout() {
  // Without a parent or its RectTransform there is nothing to lay out, and the call does nothing.
  if (!subtitlesParent) return;
  if (auto* rect = subtitlesParent->gameObject().GetComponent<engine::ui::RectTransform>())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void Dialog_Display::SetSelectedObjectDescription(const std::string& text) {
  if (!selectedObjectDescObj) return;
  // An empty text hides the row and leaves the old words in it; the next text replaces them before
  // the row is shown again.
  if (text.empty()) {
    selectedObjectDescObj->SetActive(false);
    return;
  }
  if (selectedObjDescText) selectedObjDescText->SetText(text);
  selectedObjectDescObj->SetActive(true);
}

void Dialog_Display::SetCanvasBackground(SceneType sceneType) {
  // Office is the one scene type that goes without the background.
  if (canvasBackground) canvasBackground->SetActive(sceneType != SceneType::Office);
}

// Tells about the replies, not the subtitles. An inactive object anywhere above repliesParent also
// makes this false.
bool Dialog_Display::IsShowing() const { return repliesParent && repliesParent->gameObject().activeInHierarchy(); }

// Only forgets the values: it stops no sound and destroys no row, so EndDisplayDialogLine does
// both beforehand.
void DisplayDialogLine::ResetLine() {
  parentActor = Manager::Actors::None;
  usesAudio = false;
  textType = TextDisplayType::None;
  playingTalkToAnimation = false;
  audioKeyNameList = {};
  audioEventInstance = nullptr;
  audioSource = nullptr;
  totalDisplayDuration = 0.0f;
  currentDisplayDuration = 0.0f;
  dialogLine = nullptr;
  textComponent = nullptr;
  canvasDisplayLineObject = nullptr;
  isEnabled = false;
}
