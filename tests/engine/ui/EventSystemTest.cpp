#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

struct Recorder : EventHandler {
    std::vector<std::string>* log;
    std::string name;
    Recorder(RectTransform& r, std::vector<std::string>* l) : log(l), name(r.name()) { r.handlers.push_back(this); }
    void OnPointerEnter(PointerEventData&) override { log->push_back("enter " + name); }
    void OnPointerExit(PointerEventData&) override { log->push_back("exit " + name); }
    void OnPointerClick(PointerEventData&) override { log->push_back("click " + name); }
};

struct PointerScene {
    test::Scene scene{{800, 600}};
    EventSystem events;
    PointerInputModule pointer;
    PointerScene() { events.modules.push_back(&pointer); }
    void At(Vector2 p, bool held = false) {
        UIActionStates in;
        in.pointerPosition = p;
        in.pointerHeld = held;
        events.Update(in);
    }
    void Click(Vector2 p) {
        At(p, true);
        At(p, false);
    }
    Button* MakeButton(RectTransform* parent, const std::string& name, float x, float y) {
        RectTransform* r = scene.Box(name, parent, x, y, 100, 40);
        scene.Make<Image>(*r);
        return scene.Make<Button>(*r);
    }
};

TEST(EventSystem, TransparentNonBlockingGroupHidesItsButton) {
    PointerScene s;
    RectTransform* panel = s.scene.Box("Panel", s.scene.root, 0, 0, 800, 600);
    CanvasGroup group(*panel);
    Button* button = s.MakeButton(panel, "Reply", 100, 100);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    group.alpha = 0;
    group.blocksRaycasts = false;
    s.Click({150, 120});
    EXPECT_FALSE(s.events.IsPointerOverGameObject());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(s.events.currentSelectedGameObject(), nullptr);

    group.blocksRaycasts = true;
    s.Click({150, 120});
    EXPECT_TRUE(s.events.IsPointerOverGameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s.events.currentSelectedGameObject(), &button->rectTransform());

    // Not interactable: still over a control, but no click.
    group.interactable = false;
    s.Click({150, 120});
    EXPECT_TRUE(s.events.IsPointerOverGameObject());
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, RaycastOrderFollowsCanvasSortingAndSiblings) {
    PointerScene s;
    RectTransform overlayRoot("Overlay");
    Canvas overlay(overlayRoot);
    overlay.sortingOrder = 5;
    Button* back = s.MakeButton(s.scene.root, "Back", 100, 100);
    Button* front = s.MakeButton(s.scene.root, "Front", 120, 100);
    Button* top = s.MakeButton(&overlayRoot, "Top", 180, 100);
    const auto hits = s.events.RaycastAll({190, 110});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], &top->rectTransform());
    EXPECT_EQ(hits[1], &front->rectTransform());
    EXPECT_EQ(hits[2], &back->rectTransform());
    overlay.enabled = false;
    EXPECT_EQ(s.events.RaycastAll({190, 110}).front(), &front->rectTransform());
    // Graphics that are not raycast targets let the pointer through.
    front->rectTransform().graphic->raycastTarget = false;
    EXPECT_EQ(s.events.RaycastAll({190, 110}).front(), &back->rectTransform());
}

TEST(EventSystem, EnterExitAndClickNeedPressAndReleaseOnTheSameElement) {
    PointerScene s;
    std::vector<std::string> log;
    Recorder canvasRec(*s.scene.root, &log);
    RectTransform* a = s.scene.Box("A", s.scene.root, 0, 0, 100, 100);
    RectTransform* b = s.scene.Box("B", s.scene.root, 200, 0, 100, 100);
    s.scene.Make<Image>(*a);
    s.scene.Make<Image>(*b);
    Recorder ra(*a, &log);
    Recorder rb(*b, &log);
    s.At({50, 50});
    s.At({50, 50}, true);
    s.At({250, 50}, true);
    s.At({250, 50}, false);  // released over another element: no click
    s.Click({250, 50});
    s.At({500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"enter Canvas", "enter A", "exit A", "enter B", "click B", "exit B",
                                             "exit Canvas"}));
}

TEST(EventSystem, SwitchingModulesAndDeselectUnderPointer) {
    PointerScene s;
    std::vector<std::string> log;
    RectTransform* a = s.scene.Box("A", s.scene.root, 0, 0, 100, 100);
    s.scene.Make<Image>(*a);
    Recorder ra(*a, &log);
    s.At({50, 50});
    s.pointer.DeselectUnderPointer(s.events);
    s.pointer.enabled = false;
    s.Click({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A"}));
}

TEST(EventSystem, WorldSpaceCanvasIsHitThroughTheCameraRay) {
    PointerScene s;
    RectTransform phoneRoot("Phone");
    phoneRoot.sizeDelta = {200, 400};
    Canvas phone(phoneRoot);
    phone.renderMode = Canvas::RenderMode::WorldSpace;
    phone.worldCenter = {0, 0, 10};
    phone.worldRight = {0.01f, 0, 0};
    phone.worldUp = {0, 0.01f, 0};
    RectTransform* key = s.scene.Box("Key", &phoneRoot, 0, 0, 100, 100);  // bottom-left quarter
    s.scene.Make<Image>(*key);
    // Orthographic stand-in: a screen pixel maps to a ray straight ahead at x/100 - 4, y/100 - 3.
    phone.eventCamera = [](const Vector2& p, Vector3& origin, Vector3& dir) {
        origin = {p.x / 100 - 4, p.y / 100 - 3, 0};
        dir = {0, 0, 1};
        return true;
    };
    // World (-0.5, -1.5) is canvas pixel (50, 50).
    EXPECT_EQ(s.events.RaycastAll({350, 150}).size(), 1u);
    EXPECT_TRUE(s.events.RaycastAll({350 + 80, 150}).empty());
    phone.eventCamera = nullptr;
    EXPECT_TRUE(s.events.RaycastAll({350, 150}).empty());
}

TEST(EventSystem, EventTriggerEntriesFireForTheirEvents) {
    PointerScene s;
    RectTransform* bg = s.scene.Box("Background", s.scene.root, 0, 0, 800, 600);
    s.scene.Make<Image>(*bg);
    EventTrigger trigger(*bg);
    int clicks = 0;
    int enters = 0;
    trigger.triggers.emplace_back().eventID = EventTrigger::EventTriggerType::PointerClick;
    trigger.triggers.back().callback.AddListener([&](PointerEventData*) { ++clicks; });
    trigger.triggers.emplace_back().eventID = EventTrigger::EventTriggerType::PointerEnter;
    trigger.triggers.back().callback.AddListener([&](PointerEventData*) { ++enters; });
    s.Click({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(enters, 1);
}

}  // namespace
}  // namespace engine::ui
