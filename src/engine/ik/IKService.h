#pragma once
// Runs every enabled full-body and look-at solver after LateUpdate.
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class FullBodyIKSolver;
class LookAtIK;

class IKService : public Service {
 public:
  void OnAfterLateUpdate() override;
  void Register(FullBodyIKSolver* s);
  void Unregister(FullBodyIKSolver* s);
  void Register(LookAtIK* s);
  void Unregister(LookAtIK* s);

 private:
  std::vector<FullBodyIKSolver*> bodies_;
  std::vector<LookAtIK*> looks_;
};

}  // namespace engine
