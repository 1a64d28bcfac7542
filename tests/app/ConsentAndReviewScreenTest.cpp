/*
 * Starts the assembled game, often twice on one data folder, to check what may happen only on a
 * first start and what is remembered afterwards: the analytics event, the culture, the consent
 * question and the rating card. Options are set before Boot or Reboot, which apply them, and saved
 * state carries over a Reboot. Whether one thing covers another is decided by raycasts, which give
 * the object a tap at that point would reach.
 */
#include "AppHarness.h"
#include "economy/consent/GDPRScreen.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/types/IUniqueNpcShownListener.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;

// A raycast may return a child, such as the label inside a button, so the parents are climbed
// until the ancestor is met. A null on either side gives false, so a ray that hits nothing counts
// as a miss.
bool IsSelfOrAncestor(const Engine::GameObject* ancestor, const Engine::GameObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

class ConsentAndReviewScreenTest : public Testing::AppHarness {
protected:
    // Expects one JSON object per line. A file that does not exist counts as 0, and an event
    // without a name is passed over; a line that is not JSON throws.
    size_t FirstStarts() const {
        size_t count = 0;
        std::ifstream in(DataFolder() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            count += nlohmann::json::parse(line).value("name", "") == "first_start" ? 1 : 0;
        }
        return count;
    }
    // An overlay already marked for destruction can still be found by name, so it counts as gone;
    // one still fading, with alpha below 1, does not count as shown.
    static bool ConsentShown() {
        const Engine::GameObject* overlay = FindNamed("GDPRScreen");
        return overlay != nullptr && !overlay->IsPendingDestroy() &&
               overlay->GetComponent<Ui::CanvasGroup>()->Alpha() == 1.0f;
    }
    // The button's centre finds the button itself, not something under the veil.
    static void ExpectHit(const char* name) {
        Ui::Vector2 point;
        // A failed ASSERT leaves only this helper, not the calling test, but it keeps the raycast
        // from using an unset point.
        ASSERT_TRUE(CenterOf(name, point)) << name;
        EXPECT_TRUE(IsSelfOrAncestor(FindNamed(name), Ui::EventSystem::Raycast(point))) << name;
    }
};

TEST_F(ConsentAndReviewScreenTest, TheFirstStartIsReportedOnceOnAFreshDataFolder) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    Frames(2);
    EXPECT_EQ(FirstStarts(), 1u);
    // The event file outlives the restart, so a second report would raise the count to 2.
    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    Frames(2);
    EXPECT_EQ(FirstStarts(), 1u) << "the second start is no first start";
}

// The locale of the test's own, given back to the machine's at the end.
struct LocaleVariable {
    explicit LocaleVariable(const char* value) {
        // Copied into a string before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("LC_ALL")) {
            Saved = old;
        }
        ::setenv("LC_ALL", value, 1);
    }
    ~LocaleVariable() { Saved.empty() ? ::unsetenv("LC_ALL") : ::setenv("LC_ALL", Saved.c_str(), 1); }
    std::string Saved;
};

TEST_F(ConsentAndReviewScreenTest, TheCommandLineCultureWinsOverTheSettingAndTheSettingOverTheLocale) {
    // Set for all three starts, so the first two show that a higher source wins although the
    // locale is there. It needs a name: a temporary would restore the variable at once.
    const LocaleVariable locale("de_DE.UTF-8");
    options.Culture = "fr-FR";
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Engine::Application::CultureName(), "fr-FR");
    options.Culture.reset();
    ASSERT_TRUE(Reboot());
    EXPECT_EQ(Engine::Application::CultureName(), "en-US") << "the harness's setting";
    ::unsetenv("PARLUNE_APP_CULTURE");
    ASSERT_TRUE(Reboot());
    EXPECT_EQ(Engine::Application::CultureName(), "de-DE") << "the locale";
}

// A first start in a culture that is asked: the question covers the onboarding screen and takes every tap.
TEST_F(ConsentAndReviewScreenTest, TheConsentQuestionCoversTheFirstScreenUntilItIsAnswered) {
    options.Culture = "de-DE";
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    Frames(3);
    ASSERT_TRUE(ConsentShown());
    ASSERT_EQ(ScreenManager::Instance()->CurrentScreenId(), GameScreenId::OnBoarding);
    ExpectHit("BtnAgree");
    ExpectHit("BtnDepersonalize");
    // Anywhere off the card the veil answers: nothing of the screen below is reached.
    for (const Ui::Vector2 point : {Ui::Vector2{20.0f, 20.0f}, Ui::Vector2{540.0f, 1800.0f}}) {
        EXPECT_EQ(Ui::EventSystem::Raycast(point), FindNamed("GDPRScreen"));
    }
    const Testing::Picture picture = ShootAndKeep("consent.png");
    ASSERT_TRUE(picture.Loaded());

    // The login step under the question: its name field is not reached, and takes the keyboard after the answer.
    ScreenManager::Instance()->ShowScreen(GameScreenId::Login);
    Frames(3);
    Ui::Vector2 field;
    ASSERT_TRUE(CenterOf("InputName", field));
    // The field may lie under the card or under the bare veil, so any part of the overlay is
    // accepted here, unlike the exact match above.
    EXPECT_TRUE(IsSelfOrAncestor(FindNamed("GDPRScreen"), Ui::EventSystem::Raycast(field)));
    const Ui::InputField* input = FindNamed("InputName")->GetComponent<Ui::InputField>();
    ASSERT_NE(input, nullptr);
    EXPECT_FALSE(input->IsFocused());

    ASSERT_TRUE(Tap("BtnAgree"));
    Frames(2);
    EXPECT_TRUE(input->IsFocused());
    EXPECT_EQ(FindNamed("GDPRScreen"), nullptr);
    using State = Parlune::Screens::GDPRScreen::GDRPState;
    EXPECT_EQ(Parlune::Core::SaveManager::Load<State>("GDPR", Parlune::SaveStrings::Application), State::Accepted);
    // The culture option is still "de-DE", so only the saved answer can keep the question away.
    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    Frames(2);
    EXPECT_FALSE(ConsentShown()) << "an answered player is not asked again";
}

// The sample deck deals fewer than nine profiles: the count is raised here as the ninth new profile would.
TEST_F(ConsentAndReviewScreenTest, TheNinthProfileShowsTheRatingCardUntilItIsClosed) {
    ASSERT_TRUE(BootReturningPlayer("Robin"));
    Parlune::Core::Events::EventBus::RaiseEvent<Parlune::Types::IUniqueNpcShownListener>(
        [](auto& listener) { listener.OnUniqueNpcShown(9); });
    ASSERT_TRUE(FramesUntil([] { return FindNamed("RatingView")->ActiveSelf(); }, 30));
    ExpectHit("BtnCloseRating");
    const Testing::Picture picture = ShootAndKeep("review.png");
    ASSERT_TRUE(picture.Loaded());
    ASSERT_TRUE(Tap("BtnCloseRating"));
    // Closing only deactivates the card; it can still be found by name, unlike the consent
    // overlay, which is destroyed.
    EXPECT_FALSE(FindNamed("RatingView")->ActiveSelf());
}

} // namespace
