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
    Event<int> event;
    Strings calls;
    std::map<std::string, Event<int>::Token> tokens;

    void Add(const std::string& name, std::function<void(int)> then = {}) {
        tokens[name] = event.AddListener([this, name, then](int value) {
            calls.push_back(name + std::to_string(value));
            if (then) {
                then(value);
            }
        });
    }
};

TEST_F(EventTest, ChangesDuringAnInvokeFollowTheContract) {
    struct Case {
        const char* promise;
        std::function<void(Wiring&)> wire;
        Strings first, second; // the calls of Invoke(1), then of Invoke(2)
    };
    const Case cases[] = {
        {"added during an Invoke is first called by the next one",
         [](Wiring& w) {
             w.Add("a", [&w](int v) {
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
             w.Add("a", [&w](int) { w.event.RemoveListener(w.tokens["b"]); });
             w.Add("b");
         },
         {"a1"},
         {"a2"}},
        {"removed after it was called changes nothing in that Invoke",
         [](Wiring& w) {
             w.Add("a");
             w.Add("b", [&w](int) { w.event.RemoveListener(w.tokens["a"]); });
             w.Add("c");
         },
         {"a1", "b1", "c1"},
         {"b2", "c2"}},
        {"a handler removing itself runs to its end",
         [](Wiring& w) {
             w.Add("a", [&w](int v) {
                 w.event.RemoveListener(w.tokens["a"]);
                 w.calls.push_back("a-end" + std::to_string(v));
             });
             w.Add("b");
         },
         {"a1", "a-end1", "b1"},
         {"b2"}},
        {"a nested Invoke calls what was added before it started",
         [](Wiring& w) {
             w.Add("a", [&w](int v) {
                 if (v == 1) {
                     w.Add("c");
                     w.event.Invoke(10);
                 }
             });
             w.Add("b", [&w](int v) {
                 if (v == 10) {
                     w.event.RemoveListener(w.tokens["a"]);
                 }
             });
         },
         {"a1", "a10", "b10", "c10", "b1"},
         {"b2", "c2"}},
    };
    for (const Case& c : cases) {
        Wiring w;
        c.wire(w);
        w.event.Invoke(1);
        EXPECT_EQ(w.calls, c.first) << c.promise;
        w.calls.clear();
        w.event.Invoke(2);
        EXPECT_EQ(w.calls, c.second) << c.promise;
        EXPECT_EQ(w.event.ListenerCount(), c.second.size()) << c.promise;
    }
}

TEST_F(EventTest, AThrowingHandlerEndsThatInvokeAndTheEventStaysUsable) {
    Wiring w;
    w.Add("a", [&w](int v) {
        if (v == 1) {
            w.event.RemoveListener(w.tokens["c"]);
            throw std::runtime_error("no such screen");
        }
    });
    w.Add("b");
    w.Add("c");

    EXPECT_THROW(w.event.Invoke(1), std::runtime_error);
    EXPECT_EQ(w.calls, (Strings{"a1"}));

    w.calls.clear();
    w.Add("d");
    w.event.Invoke(2);
    EXPECT_EQ(w.calls, (Strings{"a2", "b2", "d2"}));
    EXPECT_EQ(w.event.ListenerCount(), 3u);
}

// The handler of a destroyed owner is never called again, whether or not someone removed it.
TEST_F(EventTest, HandlersOfADestroyedOwnerAreDropped) {
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
    Engine::GameObject& object = scene.CreateGameObject("Listener");
    Recorder& owner = object.AddComponent<Recorder>("owner");
    Wiring w;
    w.tokens["owned"] = w.event.AddListener(owner, [&w](int v) { w.calls.push_back("owned" + std::to_string(v)); });
    w.Add("free");
    w.event.Invoke(1);

    Engine::Destroy(object);
    w.event.Invoke(2); // destruction is deferred to the end of the frame
    Step();
    w.event.Invoke(3);

    EXPECT_EQ(w.calls, (Strings{"owned1", "free1", "owned2", "free2", "free3"}));
    EXPECT_EQ(w.event.ListenerCount(), 1u);
    w.event.RemoveListener(w.tokens["owned"]); // removing it now is harmless
    EXPECT_EQ(w.event.ListenerCount(), 1u);
}

// Deleting the object that holds the event from a handler ends every running Invoke of it without touching
// the freed event (the sanitizer build would see a touch).
TEST_F(EventTest, AHandlerMayDestroyTheEventEvenInsideANestedInvoke) {
    auto event = std::make_unique<Event<>>();
    Strings calls;
    bool nested = false;
    event->AddListener([&] {
        calls.push_back("a");
        if (!nested) {
            nested = true;
            event->Invoke();
            calls.push_back("a-after-nested");
        }
    });
    event->AddListener([&] {
        calls.push_back("b");
        event.reset();
        calls.push_back("b-end");
    });
    event->AddListener([&] { calls.push_back("c"); });

    event->Invoke();

    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(calls, (Strings{"a", "a", "b", "b-end", "a-after-nested"}));
}

} // namespace
