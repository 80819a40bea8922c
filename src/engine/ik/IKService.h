#pragma once
// Runs every enabled full-body and look-at solver after LateUpdate.
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class FullBodyBipedIK;
class LookAtIK;

class IKService : public Service {
 public:
  void OnAfterLateUpdate() override;
  void Register(FullBodyBipedIK* s);
  void Unregister(FullBodyBipedIK* s);
  void Register(LookAtIK* s);
  void Unregister(LookAtIK* s);

 private:
  std::vector<FullBodyBipedIK*> bodies_;
  std::vector<LookAtIK*> looks_;
};

}  // namespace engine
