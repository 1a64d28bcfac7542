#include "foundation/events/EventBus.h"

#include "foundation/events/EventBusHelper.h"
#include "foundation/events/ListenerTypes.h"
#include "foundation/types/IInputBlockListener.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "foundation/types/IRelationChangedListener.h"
#include "foundation/types/ITimerListener.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "tests/common/ExpectedErrors.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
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
    Recorder(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    void OnRelationChanged(int value) override {
        journal.push_back(name);
        if (onCall) {
            onCall(value);
        }
    }
    std::string name;
    std::vector<std::string>& journal;
    std::function<void(int)> onCall;
};

struct TimerAndGemsBase : Parlune::Timers::ITimerListener {
    void OnTimerTick() override { ++ticks; }
    int ticks = 0;
};

// Three listener interfaces, one of them only through its base class.
struct ThreeListeners : TimerAndGemsBase, IOutOfGemsListener, IInputBlockListener {
    void OnOutOfGems(int value) override { missing = value; }
    void OnInputBlock(bool isBlock) override { blocked = isBlock; }
    int missing = 0;
    bool blocked = false;
};

void RaiseRelation(int value) {
    EventBus::RaiseEvent<IRelationChangedListener>(
        [value](IRelationChangedListener& l) { l.OnRelationChanged(value); });
}

size_t RelationListSize() {
    return EventBus::GetSubscribers<IRelationChangedListener>()->List.size();
}

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ProcessState::ResetAll(); }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    std::vector<std::string> journal;
    Recorder a{"a", journal}, b{"b", journal}, c{"c", journal};
};

TEST_F(EventBusTest, CallsSubscribersInSubscriptionOrderWithTheArguments) {
    EventBus::Subscribe(&b);
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&c);
    int received = 0;
    a.onCall = [&](int value) { received = value; };

    RaiseRelation(-3);

    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(received, -3);
}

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

TEST_F(EventBusTest, PeerUnsubscribedInsideADispatchIsSkippedAndItsSlotIsGoneAfterwards) {
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&b);
    EventBus::Subscribe(&c);
    a.onCall = [&](int) {
        EventBus::Unsubscribe(&c);
        EXPECT_EQ(RelationListSize(), 3u) << "entries must not move during the dispatch";
    };

    RaiseRelation(1);

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(RelationListSize(), 2u);
    EXPECT_FALSE(EventBus::GetSubscribers<IRelationChangedListener>()->Executing());
}

TEST_F(EventBusTest, RemovingAnAlreadyCalledPeerDuringADispatchSkipsNobody) {
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&b);
    EventBus::Subscribe(&c);
    b.onCall = [&](int) { EventBus::Unsubscribe(&a); };

    RaiseRelation(1);

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
    journal.clear();
    RaiseRelation(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "c"}));
}

TEST_F(EventBusTest, SubscriberAddedInsideADispatchIsCalledByThatDispatch) {
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&b);
    a.onCall = [&](int) {
        a.onCall = nullptr;
        EventBus::Subscribe(&c);
    };

    RaiseRelation(1);

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(EventBusTest, NestedRaiseOfTheSameEventDoesNotCompactUnderTheOuterDispatch) {
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&b);
    EventBus::Subscribe(&c);
    bool nested = false;
    b.onCall = [&](int) {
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

TEST_F(EventBusTest, ThrowingHandlersAreLoggedAndTheOthersStillRun) {
    const Testing::ExpectedErrors expectedErrors;
    EventBus::Subscribe(&a);
    EventBus::Subscribe(&b);
    EventBus::Subscribe(&c);
    a.onCall = [](int) { throw std::runtime_error("relation bar missing"); };
    b.onCall = [](int) { throw 42; };
    LogCapture log;

    EXPECT_NO_THROW(RaiseRelation(1));

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(log.Count(LogLevel::Exception, "relation bar missing"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
    EXPECT_FALSE(EventBus::GetSubscribers<IRelationChangedListener>()->Executing());
}

TEST_F(EventBusTest, RaisingATypeNobodySubscribedToCallsNothingAndCreatesNoList) {
    EventBus::Subscribe(&a);
    bool called = false;

    EventBus::RaiseEvent<IOutOfGemsListener>([&](IOutOfGemsListener&) { called = true; });

    EXPECT_FALSE(called);
    EXPECT_EQ(EventBus::GetSubscribers<IOutOfGemsListener>(), nullptr);
}

TEST_F(EventBusTest, UnsubscribingWhatNeverSubscribedChangesNothing) {
    EventBus::Subscribe(&a);
    EventBus::Unsubscribe(&b);
    ThreeListeners other;
    EventBus::Unsubscribe(&other);

    RaiseRelation(1);

    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    EXPECT_EQ(EventBus::GetSubscribers<IOutOfGemsListener>(), nullptr);
}

TEST_F(EventBusTest, OneSubscribeJoinsEveryListOfTheClassIncludingInheritedOnes) {
    ThreeListeners listener;

    EventBus::Subscribe(&listener);
    EventBus::RaiseEvent<Parlune::Timers::ITimerListener>([](auto& l) { l.OnTimerTick(); });
    EventBus::RaiseEvent<IOutOfGemsListener>([](IOutOfGemsListener& l) { l.OnOutOfGems(7); });
    EventBus::RaiseEvent<IInputBlockListener>([](IInputBlockListener& l) { l.OnInputBlock(true); });

    EXPECT_EQ(listener.ticks, 1);
    EXPECT_EQ(listener.missing, 7);
    EXPECT_TRUE(listener.blocked);

    EventBus::Unsubscribe(&listener);
    EventBus::RaiseEvent<Parlune::Timers::ITimerListener>([](auto& l) { l.OnTimerTick(); });
    EXPECT_EQ(listener.ticks, 1);
    EXPECT_TRUE(EventBus::GetSubscribers<IOutOfGemsListener>()->List.empty());
}

TEST(EventBusHelperTest, ListenerTypesAreTheImplementedInterfacesOnlyAndCachedPerClass) {
    ThreeListeners first, second;

    const auto& types = EventBusHelper::GetSubscriberTypes(first);

    const std::set<std::type_index> expected{typeid(Parlune::Timers::ITimerListener), typeid(IOutOfGemsListener),
                                             typeid(IInputBlockListener)};
    EXPECT_EQ(std::set<std::type_index>(types.begin(), types.end()), expected);
    EXPECT_EQ(types.size(), 3u);
    EXPECT_EQ(&EventBusHelper::GetSubscriberTypes(second), &types);
}

TEST(EventBusHelperTest, EveryListenerInterfaceIsRegisteredExactlyOnce) {
    std::set<std::type_index> distinct;
    for (const auto& type : ListenerTypes::All()) {
        distinct.insert(type.Type);
        EXPECT_NE(type.Type, std::type_index(typeid(IGlobalSubscriber)));
    }
    EXPECT_EQ(ListenerTypes::All().size(), 44u);
    EXPECT_EQ(distinct.size(), 44u);
}

} // namespace
