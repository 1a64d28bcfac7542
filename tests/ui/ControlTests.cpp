/*
 * Drives buttons, toggles and input fields through the event system, as taps and typing would, and
 * checks the events they raise. Listeners write to a counter or a log, so the tests see the order
 * and number of notifications as well as the final state. The last test uses the event type alone,
 * to pin down what happens when listeners are added or removed while it is being invoked.
 */
#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <vector>

using Ui::EventSystem;

namespace {

using ControlTest = UiTest;

TEST_F(ControlTest, ButtonsClickOnlyWhileInteractableAndTheirGroupsAllowIt) {
    Engine::GameObject& screen = Panel("Screen", {0, 0}, {720, 1280}, false);
    auto& group = screen.AddComponent<Ui::CanvasGroup>();
    Engine::GameObject& object = Panel(screen, "Ok", {100, 100}, {200, 100});
    auto& button = object.AddComponent<Ui::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });

    struct Case {
        bool ButtonInteractable, GroupInteractable;
        int ExpectedClicks;
    };
    const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        clicks = 0;
        button.SetInteractable(c.ButtonInteractable);
        group.SetInteractable(c.GroupInteractable);
        // The tap must find a target in every case, including those where no click follows; a
        // disabled button still receives it.
        ASSERT_TRUE(EventSystem::Tap(object));
        EXPECT_EQ(clicks, c.ExpectedClicks) << c.ButtonInteractable << c.GroupInteractable;
    }
}

TEST_F(ControlTest, TogglesFlipOnClickAndShowTheirMark) {
    Engine::GameObject& object = Panel("Male", {0, 0}, {100, 100});
    auto& toggle = object.AddComponent<Ui::Toggle>();
    auto& mark = Panel(object, "Mark", {0, 0}, {10, 10}).AddComponent<Ui::Image>();
    // The mark is a child lying over the toggle, so it is kept out of hit testing.
    mark.SetRaycastTarget(false);
    toggle.SetGraphic(&mark);
    std::vector<bool> values;
    toggle.OnValueChanged().AddListener([&](bool on) { values.push_back(on); });
    // Attaching the graphic already matches it to the toggle, which starts off.
    EXPECT_FALSE(mark.Enabled());
    EventSystem::Tap(object);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.Enabled());
    toggle.SetIsOn(true); // no change, no notification
    toggle.SetIsOnWithoutNotify(false);
    EventSystem::Tap(object);
    // One entry for each tap. The silent reset to off in between is why the second tap turns it on
    // again and reports true, not false.
    EXPECT_EQ(values, (std::vector<bool>{true, true}));
}

TEST_F(ControlTest, InputFieldsReportSelectChangesEndOfEditAndDeselect) {
    Engine::GameObject& object = Panel("Name", {100, 600}, {400, 80});
    auto& field = object.AddComponent<Ui::InputField>();
    auto& shown = Panel(object, "Text", {0, 0}, {400, 80}, false).AddComponent<Ui::Text>();
    auto& placeholder = Panel(object, "Hint", {0, 0}, {400, 80}, false).AddComponent<Ui::Text>();
    field.SetTextComponent(&shown);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(5);
    // Somewhere else to tap, which takes the selection away from the field.
    Panel("Elsewhere", {0, 0}, {720, 100});
    std::vector<std::string> log;
    field.OnSelectEvent().AddListener([&](const std::string& v) { log.push_back("select:" + v); });
    field.OnValueChanged().AddListener([&](const std::string& v) { log.push_back("changed:" + v); });
    field.OnEndEdit().AddListener([&](const std::string& v) { log.push_back("end:" + v); });
    field.OnDeselectEvent().AddListener([&](const std::string& v) { log.push_back("deselect:" + v); });

    EventSystem::TextInput("x"); // nothing selected: goes nowhere
    EventSystem::Tap(object);
    EXPECT_TRUE(field.IsFocused());
    // The line break is dropped and only "Jo" arrives.
    EventSystem::TextInput("Jo\n");
    EventSystem::TextInput("sé");
    // "José" is four characters but five bytes in UTF-8, so there is room for the "f" only because
    // the limit counts characters.
    EventSystem::TextInput("fine"); // over the limit of 5 characters: cut
    EXPECT_EQ(shown.GetText(), "Joséf");
    EXPECT_FALSE(placeholder.Enabled());
    EventSystem::Backspace(); // removes "f"
    EventSystem::Backspace(); // removes the two bytes of "é"
    EventSystem::Tap(*canvasObject->Find("Elsewhere"));
    EXPECT_FALSE(field.IsFocused());
    // Each call to TextInput or Backspace that alters the text gives one change, however many
    // characters it brings. Leaving the field reports the end of the edit before the deselection.
    EXPECT_EQ(log, (std::vector<std::string>{"select:", "changed:Jo", "changed:José", "changed:Joséf", "changed:José",
                                             "changed:Jos", "end:Jos", "deselect:Jos"}));

    // Submit ends the edit once; disabling a field being edited ends it too.
    log.clear();
    // The text from the first edit is kept, so selecting the field again reports "Jos".
    field.ActivateInputField();
    EventSystem::Submit();
    field.ActivateInputField();
    field.SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"select:Jos", "end:Jos", "deselect:Jos", "select:Jos", "end:Jos",
                                             "deselect:Jos"}));
    EXPECT_EQ(EventSystem::Selected(), nullptr);
}

TEST(UiEventTest, ListenersChangedDuringInvokeFollowTheContract) {
    Ui::UiEvent<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference; it receives its real
    // value below, before the event is invoked.
    Ui::UiEvent<int>::Token second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event.RemoveListener(second); // not called later in this Invoke
        event.AddListener([&](int w) { calls.push_back("late" + std::to_string(w)); }); // next Invoke
    });
    second = event.AddListener([&](int v) { calls.push_back("second" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    // The first listener and the late one it added; the second is gone.
    EXPECT_EQ(event.ListenerCount(), 2u);
    calls.clear();
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_TRUE(calls.empty());
}

} // namespace
