#pragma once
// Advances every enabled particle system after LateUpdate.
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class ParticleSystem;

class ParticleService : public Service {
 public:
  void OnAfterLateUpdate() override;
  void Register(ParticleSystem* p);
  void Unregister(ParticleSystem* p);

 private:
  std::vector<ParticleSystem*> systems_;
  bool stepping_ = false;
};

}  // namespace engine
