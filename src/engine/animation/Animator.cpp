/*
 * Runs one object's animation step: it restores the bones, advances the state machine, sends out
 * the resulting callbacks, derives world-space root motion and then makes the IK and motion calls.
 * The state machine queues its callbacks in calls_, and Dispatch passes them to state behaviours
 * or event receivers. Behaviours are bound when a controller is set; bones are bound at the first
 * step or bone query, and again after an avatar change. While enabled, the animator is registered
 * with the service that steps it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorService.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ik/LimbSolver.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace engine {

namespace {
// Direct children are tested before any deeper level, then each child's subtree is searched in
// turn. With children A and B, a match at A/x/Hand is therefore returned before one at B/Hand. The
// root itself is not tested.
Transform* FindDescendant(Transform& root, const std::string& name) {
  for (size_t i = 0; i < root.childCount(); ++i) {
    Transform* c = root.GetChild(i);
    if (c->gameObject().name() == name) return c;
  }
  for (size_t i = 0; i < root.childCount(); ++i)
    if (Transform* t = FindDescendant(*root.GetChild(i), name)) return t;
  return nullptr;
}
}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Awake() {
  machine_.SetOwnerName("Animator(" + gameObject().name() + ")");
  if (!machine_.hasController() && !controllerName.empty()) SetRuntimeAnimatorController(controllerName);
}

void Animator::OnEnable() { Runtime::Current().GetService<AnimatorService>().Register(this); }

void Animator::OnDisable() {
  if (Runtime* rt = Runtime::CurrentOrNull())
    if (auto* s = rt->FindService<AnimatorService>()) s->Unregister(this);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  machine_.SetController(std::move(controller));
  // Bindings hold layer and state indices of the controller, so they are rebuilt after the machine
  // has the new one.
  BindBehaviours();
  // The recorded request names a state of the previous controller, so a running match ends here.
  matching_ = false;
}

// When loading fails, the current controller, its behaviours and a running match are left
// untouched.
bool Animator::SetRuntimeAnimatorController(const std::string& name) {
  auto controller = Runtime::Current().GetService<AnimatorService>().LoadController(name);
  if (!controller) {
    Debug::LogError("Animator(" + gameObject().name() + ") ERROR: controller \"" + name + "\" could not be loaded");
    return false;
  }
  SetRuntimeAnimatorController(std::move(controller));
  return true;
}

// Makes a separate instance for each name on each state, so two states naming the same behaviour
// do not share its data. The loops go by layer, then state, then listed name; Dispatch relies on
// that order for its binary search, and behaviours of one state are called in the order listed.
void Animator::BindBehaviours() {
  behaviours_.clear();
  const auto& c = machine_.controller();
  if (!c) return;
  for (size_t l = 0; l < c->layers.size(); ++l)
    for (size_t s = 0; s < c->layers[l].states.size(); ++s)
      for (const auto& name : c->layers[l].states[s].behaviours) {
        auto instance = StateMachineBehaviours::Create(name);
        if (!instance) {
          Debug::LogError("Animator(" + gameObject().name() + ") ERROR: state behaviour \"" + name + "\" of state \"" +
                          c->layers[l].states[s].fullPath + "\" is not registered");
          continue;
        }
        behaviours_.push_back(
            {static_cast<int>(l), static_cast<int>(s), std::move(instance), StateMachineBehaviours::Updates(name)});
      }
  // Only states with a behaviour need their enter and exit reported, and only
  // those with a behaviour that updates, their every step.
  std::vector<std::vector<std::uint8_t>> listened(c->layers.size());
  for (size_t l = 0; l < c->layers.size(); ++l) listened[l].assign(c->layers[l].states.size(), 0);
  // Flags of all behaviours on a state are combined. One behaviour that updates is enough to have
  // every step of the state reported, and Dispatch then calls OnStateUpdate on the state's other
  // behaviours too.
  for (const BoundBehaviour& b : behaviours_)
    listened[static_cast<size_t>(b.layer)][static_cast<size_t>(b.state)] |=
        AnimatorStateMachine::kListenEnterExit | (b.updates ? AnimatorStateMachine::kListenUpdate : 0);
  machine_.ListenToStates(std::move(listened));
}

void Animator::SetAvatar(std::shared_ptr<const Avatar> avatar) {
  // Put the old skeleton back before binding the new one.
  for (auto& b : bones_)
    if (Transform* t = b.transform.get()) {
      // BindBones records whatever pose it finds as the rest pose. Without this reset, a limb bent
      // by IK in the last step would become the authored pose for good.
      t->SetLocalPosition(b.localPosition);
      t->SetLocalRotation(b.localRotation);
    }
  avatar_ = std::move(avatar);
  bones_.clear();
  boundBones_.clear();
  bonesBound_ = false;
}

void Animator::BindBones() {
  if (bonesBound_) return;
  // Set before the search, so the hierarchy is walked once even when bones are missing. A bone
  // added later is found only after SetAvatar clears this flag.
  bonesBound_ = true;
  static const Avatar kDefault;
  const Avatar& avatar = avatar_ ? *avatar_ : kDefault;
  bones_.assign(static_cast<size_t>(kHumanBoneCount), Bone{});
  for (int i = 0; i < kHumanBoneCount; ++i) {
    Transform* t = FindDescendant(transform(), avatar.boneNames[static_cast<size_t>(i)]);
    if (!t) continue;
    Bone& b = bones_[static_cast<size_t>(i)];
    // Update visits just these indices, while bones_ keeps a slot for every role so that a role
    // can index it directly.
    boundBones_.push_back(static_cast<size_t>(i));
    b.transform = t;
    b.localPosition = t->localPosition();
    b.localRotation = t->localRotation();
  }
  // Head axes differ between skeletons, so this stores the head's local direction that matches the
  // object's forward at binding time. It is correct only if the head faces forward in the rest
  // pose.
  if (Transform* head = bones_[static_cast<size_t>(HumanBodyBones::Head)].transform.get())
    headForwardLocal_ = Quaternion::Inverse(head->rotation()) * transform().forward();
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) {
  const int i = static_cast<int>(bone);
  if (i < 0 || i >= kHumanBoneCount) return nullptr;
  // Binding here lets callers ask for a bone before the first animation step.
  BindBones();
  return bones_[static_cast<size_t>(i)].transform.get();
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
  (void)eyesWeight;  // eyes are not turned: nothing reads them
  lookAtWeight_ = weight;
  lookAtBody_ = bodyWeight;
  lookAtHead_ = headWeight;
  lookAtClamp_ = clampWeight;
}

void Animator::MatchTarget(const Vector3& position, const Quaternion& rotation, AvatarTarget target,
                           const Vector3& positionWeight, float rotationWeight, float startNormalizedTime,
                           float targetNormalizedTime) {
  // The request is tied to the state current on layer 0 at this moment. A second call replaces the
  // first.
  match_ = MatchTargetRequest{position,       rotation,           target, positionWeight, rotationWeight,
                              startNormalizedTime, targetNormalizedTime, GetCurrentAnimatorStateInfo(0).fullPathHash};
  matching_ = true;
}

void Animator::InterruptMatchTarget(bool completeMatch) {
  if (!matching_) return;
  matching_ = false;
  if (completeMatch && match_.target == AvatarTarget::Root) {
    Vector3 p = transform().position();
    p.x += (match_.position.x - p.x) * match_.positionWeight.x;
    p.y += (match_.position.y - p.y) * match_.positionWeight.y;
    p.z += (match_.position.z - p.z) * match_.positionWeight.z;
    transform().SetPosition(p);
    transform().SetRotation(Quaternion::Slerp(transform().rotation(), match_.rotation, match_.rotationWeight));
  }
}

// The queued callbacks point at clips and events, and a handler may assign another controller;
// keepAlive holds the one they came from until the list is done.
void Animator::Dispatch(const std::shared_ptr<const AnimatorController>& keepAlive) {
  (void)keepAlive;
  using Kind = AnimatorStateMachine::CallbackKind;
  // Handlers may call back into the animator; work on this step's list alone.
  std::vector<AnimatorStateMachine::Callback> calls;
  calls.swap(calls_);
  for (const auto& c : calls) {
    if (c.kind == Kind::Event) {
      AnimationEvent e;
      e.functionName = c.event->functionName;
      e.stringParameter = c.event->stringParameter;
      e.floatParameter = c.event->floatParameter;
      e.intParameter = c.event->intParameter;
      e.objectReferenceParameter = c.event->objectReferenceParameter;
      e.time = c.event->time;
      e.layer = c.layer;
      e.animatorStateInfo = c.info;
      e.animatorClipInfo = {c.clip, c.clipWeight};
      bool handled = false;
      // The event goes to every receiver on the object. The call stands left of the || so that an
      // earlier success does not skip later components.
      for (Component* comp : gameObject().GetComponents<Component>())
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(comp)) handled = r->ReceiveAnimationEvent(e) || handled;
      if (!handled)
        Debug::LogError("Animator(" + gameObject().name() + ") ERROR: AnimationEvent '" + e.functionName +
                        "' on clip '" + c.clip->name + "' has no receiver");
      continue;
    }
    // behaviours_ is sorted by layer, then state (built in that order).
    auto first = std::lower_bound(behaviours_.begin(), behaviours_.end(), c, [](const BoundBehaviour& b, const auto& k) {
      // Orders by layer first, so (0, 5) comes before (1, 0). The search lands on the first
      // behaviour of the state, and the loop below walks the run that shares both numbers.
      return b.layer < k.layer || (b.layer == k.layer && b.state < k.state);
    });
    for (auto it = first; it != behaviours_.end() && it->layer == c.layer && it->state == c.state; ++it) {
      BoundBehaviour& b = *it;
      switch (c.kind) {
        case Kind::StateEnter: b.instance->OnStateEnter(*this, c.info, c.layer); break;
        case Kind::StateUpdate: b.instance->OnStateUpdate(*this, c.info, c.layer); break;
        case Kind::StateExit: b.instance->OnStateExit(*this, c.info, c.layer); break;
        default: break;
      }
    }
  }
  calls.clear();
  if (calls_.empty()) calls_.swap(calls);  // keep the buffer
}

void Animator::SolveOwnIK() {
  auto bone = [&](HumanBodyBones b) { return bones_[static_cast<size_t>(b)].transform.get(); };
  // Rows follow the order of AvatarIKGoal, since goals_ and kChains share the index g. Reordering
  // the enum means reordering these rows.
  static const HumanBodyBones kChains[4][3] = {
      {HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot},
      {HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot},
      {HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand},
      {HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand}};
  for (size_t g = 0; g < 4; ++g) {
    const Goal& goal = goals_[g];
    if (goal.positionWeight <= 0.f && goal.rotationWeight <= 0.f) continue;
    Transform *a = bone(kChains[g][0]), *b = bone(kChains[g][1]), *c = bone(kChains[g][2]);
    // A limb needs all three bones; if one is missing, its goal is skipped and the other limbs are
    // still solved.
    if (!a || !b || !c) continue;
    LimbGoal lg;
    lg.position = goal.position;
    lg.rotation = goal.rotation;
    lg.positionWeight = goal.positionWeight;
    lg.rotationWeight = goal.rotationWeight;
    SolveLimb(*a, *b, *c, lg);
  }
  if (lookAtWeight_ > 0.f)
    if (Transform* head = bone(HumanBodyBones::Head)) {
      std::vector<Transform*> spine;
      // Collected from the lowest bone upwards, leaving out roles the skeleton lacks, so the list
      // may be empty.
      for (HumanBodyBones s : {HumanBodyBones::Spine, HumanBodyBones::Chest, HumanBodyBones::UpperChest})
        if (Transform* t = bone(s)) spine.push_back(t);
      SolveLookAt(spine, *head, headForwardLocal_, lookAtPosition_, lookAtWeight_, lookAtBody_, lookAtHead_,
                  lookAtClamp_);
    }
}

void Animator::Update(float dt) {
  auto controller = machine_.controller();  // kept alive through the callbacks
  if (!controller) return;
  BindBones();
  // Starting from the rest pose keeps the previous step's IK from adding up frame after frame.
  for (size_t i : boundBones_)
    if (Transform* t = bones_[i].transform.get()) {
      const Bone& b = bones_[i];
      t->SetLocalPosition(b.localPosition);
      t->SetLocalRotation(b.localRotation);
    }

  machine_.Step(dt, calls_);
  // Runs before the root motion below is computed, so handlers that read deltaPosition still see
  // the previous step's values.
  Dispatch(controller);

  const auto& rm = machine_.rootMotion();
  const Quaternion rotation = transform().rotation();
  // The clip's motion is relative to the object; turning it by the current rotation makes it
  // follow wherever the object faces.
  deltaPosition_ = rotation * Vector3{rm.position[0], rm.position[1], rm.position[2]};
  // Most clips don't turn: no trigonometry for a zero turn.
  const bool turns = rm.turnDegrees != 0.f;
  deltaRotation_ = turns ? Quaternion::AngleAxis(rm.turnDegrees, Vector3::up) : Quaternion::identity;
  rootPosition_ = transform().position() + deltaPosition_;
  // Multiplying on the right turns the object about its own up axis, not the world's.
  rootRotation_ = turns ? rotation * deltaRotation_ : rotation;
  velocity_ = dt > 0.f ? deltaPosition_ / dt : Vector3::zero;

  if (matching_) {
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    // With a target time of 0.6, a step that lands on 0.65 ends the match.
    if (info.fullPathHash != match_.stateHash || info.normalizedTime >= match_.targetNormalizedTime)
      matching_ = false;
  }

  // IK pass, then the motion step; only while this object still runs.
  if (!isActiveAndEnabled()) return;
  // The components as they are now; the buffer is kept from frame to frame.
  std::vector<Component*> comps;
  // Taking the buffer into a local keeps this list intact if a callback steps the animator again.
  comps.swap(components_);
  comps.clear();
  for (const auto& c : gameObject().components()) comps.push_back(c.get());
  // Components are called once for each marked layer, so two such layers mean two calls per step.
  for (int layer = 0; layer < machine_.layerCount(); ++layer) {
    if (!machine_.ikPass(layer)) continue;
    for (Component* c : comps)
      if (c != this && c->isActiveAndEnabled()) c->OnAnimatorIK(layer);
  }
  // Goals set inside OnAnimatorIK therefore take effect in the same step.
  SolveOwnIK();
  for (Component* c : comps)
    if (c != this && c->isActiveAndEnabled()) c->OnAnimatorMove();
  if (components_.empty()) components_.swap(comps);
  if (applyRootMotion) {
    // The position is read again here, so a move made by the callbacks above is kept and the delta
    // is added to it.
    transform().SetPosition(transform().position() + deltaPosition_);
    transform().SetRotation(rootRotation_);
  }
}

}  // namespace engine
