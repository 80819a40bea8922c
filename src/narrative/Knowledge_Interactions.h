#pragma once
// How a fact is learned: its state, its counters and first-grant stamp, the
// trophies and their achievements, the fixed implication rules between facts
// and the dialogue script groups a new fact switches. One component on the
// hub object; every grant in the game goes through GetKnowledge.
#include <memory>

#include "core/save/ActorKnowledge.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Manager;
class Knowledge_Manager;

class Knowledge_Interactions : public engine::Component {
 public:
  engine::Ref<Manager> manager;

  void Awake() override;
  // Gives the world controller its grant and its snapshot before a save.
  static void ConnectWorldController();

  // The actor learns (or learns again) the fact.
  void GetKnowledge(ActorKnowledge& selectedKnowledge);
  // A fact that does not exist is logged.
  void GetKnowledge(const std::shared_ptr<ActorKnowledge>& selectedKnowledge);
  // The painting series: the last painting of a series grants its series trophy.
  void UpdateTrophyKnowledgeDependencies(ActorKnowledge& selectedKnowledge);
  // The implication rules: the first rule of the granted fact applies.
  void UpdateKnowledgeDependencies(ActorKnowledge& selectedKnowledge);
  // With the polaroid's date, the confession and the officer's version known,
  // the player can prove his wife's innocence.
  void CheckUnlockPolaroidKnowledge();
  // Clears the fact and saves the game.
  void ResetKnowledge(ActorKnowledge& selectedKnowledge);
  void SetAchievements(ActorKnowledge&) {}

  // The knowledge manager of the hub, else the one on the content object.
  Knowledge_Manager* Knowledge();

 private:
  Manager* Hub();
  void SaveGame();
};
