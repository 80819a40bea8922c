#include "world/Office_Manager.h"

#include "audio/AudioObjecType.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/physics/Rigidbody.h"
#include "story/Story_Player.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

void Office_Manager::Awake() {
  const auto hand = [](const char* path) -> engine::Transform* {
    engine::GameObject* found = engine::GameObject::Find(path);
    return found ? &found->transform() : nullptr;
  };
  officeClockMinutesHand = hand("OFFICE_ITEMS/CLOCK HANDS/ClockFrame_Hand_Minutes");
  officeClockSecondsHand = hand("OFFICE_ITEMS/CLOCK HANDS/ClockFrame_Hand_Seconds");
}

void Office_Manager::SetOfficeInitialState() {
  if (!bookPhysicsRigidBody || genericBooks.empty()) Utilities::LogError("OFFICE doesn't have any physics books setup!");
}

void Office_Manager::PushAllBooks() {
  if (genericBooks.empty()) return;
  Manager* hub = Manager::FindHub();
  const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  const bool lived = story && story->livedOfficeFlashback && story->livedOfficeFlashback->state;
  if (hub && hub->actorPlayer)
    SFX_Interactions::PlayOneShotWorldEventInstance(
        ToolsAudio::GetPathFromOneShotEvent(lived ? OneShotEvent::FallingBook : OneShotEvent::FallingBooks),
        hub->actorPlayer->position(), false, AudioObjecType::SfxWorld);
  for (const auto& book : genericBooks) {
    if (!book) continue;
    book->SetIsKinematic(false);
    book->AddForce({0.0f, 0.0f, 1.0f}, engine::ForceMode::Impulse);
  }
}
