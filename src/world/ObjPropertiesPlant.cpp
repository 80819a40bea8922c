// The apartment plant across loops: the last loop's watering decides at the
// next loop's start whether the plant and its flowers grow or dry.
#include "core/ToolsScenes.h"
#include "core/save/FlowerSettings.h"
#include "engine/objects/GameObject.h"
#include "world/Obj_Properties_Class.h"

namespace {

using O = Obj_Properties_Class;
using P = O::PlantState;
using F = O::FlowerState;

// An unset model is skipped, so a plant may lack some of its stages.
void Show(const engine::Ref<engine::GameObject>& model, bool shown) {
  if (model) model->SetActive(shown);
}

// One step per call. A Dry plant needs three growing steps to recover: Growing, Normal, Healthy.
// Broken leaves its state only through growing, and then only to Dead.
P NextPlant(P from, bool growing) {
  switch (from) {
    case P::Healthy: return growing ? P::Healthy : P::Normal;
    case P::Normal: return growing ? P::Healthy : P::Drying;
    case P::Growing: return growing ? P::Normal : P::Dead;
    case P::Drying: return growing ? P::Normal : P::Dry;
    case P::Dry: return growing ? P::Growing : P::Dead;
    case P::Dead: return growing ? P::Growing : P::Dead;
    case P::Broken: return growing ? P::Dead : P::Broken;
    default: return from;
  }
}

// FinalDead falls back to None whether growing or not, which lets a new flower start from Baby on
// a later step. A value outside the enum comes back unchanged.
F NextFlower(F from, bool growing) {
  switch (from) {
    case F::None: return growing ? F::Baby : F::None;
    case F::Baby: return growing ? F::Small : F::MediumDry;
    case F::Small: return growing ? F::Medium : F::MediumDry;
    case F::Medium: return growing ? F::Final : F::MediumDry;
    case F::MediumDry: return growing ? F::Medium : F::Small;
    case F::Final: return growing ? F::Final : F::FinalDry;
    case F::FinalDry: return growing ? F::Final : F::FinalDead;
    case F::FinalDead: return F::None;
  }
  return from;
}

}  // namespace

void O::flowerObject::DefineFlowerMesh(FlowerState state) {
  Show(flowerDahlia_00, state == F::Baby);
  Show(flowerDahlia_01, state == F::Small);
  Show(flowerDahlia_02, state == F::Medium);
  Show(flowerDahlia_Dry, state == F::MediumDry);
  Show(flowerDahlia_03, state == F::Final);
  Show(flowerDahlia_03_Dry, state == F::FinalDry);
  Show(flowerDahlia_03_Dead, state == F::FinalDead);
}

// The two fixed scenes ignore the save. Otherwise, with two waterings, a Drying plant and a Baby
// flower, growing is true, the plant becomes Normal and the flower Small. With five waterings
// growing is false, and they become Dry and MediumDry. The new stages land in this object; saved
// only has its counters and a Broken pot changed.
void O::flowerVariablesClass::UpdateFlowerFromLoop(FlowerSettings& saved, int endings) {
  if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone) {
    plantState = P::Dead;
    flowerState = F::None;
    endings = 0;
  } else if (ToolsScenes::activeSceneType == SceneType::Office) {
    plantState = P::Healthy;
    flowerState = F::Final;
  } else if (saved.isValid) {
    bool growing = false;
    bool plantStep = false;
    // A broken pot returns as a dead plant: the state is rewritten to Dead, and the step without
    // growth leaves Dead as it is.
    if (static_cast<P>(saved.plantState) == P::Broken) {
      saved.plantState = static_cast<int>(P::Dead);
      plantStep = true;
    } else if (saved.waterLevel > 0) {
      // One to three waterings make it grow, four or more drown it.
      growing = saved.waterLevel < 4;
      saved.waterLevel = 0;
      plantStep = true;
    } else if (saved.loopsWithoutWater > 4) {
      saved.loopsWithoutWater = 0;
      plantStep = true;
    }
    // Read after the edits above, so the copies hold the reset counters and the replaced Broken
    // state.
    GetStoredFlowerSettings(saved);
    // The plant must step before the flower, whose growth depends on the plant's new state. The
    // flower steps on each pass through here, even when the plant does not.
    if (plantStep) SetPlantGrowthState(growing);
    SetFlowerGrowthState(growing);
  } else {
    plantState = P::Healthy;
    flowerState = F::None;
    waterLevel = 0;
    loopsWithoutWater = 0;
    endings = 0;
  }
  UpdateMeshes(endings);
}

void O::flowerVariablesClass::SetPlantGrowthState(bool growing) { plantState = NextPlant(plantState, growing); }

void O::flowerVariablesClass::SetFlowerGrowthState(bool growing) {
  // A recovering plant can't feed its flower yet: a watered Dry plant becomes Growing, so a Medium
  // flower still turns MediumDry.
  const bool plantGrows = plantState == P::Healthy || plantState == P::Normal;
  flowerState = NextFlower(flowerState, growing && plantGrows);
}

void O::flowerVariablesClass::UpdateMeshes(int endings) {
  // Broken matches none of the plant models below, so only the broken vase remains.
  Show(vaseBroken, plantState == P::Broken);
  Show(vase, plantState != P::Broken);
  Show(plantDahlia_Dead, plantState == P::Dead);
  Show(plantDahlia_Dry, plantState == P::Dry);
  Show(plantDahlia_Drying, plantState == P::Drying);
  Show(plantDahlia_Growing, plantState == P::Growing);
  Show(plantDahlia_Healthy, plantState == P::Healthy);
  Show(plantDahlia_Normal, plantState == P::Normal);
  // No ending shows no flower, each ending one more, up to three.
  const int shown = endings <= 0 ? 0 : endings == 1 ? 1 : endings == 3 ? 3 : 2;
  flowerObject* flowers[] = {&flower01, &flower02, &flower03};
  for (int i = 0; i < 3; ++i) flowers[i]->DefineFlowerMesh(i < shown ? flowerState : F::None);
}

void O::flowerVariablesClass::DefaultFlowerState() {
  plantState = P::Healthy;
  flowerState = F::None;
  waterLevel = 0;
  loopsWithoutWater = 0;
  UpdateMeshes(0);
}

// Only the fields change here; the models follow at the next UpdateMeshes.
void O::flowerVariablesClass::GetStoredFlowerSettings(const FlowerSettings& settings) {
  plantState = static_cast<P>(settings.plantState);
  flowerState = static_cast<F>(settings.flowerState);
  waterLevel = settings.waterLevel;
  loopsWithoutWater = settings.loopsWithoutWater;
}

void O::flowerVariablesClass::BreakPlantPot() {
  waterLevel = 0;
  plantState = P::Broken;
  flowerState = F::None;
  UpdateMeshes(0);
}
