#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/UiTestScene.h"

namespace {

using platform::SceneObject;
using platform::Vector2;
using platform::ui::Button;
using platform::ui::Image;
namespace UiLayout = platform::ui::UiLayout;

// The screen is 1080 x 1920 at canvas scale 1, so canvas units are pixels here.
SceneObject& Box(SceneObject& parent, const char* name, Vector2 centre, Vector2 size) {
    // Both anchors sit at the parent's lower-left corner and the pivot is the middle, so the
    // position given is the box's centre measured from that corner.
    auto& object = UiLayout::CreateChild(
        parent, name, platform::ui::RectSpec{{0, 0}, {0, 0}, centre, size, {0.5f, 0.5f}});
    UiLayout::AddImage(object);
    return object;
}

// Back covers 300 to 700 on both axes and Front 400 to 600. So (500, 500) lies in both, (350, 350)
// in Back alone and (900, 900) in neither.
class HitTest : public ::testing::Test {
  protected:
    // Must stay the first member, because the initialisers of the boxes use its canvas.
    uitest::UiScene scene;
    SceneObject& back = Box(*scene.canvas, "Back", {500, 500}, {400, 400});
    SceneObject& front = Box(*scene.canvas, "Front", {500, 500}, {200, 200});
    SceneObject* Hit(Vector2 p) { return scene.events->Raycast(p); }
};

TEST_F(HitTest, TopMostTargetWins) {
    EXPECT_EQ(Hit({500, 500}), &front);  // later sibling over earlier
    EXPECT_EQ(Hit({350, 350}), &back);
    EXPECT_EQ(Hit({900, 900}), nullptr);
    auto& child = Box(back, "Child", {200, 200}, {50, 50});  // centre of Back, in Back's space
    EXPECT_EQ(Hit({500, 500}), &front) << "a later sibling covers an earlier one's children";
    // With Front out of the way the point is left to Back and its child, whose centre is 300 + 200
    // = 500 on each axis.
    front.SetActive(false);
    EXPECT_EQ(Hit({500, 500}), &child) << "children over parents";
}

// Switches Front off in three ways and restores it after the first two, so each way is seen to
// work alone. The inactive canvas at the end takes Back away as well.
TEST_F(HitTest, NonTargetsInactiveAndDisabledAreSkipped) {
    auto* image = front.GetComponent<Image>();
    image->raycastTarget = false;
    EXPECT_EQ(Hit({500, 500}), &back);
    image->raycastTarget = true;
    image->SetEnabled(false);
    EXPECT_EQ(Hit({500, 500}), &back);
    image->SetEnabled(true);
    front.SetActive(false);
    EXPECT_EQ(Hit({500, 500}), &back);
    scene.canvas->SetActive(false);
    EXPECT_EQ(Hit({500, 500}), nullptr);
}

TEST_F(HitTest, HigherSortOrderCanvasIsOnTop) {
    SceneObject& overlayCanvas = UiLayout::CreateCanvas(scene.engine, "Overlay", 5);
    SceneObject& over = Box(overlayCanvas, "Over", {500, 500}, {100, 100});
    EXPECT_EQ(Hit({500, 500}), &over);
    // Writing the field is enough to change the order; the next raycast must already use it.
    overlayCanvas.GetComponent<platform::ui::Canvas>()->sortOrder = -1;
    EXPECT_EQ(Hit({500, 500}), &front);
}

class ButtonClicks : public ::testing::Test {
  protected:
    // The body runs after the member initialisers, so buttonObject exists here although it is
    // declared further down.
    ButtonClicks() {
        button = &UiLayout::AddButton(buttonObject);
        button->AddListener([this] { ++clicks; });
    }
    uitest::UiScene scene;
    SceneObject& buttonObject = Box(*scene.canvas, "Button", {500, 500}, {200, 100});
    Button* button = nullptr;
    int clicks = 0;
    // The button covers 400 to 600 across and 450 to 550 up, so this point is on it and the next
    // one is well clear.
    const Vector2 inside{520, 510};
    const Vector2 outside{900, 1500};
};

// A click needs both ends of the touch on the button. The three parts release on it, press on it
// but release elsewhere, and press elsewhere but release on it.
TEST_F(ButtonClicks, ClickOnlyWhenReleasedOnTheButtonPressed) {
    scene.Tap(inside);
    EXPECT_EQ(clicks, 1) << "press and release in one frame";
    scene.Down(inside);
    EXPECT_TRUE(button->IsPressed());
    scene.Up(inside);
    EXPECT_EQ(clicks, 2);

    scene.Down(inside);
    scene.Move(outside);
    scene.Up(outside);
    EXPECT_EQ(clicks, 2) << "dragged out before release";
    EXPECT_FALSE(button->IsPressed());

    scene.Down(outside);
    scene.Move(inside);
    scene.Up(inside);
    EXPECT_EQ(clicks, 2) << "pressed elsewhere, released on the button";
}

// The label fills the button and is the object hit, but it handles no clicks. The press must pass
// up to the parent, which also becomes the selected object.
TEST_F(ButtonClicks, ALabelOnTheButtonPassesTheClickThrough) {
    auto& label = UiLayout::CreateStretched(buttonObject, "Label");
    UiLayout::AddText(label, "Play").raycastTarget = true;
    EXPECT_EQ(scene.events->Raycast(inside), &label);
    scene.Tap(inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene.events->CurrentSelectedGameObject(), &buttonObject);
}

TEST_F(ButtonClicks, NonInteractableOrDisabledButtonsDoNotClick) {
    button->SetInteractable(false);
    scene.Tap(inside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->tints.disabled);
    button->SetInteractable(true);
    // Interactable is restored first, so the disabled component alone has to stop the next click.
    button->SetEnabled(false);
    scene.Tap(inside);
    EXPECT_EQ(clicks, 0);
    button->SetEnabled(true);
    scene.Tap(inside);
    EXPECT_EQ(clicks, 1);
    // This also drops the counter added by the fixture, so the count stays at 1.
    button->RemoveAllListeners();
    scene.Tap(inside);
    EXPECT_EQ(clicks, 1);
}

// A component a listener calls into, on an object of its own.
class ClickCounter : public platform::Component {
  public:
    void Count() { ++count; }
    int count = 0;
};

// A listener added with an owner is tied to that component's life, while one added without an
// owner runs until it is removed.
TEST_F(ButtonClicks, BoundListenersRunWhileTheirOwnerExistsAndAreSkippedAfter) {
    SceneObject& ownerObject = scene.engine.CreateObject("Owner");
    ClickCounter& owner = *ownerObject.AddComponent<ClickCounter>();
    std::vector<std::string> order;
    button->AddListener(owner, &ClickCounter::Count);
    // The callable is handed the owner as an argument, so it needs no captured reference that
    // could outlive it.
    button->AddListener(owner, [&order](ClickCounter&) { order.push_back("bound"); });
    button->AddListener([&order] { order.push_back("unbound"); });
    scene.Tap(inside);
    EXPECT_EQ(owner.count, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"bound", "unbound"})) << "in the order added";

    // From here on the test must not use owner. The frame that follows passes before the button is
    // tried again.
    scene.engine.Destroy(&ownerObject);
    scene.Frame();
    order.clear();
    scene.Tap(inside);
    // Runs the listeners without any touch. With one tap before the owner was destroyed and one
    // after, this makes the third count.
    button->Press();
    EXPECT_EQ(clicks, 3) << "the fixture's unbound listener still runs";
    EXPECT_EQ(order, (std::vector<std::string>{"unbound", "unbound"}));
}

// Neither the button nor its box takes drags, but the canvas above them does through the recorder.
// Moving 40 pixels passes the 10 pixel threshold, so the canvas takes over the touch.
TEST_F(ButtonClicks, ADragTakenByAnAncestorCancelsTheClick) {
    auto* list = scene.canvas->AddComponent<uitest::EventRecorder>(platform::ui::kAnyDrag);
    scene.Down(inside);
    scene.Move(inside + Vector2(0, 40));
    scene.Up(inside + Vector2(0, 40));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed()) << "the drag released the button";
    EXPECT_EQ(list->log, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST_F(ButtonClicks, SelectionFollowsPresses) {
    auto& stickArea = Box(*scene.canvas, "StickArea", {540, 200}, {1080, 400});
    stickArea.AddComponent<platform::ui::Joystick>();
    auto& plain = Box(*scene.canvas, "Plain", {540, 1500}, {200, 200});
    auto* es = scene.events;
    // The steps build on each other. A press on the button comes before each clearing step, so an
    // empty selection there is a real change.
    const struct {
        const char* what;
        Vector2 where;
        SceneObject* selected;
        bool overUi;
    } steps[] = {
        {"press on a button selects it", inside, &buttonObject, true},
        {"press on an image without handlers clears it", {540, 1500}, nullptr, true},
        {"press on the button again", inside, &buttonObject, true},
        {"press on nothing clears it", outside, nullptr, false},
        {"press on the button again", inside, &buttonObject, true},
        {"press on the joystick clears it", {540, 200}, nullptr, true},
    };
    for (const auto& step : steps) {
        scene.Tap(step.where);
        EXPECT_EQ(es->CurrentSelectedGameObject(), step.selected) << step.what;
        EXPECT_EQ(es->IsPointerOverGameObject(), step.overUi) << step.what;
    }
    (void)plain;
    // Selects the button first, so that the null below shows the selection being cleared and not
    // merely absent from the start.
    scene.Tap(inside);
    button->SetInteractable(false);
    scene.Tap(inside);
    EXPECT_EQ(es->CurrentSelectedGameObject(), nullptr)
        << "a non-interactable button is not selectable";
}

// The offsets form 3-4-5 triangles: (3, 4) is 5 pixels from the start, and (6, 8) is exactly 10,
// which already counts as a drag. That move gives both begin and drag, the repeated position gives
// nothing, and the next move gives the second drag.
TEST(EventSystemTest, DragEventsAfterTheThreshold) {
    uitest::UiScene scene;
    auto& area = Box(*scene.canvas, "Area", {540, 960}, {600, 600});
    auto* recorder = area.AddComponent<uitest::EventRecorder>();
    const Vector2 start{540, 960};
    scene.Down(start);
    scene.Move(start + Vector2(3, 4));  // 5 px: below the 10 px threshold
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"down"}));
    scene.Move(start + Vector2(6, 8));  // 10 px
    scene.Move(start + Vector2(6, 8));  // no movement, no drag event
    scene.Move(start + Vector2(30, 8));
    scene.Up(start + Vector2(30, 8));
    // The drag belongs to the pressed object itself, so the release inside it still clicks.
    EXPECT_EQ(recorder->log,
              (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "click", "end"}));
    // The drag starts where the threshold was reached, not where the finger went down.
    EXPECT_EQ(recorder->beginPosition, start + Vector2(6, 8));
}

TEST(EventSystemTest, NoEventsWithoutAnActiveEventSystem) {
    uitest::UiScene scene;
    auto& area = Box(*scene.canvas, "Area", {540, 960}, {600, 600});
    auto* recorder = area.AddComponent<uitest::EventRecorder>();
    // Deactivating the object that carries the event system must silence the touches and also hide
    // it from Current.
    scene.events->Owner().SetActive(false);
    scene.Tap({540, 960});
    EXPECT_TRUE(recorder->log.empty());
    EXPECT_EQ(platform::ui::EventSystem::Current(scene.engine), nullptr);
}

}  // namespace
