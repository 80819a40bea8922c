/*
 * Keeps the enabled solvers in two lists of unowned pointers and runs them after LateUpdate.
 */
#include "engine/ik/IKService.h"

#include <algorithm>

#include "engine/ik/FullBodyIKSolver.h"

namespace engine {

namespace {
// Registering twice has no effect, so a solver runs once per pass.
template <class T>
void Add(std::vector<T*>& v, T* s) {
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}
template <class T>
void Drop(std::vector<T*>& v, T* s) {
  // Removing a solver that is not listed changes nothing.
  v.erase(std::remove(v.begin(), v.end(), s), v.end());
}
}  // namespace

void IKService::OnAfterLateUpdate() {
  // Solvers only touch bones; none enables or disables another mid-pass.
  for (FullBodyIKSolver* s : std::vector<FullBodyIKSolver*>(bodies_)) s->Solve();
  // Runs after the bodies, so looking starts from the pose the limb solves left.
  for (LookAtIK* s : std::vector<LookAtIK*>(looks_)) s->Solve();
}

void IKService::Register(FullBodyIKSolver* s) { Add(bodies_, s); }
void IKService::Unregister(FullBodyIKSolver* s) { Drop(bodies_, s); }
void IKService::Register(LookAtIK* s) { Add(looks_, s); }
void IKService::Unregister(LookAtIK* s) { Drop(looks_, s); }

}  // namespace engine
