/*
 * Checks the gem wallet from three sides: its balance and return values, what it announces, and
 * what it stores in PlayerData.sav. SetUp subscribes a bus listener and then creates a wallet
 * whose callback fills _changes, so both recorders run before a test begins. Balance changes
 * arrive through that callback, while shortfalls and delivered items arrive over the event bus. A
 * restart is played by building another GemData over the same saved data.
 */
#include "economy/gems/GemData.h"

#include "EconomyTestFolder.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "foundation/types/IPremiumItemBoughtListener.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/Haptics.h"
#include "tests/common/ExpectedErrors.h"

#include <climits>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Engine::LogLevel;
using Parlune::Core::SaveManager;
using Parlune::Core::Events::EventBus;
using Parlune::Store::GemData;
using Parlune::Types::ConsumableChangeType;
using Parlune::Types::PremiumItemId;

// Keeps the bus events in order of arrival. The number in OutOfGems is the missing amount, not the
// price or the balance.
struct WalletListener : Parlune::Types::IOutOfGemsListener, Parlune::Types::IPremiumItemBoughtListener {
    void OnOutOfGems(int value) override { OutOfGems.push_back(value); }
    void OnPremiumItemBought(PremiumItemId itemId, const std::string& value) override {
        Bought.emplace_back(itemId, value);
    }
    std::vector<int> OutOfGems;
    std::vector<std::pair<PremiumItemId, std::string>> Bought;
};

class GemDataTest : public EconomyTesting::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        EventBus::Subscribe(&_listener);
        _wallet = NewWallet();
    }
    void TearDown() override {
        // The bus holds the address of a member, so the listener is removed before the fixture is
        // destroyed.
        EventBus::Unsubscribe(&_listener);
        EconomyTest::TearDown();
    }

    // A wallet as the game loads it, with a view that records every change it hears.
    std::unique_ptr<GemData> NewWallet() {
        auto wallet = std::make_unique<GemData>();
        wallet->Enable();
        // The callback writes to the fixture's one _changes list, so when a test makes a second
        // wallet, the changes of both end up there.
        wallet->SubscribeOnCountChanged(
            [this](int count, ConsumableChangeType type) { _changes.emplace_back(count, type); });
        return wallet;
    }
    // Asks the save manager and not the wallet, so a change made in memory alone shows up as a
    // difference between this and Count().
    static int SavedCount() { return SaveManager::Load<int>("GemCount", "PlayerData.sav"); }
    // Sets the balance as the game would: through Add, then forgets what the view heard.
    void Fund(int gems) {
        // Adds to what is already there, so the amount becomes the balance only on a wallet that
        // stands at 0.
        _wallet->Add(gems);
        _changes.clear();
    }

    WalletListener _listener;
    std::unique_ptr<GemData> _wallet;
    std::vector<std::pair<int, ConsumableChangeType>> _changes;
};

TEST_F(GemDataTest, AFreshInstallHasNoGemsAndAnUntakenGreeting) {
    EXPECT_EQ(_wallet->Count(), 0);
    EXPECT_FALSE(_wallet->GreetingGemsCollected());
    // SetUp has already enabled the wallet, so this shows that loading alone creates no file.
    EXPECT_FALSE(SaveManager::FileExists("PlayerData.sav"));
}

// OutOfGems lists the events expected from one spend: empty when it succeeds, a single shortfall
// when it is refused.
struct SpendCase {
    int Price;
    bool Spent;
    int BalanceAfter;
    std::vector<int> OutOfGems;
};

// A balance of 30 against prices at, below and above it: all or nothing, and the shortfall on the bus.
TEST_F(GemDataTest, ASpendTakesTheWholePriceOrNothing) {
    // The shortfall is price minus balance: 31 - 30 = 1 and 100 - 30 = 70. A price of 0 counts as
    // a successful spend, so it is announced as a subtraction and saved although the balance stays
    // 30.
    const SpendCase cases[] = {
        {30, true, 0, {}}, {29, true, 1, {}}, {0, true, 30, {}}, {31, false, 30, {1}}, {100, false, 30, {70}},
    };
    for (const SpendCase& c : cases) {
        SCOPED_TRACE("price " + std::to_string(c.Price));
        SaveManager::Save("GemCount", 30, "PlayerData.sav");
        // Load replaces the balance that the previous case left, so each price meets exactly 30
        // gems.
        _wallet->Load();
        SaveManager::Save("GemCount", 12345, "PlayerData.sav"); // a marker that only a save of the wallet replaces
        _changes.clear();
        _listener.OutOfGems.clear();

        EXPECT_EQ(_wallet->TrySpend(c.Price), c.Spent);
        EXPECT_EQ(_wallet->Count(), c.BalanceAfter);
        EXPECT_EQ(_listener.OutOfGems, c.OutOfGems);
        if (c.Spent) {
            EXPECT_EQ(_changes, (std::vector<std::pair<int, ConsumableChangeType>>{
                                    {c.BalanceAfter, ConsumableChangeType::Subtraction}}));
            EXPECT_EQ(SavedCount(), c.BalanceAfter);
        } else {
            EXPECT_TRUE(_changes.empty());
            EXPECT_EQ(SavedCount(), 12345) << "a refused spend saves nothing";
        }
    }
}

// A negative Add would take gems and a negative spend would give them, so both are refused with an
// error, and neither a change nor a shortfall is announced.
TEST_F(GemDataTest, NegativeAmountsAreRefusedEitherWay) {
    const Testing::ExpectedErrors expectedErrors({"GemData.Add refused -20 gems", "GemData.TrySpend refused -20 gems"});
    Fund(50);
    Engine::LogCapture log;
    _wallet->Add(-20);
    EXPECT_FALSE(_wallet->TrySpend(-20));
    EXPECT_EQ(_wallet->Count(), 50);
    EXPECT_TRUE(_changes.empty());
    EXPECT_TRUE(_listener.OutOfGems.empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot be negative"), 2u);
}

TEST_F(GemDataTest, AddStopsAtTheLargestBalanceInsteadOfWrapping) {
    Fund(INT_MAX - 10);
    Engine::LogCapture log;
    // Only 10 more gems fit, so the balance stops at INT_MAX and the other 490 are dropped; a
    // plain int addition would overflow.
    _wallet->Add(500);
    EXPECT_EQ(_wallet->Count(), INT_MAX);
    EXPECT_EQ(SavedCount(), INT_MAX);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "largest balance"));
}

TEST_F(GemDataTest, ARefundGivesBackOnlyWhatTheLastSpendTook) {
    Fund(100);
    ASSERT_TRUE(_wallet->TrySpend(30));
    _wallet->RevertPurchase();
    EXPECT_EQ(_wallet->Count(), 100);
    _wallet->RevertPurchase(); // nothing left to give back, still a change that is saved
    EXPECT_EQ(_wallet->Count(), 100);
    EXPECT_EQ(_changes.back(), std::make_pair(100, ConsumableChangeType::Addition));

    // The balance goes from 100 to 60, the refused 500 leaves the remembered 40 alone, and the
    // refund brings it back to 100.
    ASSERT_TRUE(_wallet->TrySpend(40));
    EXPECT_FALSE(_wallet->TrySpend(500)); // a refused spend does not change what a refund gives back
    _wallet->RevertPurchase();
    EXPECT_EQ(_wallet->Count(), 100);
    EXPECT_EQ(SavedCount(), 100);
}

TEST_F(GemDataTest, EveryChangeIsSavedBeforeTheViewsHearOfItAndSurvivesARestart) {
    std::vector<int> savedWhenHeard;
    // Reads the stored count while the change is being announced. If the views were told before
    // the save, this would record 0 and 75 in place of 75 and 50. Collecting the greeting changes
    // no balance and so adds no third entry.
    _wallet->SubscribeOnCountChanged([&](int, ConsumableChangeType) { savedWhenHeard.push_back(SavedCount()); });
    _wallet->Add(75);
    ASSERT_TRUE(_wallet->TrySpend(25));
    _wallet->CollectCreetingGems();
    EXPECT_EQ(savedWhenHeard, (std::vector<int>{75, 50}));

    auto restarted = std::make_unique<GemData>();
    restarted->Enable();
    EXPECT_EQ(restarted->Count(), 50);
    EXPECT_TRUE(restarted->GreetingGemsCollected());
}

TEST_F(GemDataTest, EveryBalanceChangeTicksTheHapticsWhereTheDeviceHasThem) {
    _wallet->Add(10);
    EXPECT_EQ(Services::Haptics::SelectionCount(), 0) << "no haptics on a device without them";

    // Switched on while the wallet is already running, so support has to be looked up when a
    // change happens and not once at the start.
    Engine::Settings::Current().Set("haptics.supported", true);
    _wallet->Add(10);
    ASSERT_TRUE(_wallet->TrySpend(5));
    EXPECT_FALSE(_wallet->TrySpend(500));
    _wallet->RevertPurchase();
    // The three ticks are the second Add, the accepted spend and the refund; the first Add came
    // before haptics were supported.
    EXPECT_EQ(Services::Haptics::SelectionCount(), 3) << "a refused spend changes nothing and ticks nothing";
    Engine::Settings::Current().Set("haptics.supported", false);
}

TEST_F(GemDataTest, CollectingTheGreetingAddsNoGems) {
    _wallet->CollectCreetingGems();
    EXPECT_TRUE(_wallet->GreetingGemsCollected());
    EXPECT_EQ(_wallet->Count(), 0);
    EXPECT_TRUE(_changes.empty());
    // The flag is stored in the same file as the balance, under a key of its own.
    EXPECT_TRUE(SaveManager::Load<bool>("GreetingGemsCollected", "PlayerData.sav"));
}

TEST_F(GemDataTest, ADisabledWalletNoLongerSavesItsChanges) {
    Fund(10);
    // Disabling stops the saving but not the counting: the balance in memory becomes 10 + 5 = 15
    // while the file keeps 10.
    _wallet->Disable();
    _wallet->Add(5);
    EXPECT_EQ(_wallet->Count(), 15);
    EXPECT_EQ(SavedCount(), 10);
}

TEST_F(GemDataTest, ANegativeSavedBalanceCountsAsNone) {
    SaveManager::Save("GemCount", -40, "PlayerData.sav");
    Engine::LogCapture log;
    // The wallet from SetUp has loaded already, so a new one is needed to read the -40. It starts
    // at 0, and a price of 1 is therefore short by 1 and not by 41.
    auto wallet = NewWallet();
    EXPECT_EQ(wallet->Count(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "negative"));
    EXPECT_FALSE(wallet->TrySpend(1));
    EXPECT_EQ(_listener.OutOfGems, (std::vector<int>{1}));
}

TEST_F(GemDataTest, ADeliveredItemIsAnnouncedWithoutTouchingTheBalance) {
    Fund(20);
    // This call only passes the item and its string on to the bus; taking the price is the
    // separate work of TrySpend.
    _wallet->NotifyItemPurchased(PremiumItemId::ChatPhoto, "03");
    EXPECT_EQ(_listener.Bought, (std::vector<std::pair<PremiumItemId, std::string>>{{PremiumItemId::ChatPhoto, "03"}}));
    EXPECT_EQ(_wallet->Count(), 20);
    EXPECT_TRUE(_changes.empty());
}

} // namespace
