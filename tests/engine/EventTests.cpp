/*
 * Checks what an event promises when its listeners change while it is being invoked: handlers that
 * add, remove, throw, invoke again or destroy the event itself. Handlers note their calls in a
 * list, and comparing that list with the expected one shows both who was called and in what order.
 * Most tests invoke again afterwards, to see what the change left behind.
 */
#include "EngineTestSupport.h"
#include "platform/engine/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

using Engine::Event;
using EventTest = EngineTest;

// An event whose handlers note their name and the value, then may do one more thing.
struct Wiring {
    Event<int> Signal;
    Strings Calls;
    std::map<std::string, Event<int>::Token> Tokens;

    // The name is noted before the extra action runs, so a handler that throws or removes itself
    // still shows in the list. The listener captures this object's address, so a Wiring must stay
    // where it is while its signal is in use.
    void Add(const std::string& name, std::function<void(int)> then = {}) {
        Tokens[name] = Signal.AddListener([this, name, then](int value) {
            Calls.push_back(name + std::to_string(value));
            if (then) {
                then(value);
            }
        });
    }
};

TEST_F(EventTest, ChangesDuringAnInvokeFollowTheContract) {
    struct Case {
        const char* Promise;
        std::function<void(Wiring&)> Wire;
        Strings First, Second; // the calls of Invoke(1), then of Invoke(2)
    };
    const Case cases[] = {
        {"added during an Invoke is first called by the next one",
         [](Wiring& w) {
             w.Add("a", [&w](int v) {
                 // Without this check the second Invoke would add another "c".
                 if (v == 1) {
                     w.Add("c");
                 }
             });
             w.Add("b");
         },
         {"a1", "b1"},
         {"a2", "b2", "c2"}},
        {"removed before it was reached is not called",
         [](Wiring& w) {
             // The token is looked up when the handler runs, so "b" may be added after this line.
             // On the second Invoke the same token is removed again, which must do no harm.
             w.Add("a", [&w](int) { w.Signal.RemoveListener(w.Tokens["b"]); });
             w.Add("b");
         },
         {"a1"},
         {"a2"}},
        {"removed after it was called changes nothing in that Invoke",
         [](Wiring& w) {
             w.Add("a");
             w.Add("b", [&w](int) { w.Signal.RemoveListener(w.Tokens["a"]); });
             w.Add("c");
         },
         {"a1", "b1", "c1"},
         {"b2", "c2"}},
        {"a handler removing itself runs to its end",
         [](Wiring& w) {
             w.Add("a", [&w](int v) {
                 // The handler uses its captured reference after this removal, so what it captured
                 // must stay alive until it returns.
                 w.Signal.RemoveListener(w.Tokens["a"]);
                 w.Calls.push_back("a-end" + std::to_string(v));
             });
             w.Add("b");
         },
         {"a1", "a-end1", "b1"},
         {"b2"}},
        {"a nested Invoke calls what was added before it started",
         [](Wiring& w) {
             // Invoke(1) notes a1, adds "c" and starts Invoke(10). That one calls a10, b10, which
             // removes "a", and c10, since "c" was there before it began. Back in the outer Invoke
             // only b1 follows, because "c" was added during it.
             w.Add("a", [&w](int v) {
                 if (v == 1) {
                     w.Add("c");
                     w.Signal.Invoke(10);
                 }
             });
             w.Add("b", [&w](int v) {
                 if (v == 10) {
                     w.Signal.RemoveListener(w.Tokens["a"]);
                 }
             });
         },
         {"a1", "a10", "b10", "c10", "b1"},
         {"b2", "c2"}},
    };
    for (const Case& c : cases) {
        Wiring w;
        c.Wire(w);
        w.Signal.Invoke(1);
        EXPECT_EQ(w.Calls, c.First) << c.Promise;
        w.Calls.clear();
        w.Signal.Invoke(2);
        EXPECT_EQ(w.Calls, c.Second) << c.Promise;
        // Each remaining listener notes one call in Invoke(2), so the two numbers must agree.
        EXPECT_EQ(w.Signal.ListenerCount(), c.Second.size()) << c.Promise;
    }
}

TEST_F(EventTest, AThrowingHandlerEndsThatInvokeAndTheEventStaysUsable) {
    Wiring w;
    w.Add("a", [&w](int v) {
        if (v == 1) {
            // The removal comes before the throw and must hold: "c" is missing from the second
            // Invoke, while "d", added after the failure, is called.
            w.Signal.RemoveListener(w.Tokens["c"]);
            throw std::runtime_error("no such screen");
        }
    });
    w.Add("b");
    w.Add("c");

    EXPECT_THROW(w.Signal.Invoke(1), std::runtime_error);
    EXPECT_EQ(w.Calls, (Strings{"a1"}));

    w.Calls.clear();
    w.Add("d");
    w.Signal.Invoke(2);
    EXPECT_EQ(w.Calls, (Strings{"a2", "b2", "d2"}));
    EXPECT_EQ(w.Signal.ListenerCount(), 3u);
}

// The handler of a destroyed owner is never called again, whether or not someone removed it.
TEST_F(EventTest, HandlersOfADestroyedOwnerAreDropped) {
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
    Engine::GameObject& object = scene.CreateGameObject("Listener");
    Recorder& owner = object.AddComponent<Recorder>("owner");
    Wiring w;
    w.Tokens["owned"] = w.Signal.AddListener(owner, [&w](int v) { w.Calls.push_back("owned" + std::to_string(v)); });
    w.Add("free");
    w.Signal.Invoke(1);

    Engine::Destroy(object);
    w.Signal.Invoke(2); // destruction is deferred to the end of the frame
    Step();
    w.Signal.Invoke(3);

    // "owned2" is expected because the owner still lives until the frame ends; from the third
    // Invoke on, only the free handler is left.
    EXPECT_EQ(w.Calls, (Strings{"owned1", "free1", "owned2", "free2", "free3"}));
    EXPECT_EQ(w.Signal.ListenerCount(), 1u);
    w.Signal.RemoveListener(w.Tokens["owned"]); // removing it now is harmless
    EXPECT_EQ(w.Signal.ListenerCount(), 1u);
}

// Deleting the object that holds the event from a handler ends every running Invoke of it without touching
// the freed event (the sanitizer build would see a touch).
TEST_F(EventTest, AHandlerMayDestroyTheEventEvenInsideANestedInvoke) {
    auto event = std::make_unique<Event<>>();
    Strings calls;
    bool nested = false;
    event->AddListener([&] {
        calls.push_back("a");
        // Lets only the first call start a nested Invoke; otherwise the handler would call itself
        // without end.
        if (!nested) {
            nested = true;
            event->Invoke();
            calls.push_back("a-after-nested");
        }
    });
    event->AddListener([&] {
        calls.push_back("b");
        // Frees the event while two Invokes of it are running. This handler still finishes, the
        // nested Invoke stops before "c", and the outer one stops once "a" returns, without
        // reaching "b". The handlers afterwards touch only the test's local variables, which
        // outlive the event.
        event.reset();
        calls.push_back("b-end");
    });
    event->AddListener([&] { calls.push_back("c"); });

    event->Invoke();

    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(calls, (Strings{"a", "a", "b", "b-end", "a-after-nested"}));
}

} // namespace
