#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"

#include <string>
#include <vector>

using Ui::EventSystem;
using Ui::Vector2;

namespace {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Writes every pointer event it gets as "name.Event".
class PointerProbe : public Engine::Component,
                     public Ui::IPointerDownHandler,
                     public Ui::IPointerUpHandler,
                     public Ui::IPointerClickHandler,
                     public Ui::IBeginDragHandler,
                     public Ui::IDragHandler,
                     public Ui::IEndDragHandler {
public:
    void OnPointerDown(const Ui::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const Ui::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const Ui::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(const Ui::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(const Ui::PointerEventData& data) override { Note("Drag" + std::to_string(int(data.Delta.X))); }
    void OnEndDrag(const Ui::PointerEventData&) override { Note("EndDrag"); }
    void Note(const std::string& what) { Events().push_back(Name() + "." + what); }
};

class PointerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A screen of the reference canvas' size, so a screen pixel is a canvas unit in these scenes.
        Ui::Screen::SetResolution(720, 1280);
        Events().clear();
    }
    std::string HitName(Vector2 at) {
        Engine::GameObject* hit = EventSystem::Raycast(at);
        return hit != nullptr ? hit->Name() : "-";
    }
};

TEST_F(PointerTest, HitTestingHonoursDrawOrderNestedGroupsAndBlockingPanels) {
    // Back to front: a screen with a button, a hidden overlay screen holding a visible button of its own,
    // a popup group that is shown but not interactable, and an input-blocking panel over the lower half.
    Engine::GameObject& screen = Panel("Screen", {0, 0}, {720, 1280});
    Panel(screen, "ScreenButton", {100, 1000}, {200, 100});
    Panel(screen, "LowerButton", {100, 100}, {200, 100});
    Engine::GameObject& overlay = Panel("Overlay", {0, 0}, {720, 1280}, false);
    auto& overlayGroup = overlay.AddComponent<Ui::CanvasGroup>();
    Engine::GameObject& overlayInner = Panel(overlay, "OverlayInner", {0, 900}, {720, 380}, false);
    Panel(overlayInner, "OverlayButton", {100, 100}, {200, 100});
    Engine::GameObject& popup = Panel("Popup", {400, 900}, {300, 300});
    popup.AddComponent<Ui::CanvasGroup>().SetInteractable(false);
    Engine::GameObject& blocker = Panel("Blocker", {0, 0}, {720, 640});

    overlayGroup.SetBlocksRaycasts(false);
    struct Case {
        Vector2 At;
        const char* Expected;
    };
    const Case hidden[] = {
        {{150, 1050}, "ScreenButton"}, // the hidden overlay's button above it lets the tap through
        {{500, 1000}, "Popup"},        // not interactable, still blocks the screen behind it
        {{150, 150}, "Blocker"},       // the blocking panel swallows the tap meant for the button below
        {{500, 700}, "Screen"},
    };
    for (const Case& c : hidden) {
        EXPECT_EQ(HitName(c.At), c.Expected) << c.At.X << "," << c.At.Y;
    }

    // Showing the overlay puts its nested button on top; an inner group that ignores its parents can
    // still switch raycasts off for its own subtree only.
    overlayGroup.SetBlocksRaycasts(true);
    EXPECT_EQ(HitName({150, 1050}), "OverlayButton");
    auto& innerGroup = overlayInner.AddComponent<Ui::CanvasGroup>();
    innerGroup.SetBlocksRaycasts(false);
    EXPECT_EQ(HitName({150, 1050}), "ScreenButton");
    overlayGroup.SetBlocksRaycasts(false);
    innerGroup.SetBlocksRaycasts(true);
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_EQ(HitName({150, 1050}), "OverlayButton");

    // Deactivating the blocker and clipping by a mask.
    blocker.SetActive(false);
    EXPECT_EQ(HitName({150, 150}), "LowerButton");
    Engine::GameObject& viewport = Panel("Viewport", {0, 0}, {720, 120});
    viewport.AddComponent<Ui::RectMask>();
    Panel(viewport, "ClippedRow", {0, 0}, {720, 400});
    EXPECT_EQ(HitName({150, 110}), "ClippedRow");
    EXPECT_EQ(HitName({150, 150}), "LowerButton"); // the row's part outside the viewport is not there
}

TEST_F(PointerTest, ClicksDragsAndReleasesGoToTheirHandlers) {
    Engine::GameObject& card = Panel("Card", {100, 100}, {400, 400});
    card.AddComponent<PointerProbe>();
    Engine::GameObject& label = Panel(card, "Label", {10, 10}, {100, 50}); // no handler: events bubble up
    (void)label;
    Panel("Other", {600, 100}, {100, 100}).AddComponent<PointerProbe>();

    EventSystem::PointerDown({120, 120});
    EventSystem::PointerMove({125, 120}); // below the drag threshold
    EventSystem::PointerUp({125, 120});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Card.Down", "Card.Up", "Card.Click"}));

    Events().clear();
    EventSystem::PointerDown({300, 300});
    EventSystem::PointerMove({330, 300});
    EventSystem::PointerMove({650, 150}); // over another handler: the drag stays with the card
    EventSystem::PointerUp({650, 150});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Card.Down", "Card.BeginDrag", "Card.Drag30", "Card.Drag320",
                                                  "Card.Up", "Card.EndDrag"}));

    Events().clear();
    EventSystem::PointerDown({650, 150}); // pressed on Other, released on the card: no click anywhere
    EventSystem::PointerUp({300, 300});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Other.Down", "Other.Up"}));
}

TEST_F(PointerTest, TouchDeltaIsTheMovementSinceThePreviousFrame) {
    EXPECT_EQ(Ui::Input::TouchCount(), 0);
    EventSystem::PointerDown({100, 100});
    Engine::FrameLoop::Step(0.016);
    ASSERT_EQ(Ui::Input::TouchCount(), 1);
    EXPECT_EQ(Ui::Input::GetTouch(0).Phase, Ui::TouchPhase::Began);
    EventSystem::PointerMove({110, 100});
    EventSystem::PointerMove({130, 90}); // two moves before one frame add up
    Engine::FrameLoop::Step(0.016);
    EXPECT_EQ(Ui::Input::GetTouch(0).DeltaPosition, Vector2(30, -10));
    EXPECT_EQ(Ui::Input::GetTouch(0).Phase, Ui::TouchPhase::Moved);
    Engine::FrameLoop::Step(0.016); // no movement in this frame
    EXPECT_EQ(Ui::Input::GetTouch(0).DeltaPosition, Vector2(0, 0));
    EXPECT_EQ(Ui::Input::GetTouch(0).Phase, Ui::TouchPhase::Stationary);
    EventSystem::PointerUp({130, 90});
    EXPECT_EQ(Ui::Input::TouchCount(), 0);
}

TEST_F(PointerTest, ScreenPixelsMapOntoTheReferenceCanvas) {
    // A 1080 x 2400 phone matched on width: 1.5 pixels per unit, the canvas 720 x 1600 units.
    Ui::Screen::SetResolution(1080, 2400);
    canvas->UpdateLayout();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
    EXPECT_FLOAT_EQ(canvas->Size().Y, 1600.0f);
    Engine::GameObject& top = canvasObject->CreateChild("TopBar");
    auto& rect = top.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 100});
    top.AddComponent<Ui::Image>();
    EXPECT_EQ(HitName({540, 2400 - 10}), "TopBar");
    EXPECT_EQ(HitName({540, 2400 - 160}), "-");
    Vector2 centre;
    ASSERT_TRUE(EventSystem::ScreenCenterOf(top, centre));
    EXPECT_FLOAT_EQ(centre.Y, 2400.0f - 75.0f);

    // Rotated and scaled elements are hit in their own shape.
    rect.SetLocalRotation(90);
    rect.SetLocalScale({0.5f, 0.5f});
    const Ui::Rect bounds = rect.CanvasBounds();
    EXPECT_NEAR(bounds.Width, 50.0f, 1e-3);
    EXPECT_NEAR(bounds.Height, 360.0f, 1e-3);
}

} // namespace
