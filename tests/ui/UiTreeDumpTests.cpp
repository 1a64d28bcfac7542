/*
 * Checks the flat list of elements that the UI dump collects from a live scene, and the JSON form
 * of the same data. Each test builds panels on the fixture's canvas, takes one dump and compares
 * it by index, so the order of the elements is part of what is tested. Hit results depend on which
 * panels overlap at an element's centre, so moving a panel can change another row's expectation.
 */
#include "UiTestScene.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeDump.h"

#include <nlohmann/json.hpp>

using Ui::UiTreeDump;

namespace {

class UiTreeDumpTest : public UiTest {
protected:
    // The base set-up comes first, since it resets the process state and creates the canvas the
    // panels hang on.
    void SetUp() override {
        UiTest::SetUp();
        Ui::Screen::SetResolution(720, 1280);
    }

    // The result points into the caller's vector and is good only while that vector lives
    // unchanged; null means that no path matches exactly.
    static const UiTreeDump::Element* Find(const std::vector<UiTreeDump::Element>& elements, const std::string& path) {
        for (const UiTreeDump::Element& element : elements) {
            if (element.Path == path) {
                return &element;
            }
        }
        return nullptr;
    }
};

// A button half covered by a faded popup, a label on the popup, an inactive panel: the dump tells which is
// reached, the alpha through the group, the texts and sprites, and leaves out what is not active.
TEST_F(UiTreeDumpTest, TellsWhatIsShownAndWhatATapAtEachCentreReaches) {
    // The centre is (200, 150), inside the popup that spans 350 x 400 from the origin, so a tap
    // there ends on the popup.
    Engine::GameObject& button = Panel("Play", {100, 100}, {200, 100});
    button.AddComponent<Ui::Button>();
    auto sprite = std::make_shared<Assets::Sprite>();
    sprite->Name = "PlayIcon";
    button.GetComponent<Ui::Image>()->SetSprite(sprite);
    // The centre (450, 150) lies to the right of the popup, so the button is reached although it
    // is not interactable.
    Engine::GameObject& free = Panel("Free", {400, 100}, {100, 100});
    free.AddComponent<Ui::Button>().SetInteractable(false);
    Engine::GameObject& popup = Panel("Popup", {0, 0}, {350, 400});
    popup.AddComponent<Ui::CanvasGroup>().SetAlpha(0.5f);
    Engine::GameObject& label = Panel(popup, "Label", {10, 300}, {200, 50}, false);
    label.AddComponent<Ui::Text>().SetText("<b>Hello</b>");
    Panel("Hidden", {600, 600}, {10, 10}).SetActive(false);

    const std::vector<UiTreeDump::Element> elements = UiTreeDump::Collect();

    struct Expected {
        const char* Path;
        const char* Kind;
        const char* Text;
        const char* Sprite;
        float Alpha;
        bool Interactable;
        bool Reached;
    };
    // A parent comes before its children, and siblings come in the order they were created.
    const Expected cases[] = {
        {"Canvas", "Canvas", "", "", 1.0f, false, false},
        {"Canvas/Play", "Button", "", "PlayIcon", 1.0f, true, false},
        {"Canvas/Free", "Button", "", "", 1.0f, false, true},
        {"Canvas/Popup", "Image", "", "", 0.5f, false, true},
        {"Canvas/Popup/Label", "Text", "Hello", "", 0.5f, false, true},
    };
    // This must be an ASSERT: the loop indexes elements by the size of the table.
    ASSERT_EQ(elements.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Path);
        EXPECT_EQ(elements[i].Path, cases[i].Path);
        EXPECT_EQ(elements[i].Kind, cases[i].Kind);
        EXPECT_EQ(elements[i].Text, cases[i].Text);
        EXPECT_EQ(elements[i].Sprite, cases[i].Sprite);
        EXPECT_FLOAT_EQ(elements[i].Alpha, cases[i].Alpha);
        EXPECT_EQ(elements[i].Interactable, cases[i].Interactable);
        EXPECT_EQ(elements[i].Reached, cases[i].Reached);
    }
    EXPECT_EQ(Find(elements, "Canvas/Play")->Bounds, Ui::Rect(100, 100, 200, 100));
}

TEST_F(UiTreeDumpTest, WritesJsonThatReadsBackElementByElement) {
    Panel("Play", {100, 100}, {200, 100}).AddComponent<Ui::Button>();

    const nlohmann::json document = nlohmann::json::parse(UiTreeDump::Json());

    // Element 0 is the canvas itself, so the button is element 1.
    ASSERT_EQ(document["elements"].size(), 2u);
    const nlohmann::json& play = document["elements"][1];
    EXPECT_EQ(play["path"], "Canvas/Play");
    EXPECT_EQ(play["kind"], "Button");
    // The array holds x, y, width and height, not two corners.
    EXPECT_EQ(play["rect"], nlohmann::json::array({100.0, 100.0, 200.0, 100.0}));
    EXPECT_EQ(play["alpha"], 1.0);
    EXPECT_EQ(play["interactable"], true);
    EXPECT_EQ(play["reached"], true);
}

} // namespace
