/*
 * Checks the event bus, which keeps one list of subscribers per listener interface, and the
 * registry of those interfaces. Tests subscribe recorders, raise an event and compare the journal
 * of names with the expected call order. Many cases change the subscriptions from inside a
 * handler, since a dispatch must survive that: entries keep their places until the outermost
 * dispatch has ended. The bus is static, so the fixture resets process state around each test. The
 * last cases look up the interfaces of one class and compare the registry with class declarations
 * read from the source folders.
 */
#include "foundation/events/EventBus.h"

#include "foundation/events/EventBusHelper.h"
#include "foundation/events/ListenerTypes.h"
#include "foundation/types/IInputBlockListener.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "foundation/types/IRelationChangedListener.h"
#include "foundation/types/ITimerListener.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeName.h"
#include "tests/common/ExpectedErrors.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::LogCapture;
using Engine::LogLevel;
using Parlune::Core::Events::EventBus;
using Parlune::Core::Events::EventBusHelper;
using Parlune::Core::Events::IGlobalSubscriber;
using Parlune::Core::Events::ListenerTypes;
using Parlune::Types::IInputBlockListener;
using Parlune::Types::IOutOfGemsListener;
using Parlune::Types::IRelationChangedListener;

namespace {

// A relation listener that writes its name to a shared journal and may run an extra step inside its handler.
struct Recorder : IRelationChangedListener {
    Recorder(std::string name, std::vector<std::string>& journal) : Name(std::move(name)), Journal(journal) {}
    void OnRelationChanged(int value) override {
        // The name goes in before OnCall runs, so a handler that throws still leaves its mark in
        // the journal.
        Journal.push_back(Name);
        if (OnCall) {
            OnCall(value);
        }
    }
    std::string Name;
    std::vector<std::string>& Journal;
    // Empty by default; tests set it to unsubscribe, subscribe, raise again or throw in the middle
    // of a dispatch.
    std::function<void(int)> OnCall;
};

struct TimerAndGemsBase : Parlune::Timers::ITimerListener {
    void OnTimerTick() override { ++Ticks; }
    int Ticks = 0;
};

// Three listener interfaces, one of them only through its base class.
struct ThreeListeners : TimerAndGemsBase, IOutOfGemsListener, IInputBlockListener {
    void OnOutOfGems(int value) override { Missing = value; }
    void OnInputBlock(bool isBlock) override { Blocked = isBlock; }
    int Missing = 0;
    bool Blocked = false;
};

// A component that counts relation events; `tidy` ones unsubscribe when disabled, as components must.
class RelationComponent : public Engine::Component, public IRelationChangedListener {
public:
    RelationComponent(int& calls, bool tidy) : _calls(calls), _tidy(tidy) {}
    void OnRelationChanged(int) override { ++_calls; }
    void OnDisable() override {
        if (_tidy) {
            EventBus::Unsubscribe(this);
        }
    }

private:
    // Refers to a counter of the test, which can therefore still be read after the component has
    // been destroyed.
    int& _calls;
    bool _tidy;
};

// A listener interface that nobody added to the registry.
class IUnregisteredListener : public virtual IGlobalSubscriber {
public:
    virtual void OnNothing() = 0;
};

void RaiseRelation(int value) {
    EventBus::RaiseEvent<IRelationChangedListener>(
        [value](IRelationChangedListener& l) { l.OnRelationChanged(value); });
}

// GetSubscribers gives null for an interface that nobody has subscribed to, so call this only
// after a Subscribe. During a dispatch the size still includes entries that have been
// unsubscribed.
size_t RelationListSize() {
    return EventBus::GetSubscribers<IRelationChangedListener>()->List.size();
}

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // Must stay above the recorders: members are initialised in order of declaration, and the
    // recorders bind a reference to it.
    std::vector<std::string> journal;
    Recorder a{"a", journal}, b{"b", journal}, c{"c", journal};
};

TEST_F(EventBusTest, CallsSubscribersInSubscriptionOrderWithTheArguments) {
    EventBus::Subscribe(&b);
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&c);
    int received = 0;
    a.OnCall = [&](int value) { received = value; };

    RaiseRelation(-3);

    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(received, -3);
}

// The list holds one entry per Subscribe call. From a, b, a one Unsubscribe takes the first a and
// leaves b, a, so a listener that subscribed twice has to unsubscribe twice.
TEST_F(EventBusTest, SubscribingTwiceCallsTwiceAndOneUnsubscribeRemovesOneEntry) {
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&b);
    EventBus::Subscribe(&a);
    RaiseRelation(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));

    journal.clear();
    EventBus::Unsubscribe(&a);
    RaiseRelation(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
}

// While the dispatch runs, unsubscribing c only marks its entry as gone: the size stays 3 and c is
// passed over when its turn comes. The entry itself is removed when the dispatch ends, which
// brings the size to 2.
TEST_F(EventBusTest, PeerUnsubscribedInsideADispatchIsSkippedAndItsSlotIsGoneAfterwards) {
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&b);
    EventBus::Subscribe(&c);
    a.OnCall = [&](int) {
        EventBus::Unsubscribe(&c);
        EXPECT_EQ(RelationListSize(), 3u) << "entries must not move during the dispatch";
    };

    RaiseRelation(1);

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(RelationListSize(), 2u);
    EXPECT_FALSE(EventBus::GetSubscribers<IRelationChangedListener>()->Executing());
}

// If the entry of a were erased at once, c would slide from index 2 to 1, and a walk by index that
// goes on from b at 1 to 2 would miss it. The second raise shows that a is really gone.
TEST_F(EventBusTest, RemovingAnAlreadyCalledPeerDuringADispatchSkipsNobody) {
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&b);
    EventBus::Subscribe(&c);
    b.OnCall = [&](int) { EventBus::Unsubscribe(&a); };

    RaiseRelation(1);

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
    journal.clear();
    RaiseRelation(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "c"}));
}

// The end of the list is not fixed when the dispatch starts, so c, appended while a is being
// handled, is reached in the same pass. A handler that subscribed a new listener on every call
// could keep a dispatch going.
TEST_F(EventBusTest, SubscriberAddedInsideADispatchIsCalledByThatDispatch) {
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&b);
    a.OnCall = [&](int) {
        a.OnCall = nullptr;
        EventBus::Subscribe(&c);
    };

    RaiseRelation(1);

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
}

// The inner dispatch must leave the dead entry of a in place when it finishes, because the outer
// one still has to move from b at index 1 to c at index 2. The list may shrink to 2 only once the
// outer dispatch is over.
TEST_F(EventBusTest, NestedRaiseOfTheSameEventDoesNotCompactUnderTheOuterDispatch) {
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&b);
    EventBus::Subscribe(&c);
    // Keeps b from raising again when the inner dispatch reaches it, which would otherwise recurse
    // without end.
    bool nested = false;
    b.OnCall = [&](int) {
        if (nested) {
            return;
        }
        nested = true;
        EventBus::Unsubscribe(&a); // An entry before the outer dispatch's position.
        RaiseRelation(2);
        nested = false;
    };

    RaiseRelation(1);

    // Outer: a, b -> inner: b, c -> outer goes on with c.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "b", "c", "c"}));
    EXPECT_EQ(RelationListSize(), 2u);
}

// Exceptions are caught per handler, so one failure does not stop the rest. The int thrown by b is
// no std::exception and brings no message, yet it has to be logged too: two entries, one of them
// with the text.
TEST_F(EventBusTest, ThrowingHandlersAreLoggedAndTheOthersStillRun) {
    const Testing::ExpectedErrors expectedErrors;
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&b);
    EventBus::Subscribe(&c);
    a.OnCall = [](int) { throw std::runtime_error("relation bar missing"); };
    b.OnCall = [](int) { throw 42; };
    LogCapture log;

    EXPECT_NO_THROW(RaiseRelation(1));

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(log.Count(LogLevel::Exception, "relation bar missing"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
    // The dispatch must count as over even after exceptions, since removals are put off for as
    // long as one is running.
    EXPECT_FALSE(EventBus::GetSubscribers<IRelationChangedListener>()->Executing());
}

TEST_F(EventBusTest, RaisingATypeNobodySubscribedToCallsNothingAndCreatesNoList) {
    EventBus::Subscribe(&a);
    bool called = false;

    EventBus::RaiseEvent<IOutOfGemsListener>([&](IOutOfGemsListener&) { called = true; });

    EXPECT_FALSE(called);
    EXPECT_EQ(EventBus::GetSubscribers<IOutOfGemsListener>(), nullptr);
}

// The list that a is in has no entry for b, and the interfaces of ThreeListeners have no list yet.
// Neither call may change anything, and the second must not create a list.
TEST_F(EventBusTest, UnsubscribingWhatNeverSubscribedChangesNothing) {
    EventBus::Subscribe(&a);
    EventBus::Unsubscribe(&b);
    ThreeListeners other;
    EventBus::Unsubscribe(&other);

    RaiseRelation(1);

    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    EXPECT_EQ(EventBus::GetSubscribers<IOutOfGemsListener>(), nullptr);
}

// Subscribe takes the object once and files it under each listener interface of its class,
// ITimerListener coming from the base class. Unsubscribe takes it out again, but the list stays
// behind empty, unlike the null of an interface without any subscriber so far.
TEST_F(EventBusTest, OneSubscribeJoinsEveryListOfTheClassIncludingInheritedOnes) {
    ThreeListeners listener;

    EventBus::Subscribe(&listener);
    EventBus::RaiseEvent<Parlune::Timers::ITimerListener>([](auto& l) { l.OnTimerTick(); });
    EventBus::RaiseEvent<IOutOfGemsListener>([](IOutOfGemsListener& l) { l.OnOutOfGems(7); });
    EventBus::RaiseEvent<IInputBlockListener>([](IInputBlockListener& l) { l.OnInputBlock(true); });

    EXPECT_EQ(listener.Ticks, 1);
    EXPECT_EQ(listener.Missing, 7);
    EXPECT_TRUE(listener.Blocked);

    EventBus::Unsubscribe(&listener);
    EventBus::RaiseEvent<Parlune::Timers::ITimerListener>([](auto& l) { l.OnTimerTick(); });
    EXPECT_EQ(listener.Ticks, 1);
    EXPECT_TRUE(EventBus::GetSubscribers<IOutOfGemsListener>()->List.empty());
}

// A component that does not unsubscribe leaves an entry behind when it dies. The first raise
// afterwards skips it, logs one error and drops it, so the next raise logs nothing. The list goes
// from 4 entries to 2, as the tidy component has left through OnDisable.
TEST_F(EventBusTest, AComponentDestroyedWhileSubscribedIsSkippedLoggedOnceAndDropped) {
    Testing::ExpectedErrors expected({"was destroyed without unsubscribing from the event bus"});
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
    int forgetfulCalls = 0, tidyCalls = 0;
    Engine::GameObject& forgetfulObject = scene.CreateGameObject("Forgetful");
    Engine::GameObject& tidyObject = scene.CreateGameObject("Tidy");
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&forgetfulObject.AddComponent<RelationComponent>(forgetfulCalls, false));
    EventBus::Subscribe(&tidyObject.AddComponent<RelationComponent>(tidyCalls, true));
    EventBus::Subscribe(&b);
    RaiseRelation(1);

    Engine::Destroy(forgetfulObject);
    Engine::Destroy(tidyObject);
    Engine::FrameLoop::Step(0.02);
    // Created after the frame that carries out the destruction, so the counts below come from the
    // two raises alone.
    LogCapture log;
    RaiseRelation(2);
    RaiseRelation(3);

    EXPECT_EQ(forgetfulCalls, 1);
    EXPECT_EQ(tidyCalls, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a", "b", "a", "b"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "RelationComponent was destroyed without unsubscribing from the event bus; "
                                         "unsubscribe in OnDisable"),
              1u);
    EXPECT_EQ(RelationListSize(), 2u);
    // Runs while the counters that the components refer to are still in scope; by the time of
    // TearDown they are gone.
    Engine::ProcessState::ResetAll();
}

TEST_F(EventBusTest, RaisingAnInterfaceMissingFromTheRegistryFailsLoudlyAtEveryRaise) {
    Testing::ExpectedErrors expected({"is not in the registry of listener types"});
    LogCapture log;
    for (int raise = 0; raise < 2; ++raise) {
        EXPECT_THROW(EventBus::RaiseEvent<IUnregisteredListener>([](IUnregisteredListener& l) { l.OnNothing(); }),
                     std::logic_error);
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "IUnregisteredListener is not in the registry of listener types"), 2u);
}

TEST(EventBusHelperTest, ListenerTypesAreTheImplementedInterfacesOnlyAndCachedPerClass) {
    ThreeListeners first, second;

    const auto& types = EventBusHelper::GetSubscriberTypes(first);

    const std::set<std::type_index> expected{typeid(Parlune::Timers::ITimerListener), typeid(IOutOfGemsListener),
                                             typeid(IInputBlockListener)};
    EXPECT_EQ(std::set<std::type_index>(types.begin(), types.end()), expected);
    // The set above would hide a type listed twice; the size does not.
    EXPECT_EQ(types.size(), 3u);
    EXPECT_EQ(&EventBusHelper::GetSubscriberTypes(second), &types);
}

TEST(EventBusHelperTest, EveryListenerInterfaceIsRegisteredExactlyOnce) {
    std::set<std::type_index> distinct;
    for (const auto& type : ListenerTypes::All()) {
        distinct.insert(type.Type);
        EXPECT_NE(type.Type, std::type_index(typeid(IGlobalSubscriber)));
    }
    // Both numbers have to grow with each interface added. If one of 44 entries were a duplicate,
    // the set would hold only 43.
    EXPECT_EQ(ListenerTypes::All().size(), 44u);
    EXPECT_EQ(distinct.size(), 44u);
}

// The registry is kept by hand: every interface of the game's sources that derives from IGlobalSubscriber,
// and every listener header of foundation/types, must be in it, and nothing else.
TEST(EventBusHelperTest, TheRegistryListsEveryListenerInterfaceOfTheSources) {
    namespace fs = std::filesystem;
    const fs::path root(PARLUNE_SOURCE_DIR);
    // Captures the class name and the text between the colon and the opening brace. A semicolon
    // stops the match, which leaves out forward declarations, and structs are not looked at.
    const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{)");
    std::set<std::string> declared;
    std::set<std::string> listenerHeaders;
    for (const char* folder : {"foundation", "characters", "conversations", "economy", "devtools", "app"}) {
        if (!fs::exists(root / folder)) {
            continue;
        }
        for (const auto& file : fs::recursive_directory_iterator(root / folder)) {
            if (file.path().extension() != ".h") {
                continue;
            }
            const std::string stem = file.path().stem().string();
            if (file.path().parent_path().filename() == "types" && stem.starts_with("I") &&
                stem.ends_with("Listener")) {
                listenerHeaders.insert(stem);
            }
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
                // The base list has to name IGlobalSubscriber itself, so a class that inherits it
                // through another interface is not counted. This also drops scoped enums with an
                // underlying type, which fit the pattern too.
                if ((*it)[2].str().find("IGlobalSubscriber") != std::string::npos) {
                    declared.insert((*it)[1].str());
                }
            }
        }
    }
    std::set<std::string> registered;
    for (const auto& type : ListenerTypes::All()) {
        const std::string name = Engine::TypeName::Of(type.Type);
        // Keeps what follows the last colon: Parlune::Types::IOutOfGemsListener becomes
        // IOutOfGemsListener. Without a colon, npos + 1 wraps to 0 and the whole name is kept.
        registered.insert(name.substr(name.rfind(':') + 1));
    }

    std::set<std::string> missing, stray;
    std::ranges::set_difference(declared, registered, std::inserter(missing, missing.end()));
    std::ranges::set_difference(registered, declared, std::inserter(stray, stray.end()));
    EXPECT_TRUE(missing.empty()) << "add to ListenerTypes.cpp: " << ::testing::PrintToString(missing);
    EXPECT_TRUE(stray.empty()) << "registered, but no class of the sources derives them from IGlobalSubscriber: "
                               << ::testing::PrintToString(stray);
    for (const std::string& header : listenerHeaders) {
        EXPECT_TRUE(registered.contains(header)) << header << ".h declares no registered listener interface";
    }
    // With no headers found, the loop above would pass without checking anything.
    EXPECT_GE(listenerHeaders.size(), 40u) << "the scan found the listener headers";
}

} // namespace
