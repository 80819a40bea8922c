#pragma once
// The touch rings on the cursor canvas: one ring per revealed thing, keyed by
// the thing's instance id, taken from and given back to a pool.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/sdk/Pool.h"
#include "ui/InteractiveRing.h"

class InteractiveTouchRingController : public engine::Component {
 public:
  static constexpr int initialCapacity = 0;
  static inline engine::Vector3 objectRingSize{0.465f, 0.465f, 0.465f};
  // ---- authored
  std::string RingPrefab;  // template path of one ring
  engine::Ref<engine::Transform> RingParent;
  // ---- run time
  std::map<int, engine::Ref<InteractiveRing>> activeRingsDictionary;
  std::unique_ptr<Vantrel::Pooling::Pool<InteractiveRing>> ringPool;

  void Awake() override;
  // pos: a screen point; ID: the revealed thing's instance id.
  void AddRing(engine::Vector2 pos, int ID);
  void TurnOffRing(int id);
  void TurnOffAllRings();

 private:
  InteractiveRing* MakeRing();
  void Release(int id, InteractiveRing& ring);
  std::map<int, engine::Event<int>::Token> offTokens_;
};
