// The plant across loops: the last loop's watering, read from the save game
// at the next loop's start, grows or dries the plant and its flowers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ToolsScenes.h"
#include "core/save/FlowerSettings.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "world/Obj_Properties_Class.h"

namespace {

using O = Obj_Properties_Class;
using P = O::PlantState;
using F = O::FlowerState;

// Gives each test a running engine and one flower block whose model references all point at fresh
// objects. googletest builds a new fixture per test, so plant starts from its defaults each time,
// while the scene type is a global that TearDown must put back.
class PlantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ToolsScenes::activeSceneType = SceneType::Apartment;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
    for (auto* model : {&plant.plantDahlia_Dead, &plant.plantDahlia_Dry, &plant.plantDahlia_Drying,
                        &plant.plantDahlia_Growing, &plant.plantDahlia_Healthy, &plant.plantDahlia_Normal, &plant.vase,
                        &plant.vaseBroken})
      *model = engine::GameObject::Create("model");
    for (O::flowerObject* flower : {&plant.flower01, &plant.flower02, &plant.flower03})
      for (auto* model : {&flower->flowerDahlia_00, &flower->flowerDahlia_01, &flower->flowerDahlia_02,
                          &flower->flowerDahlia_03, &flower->flowerDahlia_03_Dead, &flower->flowerDahlia_03_Dry,
                          &flower->flowerDahlia_Dry})
        *model = engine::GameObject::Create("flower");
  }
  void TearDown() override {
    // Frees the runtime before the fixture's members go, so plant's references are destroyed after
    // the engine and its objects are gone.
    runtime.reset();
    ToolsScenes::activeSceneType = SceneType::None;
  }
  // Builds a record as a played loop would leave it. The states are stored as plain integers,
  // hence the casts, and isValid must be set or the record would not be taken as one.
  static FlowerSettings Saved(P plantState, F flowerState, int water, int dryLoops = 0) {
    FlowerSettings s;
    s.isValid = true;
    s.plantState = static_cast<int>(plantState);
    s.flowerState = static_cast<int>(flowerState);
    s.waterLevel = water;
    s.loopsWithoutWater = dryLoops;
    return s;
  }
  // How many flowers show a model.
  int FlowersShown() const {
    int shown = 0;
    for (const O::flowerObject* f : {&plant.flower01, &plant.flower02, &plant.flower03})
      for (const auto* m : {&f->flowerDahlia_00, &f->flowerDahlia_01, &f->flowerDahlia_02, &f->flowerDahlia_03,
                            &f->flowerDahlia_03_Dead, &f->flowerDahlia_03_Dry, &f->flowerDahlia_Dry})
        if ((*m)->activeSelf()) {
          ++shown;
          // Leaves the model loop at the first active one, so a flower counts once however many of
          // its models are on and the result stays within 0 to 3.
          break;
        }
    return shown;
  }
  std::unique_ptr<engine::Runtime> runtime;
  O::flowerVariablesClass plant;
};

TEST_F(PlantTest, TheLastLoopsWateringGrowsOrDriesThePlantAndItsFlower) {
  // One saved record, the state the plant must reach, and what the update must write back into the
  // record. savedPlant differs from plant because the record keeps the state it was read with;
  // only the broken pot is rewritten, to dead.
  struct Case {
    FlowerSettings saved;
    P plant;
    F flower;
    int savedWater, savedDryLoops;
    P savedPlant;
  };
  // Three units of water on a normal plant make it healthy and take the flower from Baby to Small,
  // while four dry both. Five loops without water dry the plant and set the count back to 0; four
  // leave the plant and the count alone, so the update itself does not raise the count.
  const Case cases[] = {
      {Saved(P::Normal, F::Baby, 3), P::Healthy, F::Small, 0, 0, P::Normal},
      {Saved(P::Normal, F::Baby, 4), P::Drying, F::MediumDry, 0, 0, P::Normal},
      // The plant grows but is not yet healthy: its flower dries.
      {Saved(P::Dry, F::Medium, 2), P::Growing, F::MediumDry, 0, 0, P::Dry},
      // No water: the plant stays, the flower dries one step.
      {Saved(P::Normal, F::Final, 0), P::Normal, F::FinalDry, 0, 0, P::Normal},
      {Saved(P::Normal, F::Small, 0, 5), P::Drying, F::MediumDry, 0, 0, P::Normal},
      {Saved(P::Normal, F::Small, 0, 4), P::Normal, F::MediumDry, 0, 4, P::Normal},
      {Saved(P::Broken, F::None, 2), P::Dead, F::None, 2, 0, P::Dead},
  };
  // One plant runs through all rows in turn, so a result must come from the record and not from
  // what the row before left behind.
  for (const Case& k : cases) {
    // The update writes into the record it is given, so it gets a copy and the row keeps its input
    // for the label.
    FlowerSettings saved = k.saved;
    plant.UpdateFlowerFromLoop(saved, 3);
    const std::string label = std::to_string(k.saved.plantState) + "/" + std::to_string(k.saved.waterLevel);
    EXPECT_EQ(plant.plantState, k.plant) << label;
    EXPECT_EQ(plant.flowerState, k.flower) << label;
    // The water is used up by the update, in the record and in the plant alike, except for the
    // broken pot, whose 2 stays.
    EXPECT_EQ(saved.waterLevel, k.savedWater) << label;
    EXPECT_EQ(plant.waterLevel, k.savedWater) << label;
    EXPECT_EQ(saved.loopsWithoutWater, k.savedDryLoops) << label;
    EXPECT_EQ(static_cast<P>(saved.plantState), k.savedPlant) << label;
  }
  // These checks see the meshes left by the last row, the broken pot.
  EXPECT_TRUE(plant.vase->activeSelf()) << "a pot broken last loop starts whole, its plant dead";
  EXPECT_FALSE(plant.vaseBroken->activeSelf());
  EXPECT_TRUE(plant.plantDahlia_Dead->activeSelf());
  EXPECT_FALSE(plant.plantDahlia_Normal->activeSelf());
}

TEST_F(PlantTest, WithoutARecordTheAloneAndOfficeScenesSetTheirOwnPlant) {
  // A default record, with isValid never set, stands for a save game without a plant.
  FlowerSettings none;
  plant.UpdateFlowerFromLoop(none, 3);
  EXPECT_EQ(plant.plantState, P::Healthy);
  EXPECT_EQ(plant.flowerState, F::None);
  EXPECT_EQ(FlowersShown(), 0) << "no record counts no endings";
  FlowerSettings saved = Saved(P::Normal, F::Final, 0);
  // The record is valid, and in the apartment it would leave a normal plant with a dried flower,
  // but this scene overrides it with a dead plant.
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  plant.UpdateFlowerFromLoop(saved, 3);
  EXPECT_EQ(plant.plantState, P::Dead);
  EXPECT_EQ(FlowersShown(), 0);
  ToolsScenes::activeSceneType = SceneType::Office;
  plant.UpdateFlowerFromLoop(saved, 2);
  EXPECT_EQ(plant.plantState, P::Healthy);
  // Final and not FinalDry: the record's missing water is not applied in the office either.
  EXPECT_EQ(plant.flowerState, F::Final);
  // Two endings are passed, so the second flower is the last one shown.
  EXPECT_TRUE(plant.flower02.flowerDahlia_03->activeSelf());
}

TEST_F(PlantTest, EachEndingShowsOneMoreFlowerUpToThree) {
  // The states are set by hand so that only the mesh choice is under test, without a record or a
  // scene rule.
  plant.plantState = P::Healthy;
  plant.flowerState = F::Medium;
  // Runs upwards and leaves three flowers showing, which the checks after the loop and the
  // breaking of the pot start from.
  for (int endings = 0; endings <= 3; ++endings) {
    plant.UpdateMeshes(endings);
    EXPECT_EQ(FlowersShown(), endings);
  }
  EXPECT_TRUE(plant.plantDahlia_Healthy->activeSelf());
  EXPECT_FALSE(plant.plantDahlia_Dead->activeSelf());
  EXPECT_TRUE(plant.flower01.flowerDahlia_02->activeSelf());
  EXPECT_FALSE(plant.flower01.flowerDahlia_03->activeSelf());
  plant.BreakPlantPot();
  EXPECT_EQ(FlowersShown(), 0);
  EXPECT_TRUE(plant.vaseBroken->activeSelf());
  EXPECT_FALSE(plant.vase->activeSelf());
  EXPECT_FALSE(plant.plantDahlia_Healthy->activeSelf()) << "a broken pot shows no plant";
}

}  // namespace
