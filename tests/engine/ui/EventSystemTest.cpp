/*
 * Checks how pointer input becomes events: which objects a screen point hits and in what order,
 * who receives enter, exit and click, and what switches them off. Tests feed one pointer state at
 * a time through the scene helper, or let the runtime poll an action source each frame. Hover and
 * press carry over from one state to the next, so the order of the calls in a test matters.
 * Recorder components write what they receive to a shared log.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

using test::Scene;

// AddComponent passes no arguments to Recorder, so it finds its log here. A test using Recorder
// has to point this at its own vector before sending any pointer input.
std::vector<std::string>* gLog = nullptr;

// A game component that reacts to pointer events, as canvas trackers do.
struct Recorder : Component, EventHandler {
    void OnPointerEnter(PointerEventData&) override { gLog->push_back("enter " + gameObject().name()); }
    void OnPointerExit(PointerEventData&) override { gLog->push_back("exit " + gameObject().name()); }
    void OnPointerClick(PointerEventData&) override { gLog->push_back("click " + gameObject().name()); }
};

// The Image is the graphic that the raycast hits. The Button alone would give the pointer nothing
// to land on.
Button* MakeButton(Scene& s, RectTransform* parent, const std::string& name, float x, float y) {
    RectTransform* r = s.Box(name, parent, x, y, 100, 40);
    Scene::Add<Image>(r);
    return Scene::Add<Button>(r);
}

TEST(EventSystem, TransparentNonBlockingGroupHidesItsButton) {
    Scene s;
    RectTransform* panel = s.Box("Panel", s.root, 0, 0, 800, 600);
    auto* group = Scene::Add<CanvasGroup>(panel);
    Button* button = MakeButton(s, panel, "Reply", 100, 100);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    group->alpha = 0;
    // This flag is what lets the pointer through, not the alpha: further down the group is still
    // at alpha 0, yet its button is clicked once blocking is back on.
    group->blocksRaycasts = false;
    s.Click({150, 120});
    EXPECT_FALSE(s.events->IsPointerOverGameObject());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(s.events->currentSelectedGameObject(), nullptr);

    group->blocksRaycasts = true;
    s.Click({150, 120});
    EXPECT_TRUE(s.events->IsPointerOverGameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s.events->currentSelectedGameObject(), &button->gameObject());

    // Not interactable: still over a control, but no click.
    group->interactable = false;
    s.Click({150, 120});
    EXPECT_TRUE(s.events->IsPointerOverGameObject());
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, RaycastOrderFollowsCanvasSortingAndSiblings) {
    Scene s;
    RectTransform* overlayRoot = CreateElement("Overlay");
    auto* overlay = Scene::Add<Canvas>(overlayRoot);
    overlay->sortingOrder = 5;
    Button* back = MakeButton(s, s.root, "Back", 100, 100);
    Button* front = MakeButton(s, s.root, "Front", 120, 100);
    Button* top = MakeButton(s, overlayRoot, "Top", 180, 100);
    // x = 190 lies in all three buttons: Back spans 100 to 200, Front 120 to 220 and Top 180 to
    // 280. The higher sortingOrder comes first, and within one canvas the later sibling is in
    // front.
    const auto hits = s.events->RaycastAll({190, 110});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], &top->gameObject());
    EXPECT_EQ(hits[1], &front->gameObject());
    EXPECT_EQ(hits[2], &back->gameObject());
    // Disabling the canvas component takes its whole content out of the raycast, though the
    // objects stay active.
    overlay->SetEnabled(false);
    EXPECT_EQ(s.events->RaycastAll({190, 110}).front(), &front->gameObject());
    // Graphics that are not raycast targets let the pointer through.
    front->GetComponent<Graphic>()->raycastTarget = false;
    EXPECT_EQ(s.events->RaycastAll({190, 110}).front(), &back->gameObject());
}

TEST(EventSystem, EnterExitAndClickNeedPressAndReleaseOnTheSameElement) {
    Scene s;
    std::vector<std::string> log;
    gLog = &log;
    // A recorder on the parent shows which events also reach ancestors and which stop at the
    // element.
    s.root->gameObject().AddComponent<Recorder>();
    RectTransform* a = s.Box("A", s.root, 0, 0, 100, 100);
    RectTransform* b = s.Box("B", s.root, 200, 0, 100, 100);
    for (RectTransform* r : {a, b}) {
        Scene::Add<Image>(r);
        Scene::Add<Recorder>(r);
    }
    s.Pointer({50, 50});
    s.Pointer({50, 50}, true);
    s.Pointer({250, 50}, true);
    s.Pointer({250, 50}, false);  // released over another element: no click
    s.Click({250, 50});
    s.Pointer({500, 500});
    // Moving from A to B stays inside the canvas, so Canvas is entered once and left only when the
    // pointer hits nothing. The press began on A, so only the later full click on B counts, and
    // B's handler takes it without Canvas seeing it.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Canvas", "enter A", "exit A", "enter B", "click B", "exit B",
                                             "exit Canvas"}));
    // A disabled handler gets nothing: the events go to the nearest live one above.
    log.clear();
    b->GetComponent<Recorder>()->SetEnabled(false);
    s.Click({250, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"enter Canvas", "click Canvas"}));
}

TEST(EventSystem, SwitchingModulesOffDropsHover) {
    Scene s;
    std::vector<std::string> log;
    gLog = &log;
    RectTransform* a = s.Box("A", s.root, 0, 0, 100, 100);
    Scene::Add<Image>(a);
    Scene::Add<Recorder>(a);
    s.Pointer({50, 50});
    s.pointer->SetEnabled(false);
    s.Click({50, 50});
    s.pointer->SetEnabled(true);
    s.Pointer({50, 50});
    s.pointer->DeselectUnderPointer();
    // Switching the module off ends the hover, and the click made meanwhile leaves no entry. Once
    // it is back on, the same position enters A afresh, and DeselectUnderPointer drops that hover
    // again.
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A", "enter A", "exit A"}));
}

TEST(EventSystem, WorldSpaceCanvasIsHitThroughTheCameraRay) {
    Scene s;
    GameObject* camObject = GameObject::Create("Camera_Main");
    auto* cam = camObject->AddComponent<Camera>();
    RectTransform* phoneRoot = CreateElement("Phone");
    phoneRoot->sizeDelta = {200, 400};
    auto* phone = Scene::Add<Canvas>(phoneRoot);
    phone->renderMode = Canvas::RenderMode::WorldSpace;
    phone->worldCamera = cam;
    phoneRoot->transform().SetPosition({0, 0, 10});
    // Scales 200 x 400 canvas units down to 2 x 4 world units, so the 50-unit key is 0.5 wide, 10
    // units in front of the camera.
    phoneRoot->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    RectTransform* key = CreateElement("Key", phoneRoot);  // the middle of the screen
    key->sizeDelta = {50, 50};
    Scene::Add<Image>(key);
    // The ray through the screen's centre meets the canvas at its centre.
    EXPECT_EQ(s.events->RaycastAll({400, 300}), std::vector<GameObject*>{&key->gameObject()});
    EXPECT_TRUE(s.events->RaycastAll({700, 300}).empty());
    // The key's centre seen by the camera is the screen's centre; its edge test agrees.
    const Vector2 centre = key->ScreenCenterSeenBy(cam);
    EXPECT_NEAR(centre.x, 400, 1e-2);
    EXPECT_NEAR(centre.y, 300, 1e-2);
    // A null camera is accepted here, and the answer still agrees with the camera's view of the
    // key.
    EXPECT_TRUE(key->ContainsScreenPointSeenBy({405, 305}, nullptr));
    EXPECT_FALSE(key->ContainsScreenPointSeenBy({700, 300}, nullptr));
    // Behind the camera, the ray misses.
    phoneRoot->transform().SetPosition({0, 0, -10});
    EXPECT_TRUE(s.events->RaycastAll({400, 300}).empty());
}

TEST(EventSystem, EventTriggerEntriesFireForTheirEvents) {
    Scene s;
    RectTransform* bg = s.Box("Background", s.root, 0, 0, 800, 600);
    Scene::Add<Image>(bg);
    auto* trigger = Scene::Add<EventTrigger>(bg);
    int clicks = 0;
    int enters = 0;
    // emplace_back returns the new entry, and back() on the next line refers to the same one. The
    // second pair adds its own entry, so each callback belongs to one event type.
    trigger->triggers.emplace_back().eventID = EventTrigger::EventTriggerType::PointerClick;
    trigger->triggers.back().callback.AddListener([&](PointerEventData*) { ++clicks; });
    trigger->triggers.emplace_back().eventID = EventTrigger::EventTriggerType::PointerEnter;
    trigger->triggers.back().callback.AddListener([&](PointerEventData*) { ++enters; });
    s.Click({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(enters, 1);
}

TEST(EventSystem, ActionSourceFeedsEachFrame) {
    Scene s;
    Button* b = MakeButton(s, s.root, "Continue", 100, 100);
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    int frame = 0;
    s.events->actionSource = [&] {
        UIActionStates in;
        in.pointerPosition = {150, 120};
        // Held on frames 0 and 2, released on 1 and 3. Each press and release pair makes one
        // click, so four frames give two.
        in.pointerHeld = (frame++ % 2) == 0;
        return in;
    };
    s.runtime.RunFrames(4);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine::ui
