/*
 * Plays the secret admirer feature through the running game, from booting a returning player to
 * reading pixels off the screen. One test follows the timing: a first match starts a wait, game
 * time is moved past it, an admirer is offered, and turning a card makes the match and starts a
 * longer wait. The other compares screenshots taken before and during a card's flip. Both find
 * objects by scene name, so a renamed object breaks them.
 */
#include "characters/NpcModel.h"
#include "characters/NpcSet.h"
#include "characters/secret/SecretCard.h"
#include "characters/secret/SecretNpcSet.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

namespace {

using Engine::TimeSpan;
using Parlune::Npc::NpcSet;
using Parlune::Npc::SecretNpcSet;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::Timers::TimeManager;

class SecretAdmirerEndToEndTest : public Testing::AppHarness {
protected:
    // The time manager must be initialized before a test reads the game clock or works out a due
    // time; a failed boot short-circuits and skips that wait.
    bool BootReturningPlayer() {
        return AppHarness::BootReturningPlayer("Lou") && FramesUntil([] { return TimeManager::IsInitialized(); });
    }
    static GameScreenId Current() { return ScreenManager::Instance()->CurrentScreenId(); }
    // A missing admirer becomes an empty string, so callers can compare names without a null
    // check.
    static std::string Offered() {
        const Parlune::Types::INpcModel* npc = SecretNpcSet::SharedFirstSecretNpc();
        return npc != nullptr ? npc->NpcName() : "";
    }
};

TEST_F(SecretAdmirerEndToEndTest, AfterTheFirstMatchTheAdmirerIsOfferedAndATurnedCardMatchesIt) {
    options.Headless = true;
    ASSERT_TRUE(BootReturningPlayer());
    Frames(2);
    NpcSet* set = FindNamed("NpcSet")->GetComponent<NpcSet>();
    SecretNpcSet* secret = FindNamed("SecretNpcSet")->GetComponent<SecretNpcSet>();
    ASSERT_TRUE(set != nullptr && secret != nullptr);
    ASSERT_EQ(Current(), GameScreenId::Select);

    // The first match of all, as a like of the front card makes it, starts the wait for an admirer.
    Parlune::Npc::NpcModel& first = *set->ActiveNpc().front();
    set->AddToMatchList(first, false);
    // Read straight after the match with no frame run in between, because the next check wants
    // exact equality.
    const Engine::DateTime due = TimeManager::GetDateTime() + TimeSpan::FromMinutes(30);
    EXPECT_EQ(secret->NextRememberedDateTime(), due);
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }));
    ScreenManager::Instance()->ShowScreen(GameScreenId::Select); // back to the deck
    Frames(2);

    // One minute more than the 30-minute wait, so the due time has clearly passed.
    ASSERT_TRUE(AdvanceGameTime(TimeSpan::FromMinutes(31)));
    ASSERT_TRUE(Tap("BtnChat"));
    Frames(2);
    EXPECT_EQ(Current(), GameScreenId::MatchList);
    ASSERT_EQ(Offered(), "Selka Moraine");
    // Taken while she is still on offer: once the card has matched her, Offered() is empty, and
    // the later IsMatch() wait needs this reference.
    const Parlune::Types::INpcModel& selka = *SecretNpcSet::SharedFirstSecretNpc();

    // The match list's tile opens the secret-like screen.
    ScreenManager::Instance()->ShowSecretLikeScreen();
    Frames(2);
    ASSERT_TRUE(Tap("SecretCard2"));
    ASSERT_TRUE(FramesUntil([&] { return selka.IsMatch(); }));
    EXPECT_EQ(Offered(), "");
    EXPECT_TRUE(secret->IsAnySecretRevealed());
    EXPECT_EQ(secret->NextRememberedDateTime(), TimeManager::GetDateTime() + TimeSpan::FromMinutes(60));
    EXPECT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }));
}

TEST_F(SecretAdmirerEndToEndTest, TheSecretLikeScreenShowsItsCardsAndATurnedOneNarrowsAway) {
    ASSERT_TRUE(BootReturningPlayer());
    ScreenManager::Instance()->ShowSecretLikeScreen();
    Frames(3);
    Ui::Vector2 left, middle, right;
    ASSERT_TRUE(CenterOf("SecretCard1", left) && CenterOf("SecretCard2", middle) && CenterOf("SecretCard3", right));
    // Already in output pixels, so it is read directly below; passing it to the lambda would
    // convert it twice. With left.X at 200, the sample lies at screen x 50.
    const Ui::Vector2 beside{ToOutput({left.X * 0.25f, left.Y})}; // the screen's background at the cards' height
    auto at = [this](const Testing::Picture& picture, Ui::Vector2 screen) {
        const Ui::Vector2 p = ToOutput(screen);
        return picture.At(static_cast<int>(p.X), static_cast<int>(p.Y));
    };

    const Testing::Picture before = Shoot("secret-like-before.png");
    ASSERT_TRUE(before.Loaded());
    const uint32_t background = before.At(static_cast<int>(beside.X), static_cast<int>(beside.Y));
    for (Ui::Vector2 card : {left, middle, right}) {
        EXPECT_NE(at(before, card), background) << "a card back is drawn there";
    }

    ASSERT_TRUE(Tap("SecretCard2"));
    Parlune::UI::SecretCard* turned = FindNamed("SecretCard2")->GetComponent<Parlune::UI::SecretCard>();
    // Stops at the first frame where the face is active, with the flip still running, so the
    // picture catches the card edge-on.
    ASSERT_TRUE(FramesUntil([] { return FindNamed("SecretCard2Face")->ActiveSelf(); }));
    EXPECT_TRUE(turned->IsFlipping());
    const Testing::Picture after = Shoot("secret-like-after.png");
    ASSERT_TRUE(after.Loaded());
    EXPECT_EQ(at(after, middle), background) << "the turned card has narrowed to nothing";
    EXPECT_NE(at(after, left), background);
    EXPECT_NE(at(after, right), background);
}

} // namespace
