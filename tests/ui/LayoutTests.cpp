#include "UiTestScene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

using Ui::RectTransform;
using Ui::Vector2;

namespace {

using LayoutTest = UiTest;

Ui::Rect CanvasRectOf(Engine::GameObject& object) {
    return object.GetComponent<RectTransform>()->CanvasBounds();
}

TEST_F(LayoutTest, AVerticalGroupStacksChildrenAndAFitterSizesItToThem) {
    // A chat bubble: padding, a wrapped text and a fixed-height photo, the bubble sized to its content.
    Engine::GameObject& bubble = Panel("Bubble", {0, 0}, {300, 10});
    auto& group = bubble.AddComponent<Ui::VerticalLayoutGroup>();
    group.SetPadding({10, 10, 20, 20});
    group.SetSpacing(5);
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);
    bubble.AddComponent<Ui::ContentSizeFitter>().SetVerticalFit(Ui::ContentSizeFitter::FitMode::PreferredSize);
    Engine::GameObject& textObject = Panel(bubble, "Text", {0, 0}, {0, 0}, false);
    auto& text = textObject.AddComponent<Ui::Text>();
    text.SetFontSize(20); // 10 units a character, 24 a line
    text.SetText("one two three four five six seven");
    Engine::GameObject& photo = Panel(bubble, "Photo", {0, 0}, {0, 0});
    photo.AddComponent<Ui::LayoutElement>().SetPreferredHeight(100);

    canvas->UpdateLayout();
    // 280 units wide inside the padding: "one two three four five six" (270) and "seven".
    EXPECT_FLOAT_EQ(textObject.GetComponent<RectTransform>()->Size().X, 280.0f);
    EXPECT_FLOAT_EQ(textObject.GetComponent<RectTransform>()->Size().Y, 48.0f);
    EXPECT_FLOAT_EQ(bubble.GetComponent<RectTransform>()->Size().Y, 20 + 48 + 5 + 100 + 20);
    // Top to bottom inside the bubble (whose lower-left is at the canvas origin).
    EXPECT_FLOAT_EQ(CanvasRectOf(textObject).Y + CanvasRectOf(textObject).Height, 193.0f - 20.0f);
    EXPECT_FLOAT_EQ(CanvasRectOf(photo).Y, 20.0f);
    EXPECT_FLOAT_EQ(CanvasRectOf(photo).X, 10.0f);

    // An inactive child takes no room.
    photo.SetActive(false);
    canvas->UpdateLayout();
    EXPECT_FLOAT_EQ(bubble.GetComponent<RectTransform>()->Size().Y, 20 + 48 + 20);
}

TEST_F(LayoutTest, AHorizontalGroupAlignsAndExpandsChildren) {
    Engine::GameObject& bar = Panel("Bar", {0, 0}, {600, 100}, false);
    auto& group = bar.AddComponent<Ui::HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildAlignment(Ui::TextAnchor::MiddleCenter);
    Engine::GameObject& a = Panel(bar, "A", {0, 0}, {100, 40});
    Engine::GameObject& b = Panel(bar, "B", {0, 0}, {100, 40});
    canvas->UpdateLayout();
    // Not controlling sizes: the 210-unit block is centred, each child centred across.
    EXPECT_FLOAT_EQ(CanvasRectOf(a).X, 195.0f);
    EXPECT_FLOAT_EQ(CanvasRectOf(b).X, 305.0f);
    EXPECT_FLOAT_EQ(CanvasRectOf(a).Y, 30.0f);

    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);
    a.AddComponent<Ui::LayoutElement>().SetPreferredWidth(100);
    b.AddComponent<Ui::LayoutElement>().SetPreferredWidth(200);
    canvas->UpdateLayout();
    // 290 units left over, shared equally; heights from the children (none: 0).
    EXPECT_FLOAT_EQ(CanvasRectOf(a).Width, 245.0f);
    EXPECT_FLOAT_EQ(CanvasRectOf(b).X, 255.0f);
    EXPECT_FLOAT_EQ(CanvasRectOf(b).Width, 345.0f);
}

TEST_F(LayoutTest, TheSafeAreaKeepsContentClearOfTheNotch) {
    Ui::Screen::SetResolution(1080, 2400);
    Ui::Screen::SetSafeArea({0, 60, 1080, 2240}); // 60 px home bar, 100 px notch
    Engine::GameObject& safe = canvasObject->CreateChild("Safe");
    safe.AddComponent<RectTransform>();
    safe.AddComponent<Ui::SafeArea>();
    canvas->UpdateLayout();
    const Ui::Rect rect = CanvasRectOf(safe);
    EXPECT_NEAR(rect.Y, 40.0f, 1e-3); // in canvas units (1.5 px each)
    EXPECT_NEAR(rect.Y + rect.Height, 1600.0f - 100.0f / 1.5f, 1e-3);

    // The desktop: the whole window is safe.
    Ui::Screen::SetResolution(Ui::Screen::DEFAULT_WIDTH, Ui::Screen::DEFAULT_HEIGHT);
    Ui::Screen::SetSafeArea({0, 0, Ui::Screen::DEFAULT_WIDTH, Ui::Screen::DEFAULT_HEIGHT});
    canvas->UpdateLayout();
    EXPECT_EQ(CanvasRectOf(safe), Ui::Rect(0, 0, 720, 1280));
}

} // namespace
