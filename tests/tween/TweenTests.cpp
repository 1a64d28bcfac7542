/*
 * Steps the engine by hand in fixed frames and checks what tweens do to a card's position, scale,
 * rotation, alpha and colour. The fixture builds a fresh scene with one object for each test. A
 * test starts tweens through the chained setters, advances a counted number of frames, then reads
 * the components and the callbacks that ran. Since tweens move only when a frame is stepped, each
 * expected value follows from the frame count, the duration and the ease.
 */
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Tween::Ease;
using Tween::Tweens;
using Ui::Vector2;

namespace {

// Frames of 1/8 s: binary-exact, so durations end on the frame a person would expect.
constexpr double FRAME = 0.125;

class TweenTest : public ::testing::Test {
protected:
    // The reset comes before the scene is created, so the card is built on fresh process state
    // whatever an earlier test left behind.
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        card = &Engine::SceneManager::CreateScene("Tween").CreateGameObject("Card");
        rect = &card->AddComponent<Ui::RectTransform>();
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }
    // Advances count × 0.125 s, so a 0.5 s tween ends on the fourth frame and a 0.25 s one on the
    // second.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::FrameLoop::Step(FRAME);
        }
    }

    // Borrowed pointers: the scene owns the object and its component, so neither may be used once
    // a test has destroyed the card and stepped past it.
    Engine::GameObject* card = nullptr;
    Ui::RectTransform* rect = nullptr;
};

// Each ease must hit 0 and 1 at its ends, and the value at one half tells the shapes apart.
// OutBack is above 1 there because it overshoots before settling.
TEST(EaseTest, CurvesRunFromZeroToOneWithTheirShapes) {
    const struct {
        Tween::Ease Ease;
        float AtHalf;
    } cases[] = {{Ease::Linear, 0.5f},
                 {Ease::InOutSine, 0.5f},
                 {Ease::InQuad, 0.25f},
                 {Ease::OutQuad, 0.75f},
                 {Ease::InSine, 1.0f - 0.70710678f},
                 {Ease::OutBack, 1.0876975f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Tween::Eases::Evaluate(c.Ease, 0.0f), 0.0f, 1e-6);
        EXPECT_NEAR(Tween::Eases::Evaluate(c.Ease, 1.0f), 1.0f, 1e-6);
        EXPECT_NEAR(Tween::Eases::Evaluate(c.Ease, 0.5f), c.AtHalf, 1e-5) << static_cast<int>(c.Ease);
    }
}

TEST_F(TweenTest, AFlyOutMovesFromWhereTheCardStandsAndCompletesOnce) {
    rect->SetAnchoredPosition({100, 20});
    int completed = 0;
    Tweens::AnchorPos(*rect, {1540, 20}, 0.5f).SetEase(Ease::InOutSine).OnComplete([&] { ++completed; });
    rect->SetAnchoredPosition({120, 20}); // moved before the tween's first frame: it starts from here
    // Two of four frames. Starting from 120 gives 830; had the start been taken when the tween was
    // created, at 100, it would be 820.
    Frames(2);
    EXPECT_NEAR(rect->AnchoredPosition().X, 120 + (1540 - 120) * 0.5f, 1e-3); // half-way of in-out sine
    Frames(1);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(1540, 20));
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenDiesWithItsObjectAndOnlyOwedCompletionsRun) {
    std::vector<std::string> calls;
    auto plain = Tweens::Scale(*rect, 0.95f, 1.0f).OnComplete([&] { calls.push_back("scale done"); }).OnKill([&] {
        calls.push_back("scale killed");
    });
    // The fly-out releases the swipe lock in its completion: it must run even if the card goes away.
    auto flyOut = Tweens::AnchorPosX(*rect, 1440, 1.0f).SetCompleteOnKill().OnComplete([&] {
        calls.push_back("fly-out done at " + std::to_string(int(rect->AnchoredPosition().X)));
    });
    // A quarter of the way through both one-second tweens, so neither can have completed by
    // itself.
    Frames(2);
    Engine::Destroy(*card);
    Frames(1);
    // The plain tween reports only its kill. The other is first moved to its end value, so its
    // completion already reads 1440, and it reads it through the card's component, which must
    // still be there at that point.
    EXPECT_EQ(calls, (std::vector<std::string>{"scale killed", "fly-out done at 1440"}));
    EXPECT_FALSE(plain.IsActive());
    EXPECT_FALSE(flyOut.IsActive());
    plain.Kill(true); // a handle outliving its tween is harmless
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, KillsByHandleIdAndTargetCompleteOnlyWhenAsked) {
    auto& group = card->AddComponent<Ui::CanvasGroup>();
    struct Case {
        const char* How;
        bool Complete;
        float Alpha;
        int Completions;
    };
    const Case cases[] = {{"handle", false, 0.5f, 0}, {"handle", true, 0.0f, 1},  {"id", false, 0.5f, 0},
                          {"id", true, 0.0f, 1},      {"target", false, 0.5f, 0}, {"target", true, 0.0f, 1}};
    for (const Case& c : cases) {
        group.SetAlpha(1.0f);
        int completions = 0;
        auto fade =
            Tweens::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear).SetId("hint").OnComplete([&] { ++completions; });
        // Half of the 0.5 s fade, so a linear alpha stands at 0.5. A kill without completion
        // leaves it there; one with completion jumps to 0.
        Frames(2);
        const std::string how = c.How;
        if (how == "handle") {
            fade.Kill(c.Complete);
        } else if (how == "id") {
            EXPECT_EQ(Tweens::KillById("hint", c.Complete), 1);
        } else {
            EXPECT_EQ(Tweens::Kill(&group, c.Complete), 1);
        }
        // Long enough for a fade that survived the kill to finish, which would show as alpha 0 and
        // a completion.
        Frames(4);
        EXPECT_FLOAT_EQ(group.Alpha(), c.Alpha) << c.How << c.Complete;
        EXPECT_EQ(completions, c.Completions) << c.How << c.Complete;
    }
}

TEST_F(TweenTest, APressTweenKilledDuringItsDelayNeverShrinksTheButton) {
    // Press: shrink to 0.95 after 0.15 s; release within 0.125 s kills it and scales back to 1.
    auto press = Tweens::Scale(*rect, 0.95f, 0.2f).SetDelay(0.15f).SetEase(Ease::InOutSine);
    // 0.125 s is still inside the 0.15 s delay, so the press has not touched the scale.
    Frames(1);
    press.Kill();
    auto release = Tweens::Scale(*rect, 1.0f, 0.2f).SetEase(Ease::InOutSine);
    Frames(3);
    EXPECT_EQ(rect->LocalScale(), Vector2(1, 1));
    EXPECT_TRUE(release.IsComplete());
}

TEST_F(TweenTest, SequencesLoopByRestartingAndOneAxisScalesLeaveTheOther) {
    auto& owner = card->AddComponent<Ui::Image>();
    // A pulse: up to 1.5 in 0.25 s, back to 1 in 0.25 s, twice.
    int done = 0;
    Tweens::Sequence(owner)
        .Append(Tweens::Scale(*rect, 1.5f, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(*rect, 1.0f, 0.25f).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete([&] { ++done; });
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        seen.push_back(rect->LocalScale().X);
    }
    // Each step lasts two frames, so the scale changes by 0.25 a frame. These values are exact in
    // binary, which lets the floats be compared for equality.
    EXPECT_EQ(seen, (std::vector<float>{1.25f, 1.5f, 1.25f, 1.0f, 1.25f, 1.5f, 1.25f, 1.0f}));
    EXPECT_EQ(done, 1);

    // Endless, until killed by its target (the owner component).
    Tweens::Sequence(owner).Append(Tweens::ScaleX(*rect, 0.0f, 0.25f).SetEase(Ease::Linear)).SetLoops(-1);
    // Four loops of two frames and one frame more. Every loop starts again from x = 1; starting
    // from the 0 the last one ended on would leave x at 0.
    Frames(9);
    EXPECT_EQ(rect->LocalScale(), Vector2(0.5f, 1.0f)); // half-way through its fifth loop, y untouched
    // The sequence counts as one tween under its owner, although the step inside it targets the
    // rect.
    EXPECT_EQ(Tweens::Kill(&owner), 1);
    Frames(1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // A callback and an interval inside a sequence, and a colour tween.
    std::vector<std::string> order;
    Tweens::Sequence(owner)
        .AppendCallback([&] { order.push_back("start"); })
        .AppendInterval(0.25f)
        .Append(Tweens::Color(owner, Ui::Color::Black(), 0.25f).OnComplete([&] { order.push_back("colour"); }))
        .OnComplete([&] { order.push_back("end"); });
    // Two frames of interval and two of colour. The inner tween's completion runs before that of
    // the sequence around it.
    Frames(4);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "colour", "end"}));
    EXPECT_EQ(owner.GetColor(), Ui::Color::Black());
}

TEST_F(TweenTest, APausedTimeScaleHoldsTweensUnlessTheyIgnoreIt) {
    Engine::Time::SetTimeScale(0.0f);
    Tweens::AnchorPosY(*rect, 100, 0.25f).SetEase(Ease::Linear);
    Tweens::Float(*rect, 0, 10, 0.25f, [&](float v) { rect->SetLocalRotation(v); })
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
    // Enough for both 0.25 s tweens to finish, yet only the one ignoring the time scale gets to
    // its end.
    Frames(2);
    EXPECT_EQ(rect->AnchoredPosition().Y, 0.0f);
    EXPECT_EQ(rect->LocalRotation(), 10.0f);
}

} // namespace
