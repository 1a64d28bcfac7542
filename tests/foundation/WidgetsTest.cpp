/*
 * Drives the interface widgets on a scene of their own and checks what they show: text, ring fill,
 * scale and rotation. Countdowns move by ticks raised on the event bus and need no frames, while
 * taps, pulses and rotation move by stepped frames of fixed length. For the moving widgets a
 * callback samples the scale after each frame, because the peak or the lowest value would be gone
 * by the end of the run. Several tests also check that no tween or coroutine is left running.
 */
#include "app/scenes/MainScenePopups.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/ITimerListener.h"
#include "foundation/ui/widgets/ProceduralImageTimeProgress.h"
#include "foundation/ui/widgets/Rotator.h"
#include "foundation/ui/widgets/ScaleAnimation.h"
#include "foundation/ui/widgets/ScalePulse.h"
#include "foundation/ui/widgets/TapProcessor.h"
#include "foundation/ui/widgets/TextTimeProgressView.h"
#include "foundation/ui/widgets/TimerView.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Parlune::Core::Events::EventBus;
using Parlune::UI::TextTimeProgressView;

// Frames of 1/100 s.
constexpr double FRAME = 0.01;

// Each test gets a reset engine and a fresh scene. The reset comes before the scene is created, as
// it would otherwise take the scene with it.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        scene = &Engine::SceneManager::CreateScene("Widgets");
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // Steps frames for `seconds`, calling `each` after every frame.
    template <class F>
    static void Run(double seconds, F&& each) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so a quotient that lands
        // just under a whole number does not lose a frame: 0.14 s gives 14 frames.
        for (int frames = static_cast<int>(seconds / FRAME + 0.5); frames > 0; --frames) {
            Engine::FrameLoop::Step(FRAME);
            each();
        }
    }
    static void Run(double seconds) {
        Run(seconds, [] {});
    }
    // Makes a new object on each call, even for a name already in the scene, so the loops below
    // get an untouched target per case.
    Ui::RectTransform& Rect(const char* name) const {
        return scene->CreateGameObject(name).AddComponent<Ui::RectTransform>();
    }

    Engine::Scene* scene = nullptr;
};

// A countdown with a text and a ring below it, as the banners have them; the ring inactive, as it is where the
// banner hides it: displays are found all the same.
struct Countdown {
    explicit Countdown(Engine::Scene& scene) {
        Engine::GameObject& root = scene.CreateGameObject("Countdown");
        Engine::GameObject& text = root.CreateChild("TxtTime");
        Text = &text.AddComponent<Ui::Text>();
        text.AddComponent<TextTimeProgressView>().SetText(*Text);
        Engine::GameObject& ring = root.CreateChild("Ring");
        ring.SetActive(false);
        Ring = &ring.AddComponent<Ui::Image>();
        ring.AddComponent<Parlune::UI::ProceduralImageTimeProgress>().SetImage(*Ring);
        Timer = &root.AddComponent<Parlune::UI::TimerView>();
        // Records the text still on display when completion is raised, which shows whether
        // completion comes before or after the display is updated. The listener holds this, so a
        // Countdown must stay at its address and must not be ticked after it is gone.
        Timer->OnCompleted.AddListener([this] { CompletedWhileShowing.push_back(Text->GetText()); });
    }
    std::string Shown() const { return Text->GetText(); }

    Ui::Text* Text = nullptr;
    Ui::Image* Ring = nullptr;
    Parlune::UI::TimerView* Timer = nullptr;
    std::vector<std::string> CompletedWhileShowing; // the text at each completion
};

// Stands for one second passing: the listeners on the bus are called directly and no frame is
// stepped.
void Tick() {
    EventBus::RaiseEvent<Parlune::Timers::ITimerListener>(
        [](Parlune::Timers::ITimerListener& listener) { listener.OnTimerTick(); });
}

// With 2 seconds left, the first tick shows 1; the second raises completion while 1 is still on
// display and then shows 0; the third changes nothing. A timer set with 0 left completes inside
// SetTimer itself, without a tick.
TEST_F(WidgetsTest, ACountdownShowsEveryTickAndCompletesOnceBeforeItShowsZero) {
    const struct {
        int Total;
        int Remaining;
        std::vector<std::string> Shown;  // after SetTimer, then after each tick
        std::vector<size_t> Completions; // completions so far, at the same moments
        std::vector<std::string> CompletedWhileShowing;
    } cases[] = {
        {60, 0, {"00:00:00", "00:00:00", "00:00:00"}, {1, 1, 1}, {"00:00:00"}},
        {60, 2, {"00:00:02", "00:00:01", "00:00:00", "00:00:00"}, {0, 0, 1, 1}, {"00:00:01"}},
        // Already past its end: nothing at once, the next tick ends it.
        {60, -5, {"00:00:05", "00:00:00", "00:00:00"}, {0, 1, 1}, {"00:00:05"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("SetTimer(" + std::to_string(c.Total) + ", " + std::to_string(c.Remaining) + ")");
        Countdown countdown(*scene);
        countdown.Timer->SetTimer(c.Total, c.Remaining);
        // Step 0 looks at the state SetTimer leaves behind; each later step ticks once before
        // looking.
        for (size_t step = 0; step < c.Shown.size(); ++step) {
            if (step > 0) {
                Tick();
            }
            EXPECT_EQ(countdown.Shown(), c.Shown[step]) << "step " << step;
            EXPECT_EQ(countdown.CompletedWhileShowing.size(), c.Completions[step]) << "step " << step;
        }
        EXPECT_EQ(countdown.CompletedWhileShowing, c.CompletedWhileShowing);
        EXPECT_FLOAT_EQ(countdown.Ring->FillAmount(), 0.0f);
        countdown.Timer->GetGameObject().SetActive(false); // off the bus for the next case
    }
}

// The fill is remaining over total, 45 / 60 = 0.75. The tick raised while the timer is disabled is
// not made up for later: it goes on from 45 to 44.
TEST_F(WidgetsTest, TheRingShowsThePartStillToRunAndADisabledCountdownStandsStill) {
    Countdown countdown(*scene);
    countdown.Timer->SetTimer(60, 45);
    EXPECT_FLOAT_EQ(countdown.Ring->FillAmount(), 0.75f);
    countdown.Timer->SetEnabled(false);
    Tick();
    EXPECT_EQ(countdown.Timer->RemainingSeconds(), 45);
    countdown.Timer->SetEnabled(true);
    Tick();
    EXPECT_EQ(countdown.Shown(), "00:00:44");
    // A total of 0 or less has no part to show: an empty ring, never a division by zero.
    for (int total : {0, -3}) {
        countdown.Timer->SetTimer(total, 10);
        EXPECT_FLOAT_EQ(countdown.Ring->FillAmount(), 0.0f) << "total " << total;
    }
}

// Whole days drop out, so 90000 s, a day and an hour, shows one hour. The sign drops out too, even
// for INT_MIN, whose magnitude does not fit an int: 2147483648 s is 24855 days and 11648 s, which
// is 03:14:08.
TEST(TextTimeProgressViewTest, ShowsHoursOfTheDayWithoutDaysOrSign) {
    const struct {
        int Seconds;
        const char* Shown;
    } cases[] = {{0, "00:00:00"},     {59, "00:00:59"}, {3661, "01:01:01"},  {86399, "23:59:59"},
                 {90000, "01:00:00"}, {-5, "00:00:05"}, {-3661, "01:01:01"}, {INT_MIN, "03:14:08"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextTimeProgressView::Format(c.Seconds), c.Shown) << c.Seconds << " s";
    }
}

// The delay lies somewhere between the 0.14 s and 0.5 s holds. A shorter press must leave the
// scale at exactly 1, not merely close to it.
TEST_F(WidgetsTest, APressShrinksTheButtonOnlyWhenHeldPastTheDelay) {
    const struct {
        double HeldSeconds;
        bool Shrinks;
    } cases[] = {{0.1, false}, {0.14, false}, {0.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.HeldSeconds) + " s");
        Ui::RectTransform& button = Rect("Button");
        auto& tap = button.GetGameObject().AddComponent<Parlune::UI::TapProcessor>();
        tap.SetTarget(button);
        float smallest = 1.0f;
        const auto watch = [&] { smallest = std::min(smallest, button.LocalScale().X); };
        tap.PlayTap();
        Run(c.HeldSeconds, watch);
        tap.StopTap();
        // Watching goes on after the release, so a shrink that starts late, from a delay StopTap
        // failed to cancel, would still be caught.
        Run(0.5, watch);
        if (c.Shrinks) {
            EXPECT_NEAR(smallest, Parlune::UI::TapProcessor::TAP_SCALE_SIZE, 1e-4f);
        } else {
            EXPECT_EQ(smallest, 1.0f);
        }
        EXPECT_EQ(button.LocalScale().X, 1.0f);
        // Counts the tweens of all targets, so a leftover from this case cannot run on into the
        // next one.
        EXPECT_EQ(Tween::Tweens::ActiveCount(), 0);
    }
}

// Each round is a pause of 0.25 s and then a pulse of 1 / 2 = 0.5 s. The first pulse therefore
// runs from 0.25 s to 0.75 s with its peak of 1.5 at 0.5 s, and the second starts at 1.0 s.
TEST_F(WidgetsTest, AScaleAnimationFollowsItsCurveStopsAtOnceAndEachStartAddsAPulse) {
    Ui::RectTransform& target = Rect("BtnMatch");
    auto& animation = target.GetGameObject().AddComponent<Parlune::UI::ScaleAnimation>();
    Parlune::UI::ScaleAnimation::Settings settings;
    settings.Speed = 2.0f; // half a second a pulse
    settings.Pause = 0.25f;
    settings.Target = &target;
    settings.ScaleCurve = Tween::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f}});
    animation.SetSettings(settings);

    animation.StartAnimation();
    Run(0.2);
    EXPECT_EQ(target.LocalScale().X, 1.0f) << "still in the pause";
    float largest = 1.0f;
    // Covers 0.2 s to 0.6 s, which has the first peak at 0.5 s inside it.
    Run(0.4, [&] { largest = std::max(largest, target.LocalScale().X); });
    EXPECT_NEAR(largest, 1.5f, 1e-3f);
    Run(0.55); // past the second pause: the next pulse is under way
    // The run now stands at 1.15 s, inside the second pulse. If the scale were 1 here, the checks
    // after the stop would prove nothing, hence an assertion that ends the test.
    ASSERT_NE(target.LocalScale().X, 1.0f);
    animation.StopAnimation();
    EXPECT_EQ(target.LocalScale(), Ui::Vector2(1.0f, 1.0f));
    EXPECT_EQ(animation.RunningCoroutines(), 0);
    // Long enough for a pulse that survived the stop to move the scale again.
    Run(0.5);
    EXPECT_EQ(target.LocalScale(), Ui::Vector2(1.0f, 1.0f));

    // A second start does not replace the first: both coroutines run side by side, and a single
    // stop ends them both.
    animation.StartAnimation();
    animation.StartAnimation();
    EXPECT_EQ(animation.RunningCoroutines(), 2);
    animation.StopAnimation();
    EXPECT_EQ(animation.RunningCoroutines(), 0);
}

// Growing takes 1 / count seconds and shrinking half of that, so a count of 4 peaks at 0.25 s and
// is back at 0.375 s.
TEST_F(WidgetsTest, AScalePulseLastsAFractionOfASecondPerCountAndAZeroCountPlaysNothing) {
    const struct {
        int Count;
        double Grow; // seconds up to 1.2; the way back takes half of it
    } cases[] = {{1, 1.0}, {2, 0.5}, {4, 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.Count));
        Ui::RectTransform& target = Rect("Badge");
        auto& pulse = target.GetGameObject().AddComponent<Parlune::UI::ScalePulse>();
        pulse.SetSettings({1.2f, c.Count, 1, &target});
        pulse.Pulse();
        float largest = 1.0f;
        // A negative backAt means the scale has not returned yet; elapsed adds up the stepped
        // frames.
        double peakAt = 0.0, backAt = -1.0, elapsed = 0.0;
        // Two seconds outlast the slowest case, which ends at 1.5 s.
        Run(2.0, [&] {
            elapsed += FRAME;
            // The strict comparison keeps peakAt at the first frame that reaches the largest
            // scale.
            if (target.LocalScale().X > largest) {
                largest = target.LocalScale().X;
                peakAt = elapsed;
            }
            // The scale is also 1 before the pulse sets off, so a return counts only once it has
            // grown, and only the first time.
            if (backAt < 0.0 && largest > 1.0f && target.LocalScale().X == 1.0f) {
                backAt = elapsed;
            }
        });
        EXPECT_NEAR(largest, Parlune::UI::ScalePulse::PULSE_SCALE, 1e-4f);
        EXPECT_NEAR(peakAt, c.Grow, FRAME);
        EXPECT_NEAR(backAt, c.Grow * 1.5, FRAME); // within the frame it ends in
        EXPECT_EQ(Tween::Tweens::ActiveCount(&pulse), 0);
        EXPECT_EQ(target.LocalScale().X, 1.0f);
    }

    // Capturing starts after the loop, so the count below covers the zero-count pulse alone. That
    // pulse must start no tween and log a single warning.
    Engine::LogCapture log;
    Ui::RectTransform& target = Rect("Still");
    auto& pulse = target.GetGameObject().AddComponent<Parlune::UI::ScalePulse>();
    pulse.SetSettings({1.2f, 0, -1, &target});
    pulse.Pulse();
    EXPECT_EQ(Tween::Tweens::ActiveCount(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "pulse count of 0"), 1u);
}

// A full turn in four seconds is 90 degrees a second, so one second of frames must add up to 90;
// the tolerance covers rounding over the 100 steps.
TEST_F(WidgetsTest, ARotatorTurnsOnceEveryFourSecondsAtItsDefaultSpeed) {
    Ui::RectTransform& spinner = Rect("Spinner");
    spinner.GetGameObject().AddComponent<Parlune::Rotator>();
    Run(1.0);
    EXPECT_NEAR(spinner.LocalRotation(), 90.0f, 1e-3f);
}

// Checks the wiring of the countdown the application builds, not a hand-made one. The child paths
// are part of what is tested: renaming or moving TxtTime or Ring/Fill makes Find miss them.
TEST_F(WidgetsTest, TheBuiltCountdownDrivesItsTextAndItsRing) {
    Engine::GameObject& banner = scene->CreateGameObject("Banner");
    banner.AddComponent<Ui::RectTransform>();
    Parlune::UI::TimerView& timer = Parlune::App::BuildCountdown(banner, "Countdown");
    // 25 of 100 seconds left fills a quarter of the ring. Text and ring are read without a tick or
    // a frame, so SetTimer itself must have updated them.
    timer.SetTimer(100, 25);
    EXPECT_EQ(banner.Find("Countdown/TxtTime")->GetComponent<Ui::Text>()->GetText(), "00:00:25");
    EXPECT_FLOAT_EQ(banner.Find("Countdown/Ring/Fill")->GetComponent<Ui::Image>()->FillAmount(), 0.25f);
}

} // namespace
