/*
 * Checks when a secret admirer is offered, who it is and what survives a restart. A test moves the
 * shared clock `now` and raises screen events by hand, then reads the offer, the remembered moment
 * and the scheduled pushes. Launch builds the scene, and AddSecretSet copies the player's gender
 * and the timer settings into the fakes, so these fields must be set before Launch. TakeOffer then
 * stands for the player's tap and starts the next wait.
 */
#include "characters/secret/SecretNpcSet.h"

#include "NpcSetTestScene.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/services/IResourceService.h"
#include "foundation/ui/ScreenManager.h"

namespace {

using namespace NpcSetTesting;
using Engine::TimeSpan;
using Parlune::SaveStrings;
using Parlune::Core::SaveManager;
using Parlune::Npc::SecretNpcSet;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::Types::Gender;

constexpr Gender F = Gender::Female;
constexpr Gender M = Gender::Male;

// The resource service as far as the admirer set uses it: it records what is preloaded.
class FakeResources : public Engine::Component, public Parlune::Core::IResourceService {
public:
    std::vector<std::string> Preloaded; // "<type> <address>"
    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }
    void RegisterService() override { Parlune::Core::ServiceLocator::AddService<IResourceService>(this); }
    void UnregisterService() override { Parlune::Core::ServiceLocator::RemoveService<IResourceService>(); }
    // The callback is dropped, so a caller waiting for the answer never gets one.
    void CheckResourceExistsAsync(std::string_view, const std::string&, std::function<void(bool)>) override {}
    // Records the request at once and never reports completion, so the tests can't depend on a
    // finished preload.
    void PreloadResource(const Parlune::Core::AssetKind& kind, const std::string& address,
                         std::function<void()>) override {
        Preloaded.push_back(std::string(kind.TypeName) + " " + address);
    }
};

// The character set over the real admirer set, with the player's gender and the remote timer list of the test.
class SecretNpcSetTest : public NpcSetScene {
protected:
    // The player and remote configuration fakes must already be on the object, since the results
    // of GetComponent are used without a null check. The name set here returns in the expected
    // push title.
    Parlune::Npc::ISecretNpcSet* AddSecretSet(Engine::GameObject& object, Parlune::PushScheduler& scheduler) override {
        object.GetComponent<Testing::FakePlayerInfo>()->Name = "Lou";
        object.GetComponent<Testing::FakePlayerInfo>()->PlayerGender = playerGender;
        auto& remote = object.GetComponent<FakeRemoteConfig>()->Data;
        remote.SetSecretNpcTimerValues(timerValues);
        remote.SetDefaultSecretNpcTimer(defaultTimer);
        resources = &object.AddComponent<FakeResources>();
        secret = &object.AddComponent<SecretNpcSet>();
        secret->SetPushScheduler(&scheduler);
        return secret;
    }

    // The seconds from now to the remembered moment.
    double Wait() const { return (secret->NextRememberedDateTime() - now).TotalSeconds(); }
    // No offer reads as an empty name, which lets the tests compare strings without a null case.
    std::string Offered() const {
        const INpcModel* npc = SecretNpcSet::SharedFirstSecretNpc();
        return npc != nullptr ? npc->NpcName() : "";
    }
    // Raises both screen events in the order before, then shown, without a real screen behind
    // them.
    static void EnterScreen(GameScreenId id) {
        ScreenManager::OnBeforeShowScreen().Invoke(id);
        ScreenManager::OnShowScreen().Invoke(id, false);
    }
    void TakeOffer() {
        Raise<Parlune::Types::ISecretNpcRequestListener>([](auto& listener) { listener.OnSecretNpcRequest(); });
    }

    Gender playerGender = M;
    std::vector<int> timerValues;
    int defaultTimer = 300;
    // Both pointers are set anew by AddSecretSet, so after a second Launch they refer to the new
    // scene's components.
    SecretNpcSet* secret = nullptr;
    FakeResources* resources = nullptr;
};

// Order matters here: Sia and Tia are alike but for name and number, so Sia, who stands first, is
// offered first. Rex is the one male admirer.
const std::vector<Character> ROSTER = {
    {"Ana", 1}, {"Sia", 2, true, true, 3, {}, F}, {"Tia", 3, true, true, 3, {}, F}, {"Rex", 4, true, true, 3, {}, M}};

TEST_F(SecretNpcSetTest, WaitsRunThroughTheRemoteListOnceAcrossARestartThenRepeatItsLast) {
    struct Case {
        const char* Label;
        std::vector<int> Values;
        std::optional<int> SavedIndex; // written before the first start
        std::vector<double> Waits;     // the first match, then one more before and one after the restart
        int IndexAfter;
    };
    for (const Case& c : {
             // The first wait takes 60 at index 0 and the second 120 at index 1. After the restart
             // there is no third value, so 120 repeats and the index stays 1.
             Case{"list of two", {60, 120}, {}, {60, 120, 120}, 1},
             Case{"empty list: the default", {}, {}, {300, 300, 300}, 0},
             Case{"saved index below zero", {60, 120}, -4, {60, 120, 120}, 1},
             Case{"saved index past the end", {60, 120}, 9, {120, 120, 120}, 9},
         }) {
        SCOPED_TRACE(c.Label);
        Fresh();
        timerValues = c.Values;
        if (c.SavedIndex) {
            // The data folder is chosen before the save, so that Launch finds the index there.
            _folder.UseAsDataFolder();
            SaveManager::Save(SecretNpcSet::LAST_PICKED_INDEX_KEY, *c.SavedIndex, SaveStrings::Application);
        }
        Launch(ROSTER);
        Like("Ana", true); // the first match of all starts the first wait
        EXPECT_EQ(Wait(), c.Waits[0]);
        EXPECT_EQ(ScheduledAt(secret->NextRememberedDateTime()),
                  std::vector<std::string>{"Lou, you have a secret match!"});
        // Asks for the next wait directly, without an offer being shown or taken.
        secret->SetNextSecretNpcTime();
        EXPECT_EQ(Wait(), c.Waits[1]);
        // Without this save the second Launch could not continue from the index reached here.
        SaveManager::SaveAllStatic();
        Launch(ROSTER);
        secret->SetNextSecretNpcTime();
        EXPECT_EQ(Wait(), c.Waits[2]);
        EXPECT_EQ(secret->LastPickedSecretNpcIndex(), c.IndexAfter);
    }
}

TEST_F(SecretNpcSetTest, OnlyTheOppositeGenderIsOfferedUntilTheFirstReveal) {
    struct Case {
        Gender Player;
        std::string Before; // offered before any admirer was matched
        std::string After;  // offered once that one is matched
    };
    // A male player gets Sia, then Tia. An unknown gender is treated like male. A female player
    // gets Rex first, and after that reveal the gender no longer counts, so Sia, the first one
    // left in the roster, follows.
    for (const Case& c : {Case{M, "Sia", "Tia"}, Case{Gender::Unknown, "Sia", "Tia"}, Case{F, "Rex", "Sia"}}) {
        SCOPED_TRACE(static_cast<int>(c.Player));
        Fresh();
        playerGender = c.Player;
        timerValues = {60};
        Launch(ROSTER);
        Like("Ana", true);
        // One second past the 60 s wait, so entering the match list makes the offer at once.
        now += TimeSpan::FromSeconds(61);
        EnterScreen(GameScreenId::MatchList);
        // Comparing the whole list also proves that no other admirer's avatar was preloaded.
        EXPECT_EQ(resources->Preloaded, std::vector<std::string>{"AvatarData " + c.Before + " Avatar"});
        EXPECT_EQ(Offered(), c.Before);
        TakeOffer();
        EXPECT_TRUE(Record(c.Before).IsMatch());
        EXPECT_TRUE(secret->IsAnySecretRevealed());
        EXPECT_EQ(Offered(), ""); // the offer is taken and the next wait runs
        // The wait is measured from the moment of taking, not from the end of the previous wait.
        EXPECT_EQ(Wait(), 60);
        now += TimeSpan::FromSeconds(61);
        EnterScreen(GameScreenId::MatchList);
        EXPECT_EQ(Offered(), c.After);
    }
}

// The last number of a row decides the order: Tia has 0 and Sia 1, so Tia leads although she
// stands later. Una differs in her first flag and is left out.
TEST_F(SecretNpcSetTest, FewerMatchesComeBeforeRosterOrderAndUnmatchableAdmirersNeverCome) {
    Launch({{"Ana", 1},
            {"Sia", 2, true, true, 3, {}, F, 1},
            {"Una", 3, false, true, 0, {}, F},
            {"Tia", 4, true, true, 3, {}, F, 0}});
    std::vector<std::string> names;
    for (const INpcModel* npc : secret->Candidates()) {
        names.push_back(npc->NpcName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Tia", "Sia"}));
    // Adding Una by hand must not get her in either, so the count stays at two.
    secret->AddAndSort(Record("Una"));
    EXPECT_EQ(secret->Candidates().size(), 2u);
}

TEST_F(SecretNpcSetTest, TheOfferAppearsLiveWhileTheMatchListIsShown) {
    timerValues = {60};
    Launch(ROSTER);
    int updates = 0;
    SecretNpcSet::OnSecretNpcUpdated().AddListener([&updates] { ++updates; });
    Like("Ana", true);

    now += TimeSpan::FromSeconds(30);
    EnterScreen(GameScreenId::MatchList);
    EnterScreen(GameScreenId::Select); // leaving before the moment stops the wait
    // Now 70 s have passed since the match, beyond the 60 s wait, but another screen is shown, so
    // a frame must not make the offer.
    now += TimeSpan::FromSeconds(40);
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Offered(), "");
    EnterScreen(GameScreenId::MatchList); // entered after the moment: offered at once
    EXPECT_EQ(Offered(), "Sia");

    TakeOffer(); // the next wait: 60 s from now
    now += TimeSpan::FromSeconds(59);
    EnterScreen(GameScreenId::MatchList);
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(Offered(), "");
    // At 61 s the match list is still shown and no screen event is raised, so the offer can come
    // from the frame step alone.
    now += TimeSpan::FromSeconds(2);
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(Offered(), "Tia");
    // The total is one over the whole test, across the offer made on entering, its taking and the
    // live offer.
    EXPECT_EQ(updates, 1);
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(updates, 1); // the wait has ended
}

TEST_F(SecretNpcSetTest, NoCandidateKeepsTheOldMomentAndSavesNothing) {
    timerValues = {60};
    Launch({{"Ana", 1}, {"Bea", 2}, {"Rex", 3, true, true, 3, {}, M}}); // nobody for a male player
    Like("Ana", true);
    // A default DateTime means that no moment was ever set.
    EXPECT_EQ(secret->NextRememberedDateTime(), Engine::DateTime{});
    EXPECT_FALSE(SaveManager::KeyExists(SecretNpcSet::NEXT_REMEMBERED_TIME_KEY, SaveStrings::Application));
    // Other pushes may be scheduled, so the titles are searched instead of expecting an empty
    // list.
    for (const auto& entry : _center->Scheduled()) {
        EXPECT_EQ(entry.Notification.Title.find("secret"), std::string::npos) << entry.Notification.Title;
    }
}

} // namespace
