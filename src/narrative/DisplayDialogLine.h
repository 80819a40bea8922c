#pragma once
// One spoken line on screen: its voice, its subtitle row and its timing.
#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "engine/objects/Ref.h"

class AudioObject;
struct DialogLine;
namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

enum class TextDisplayType : int {
  None = 0,
  DialogLine = 1,
  DialogEmotion = 2,
  SingleLine = 3,
  ActorEmotion = 4,
  ActorEmotionText = 5,
  Thought = 6
};

struct DisplayDialogLine {
  Manager::Actors parentActor = Manager::Actors::None;
  bool usesAudio = false;
  TextDisplayType textType = TextDisplayType::None;
  bool playingTalkToAnimation = false;
  // Voice keys still to play, in order.
  std::vector<std::string> audioKeyNameList;
  std::shared_ptr<AudioObject> audioEventInstance;
  engine::Ref<engine::GameObject> audioSource;
  float totalDisplayDuration = 0.0f;
  float currentDisplayDuration = 0.0f;
  std::shared_ptr<DialogLine> dialogLine;
  engine::Ref<engine::ui::Text> textComponent;
  engine::Ref<engine::GameObject> canvasDisplayLineObject;
  bool isEnabled = false;

  void ResetLine();
};
