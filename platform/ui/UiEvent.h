#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Ui {

// A multicast event of the UI (a button's click, an input field's end of edit): listeners are plain
// callables, called in the order they were added.
//
// Contract:
// - AddListener returns a token; RemoveListener(token) removes exactly that listener (unknown or repeated
//   tokens are ignored). Tokens are never reused by one event.
// - Invoke may be re-entered and listeners may add or remove listeners while it runs: a listener added
//   during an Invoke is first called by the next Invoke; a listener removed during an Invoke is not called
//   after its removal, not even later in that same Invoke. Emptied slots are compacted after the outermost
//   Invoke returns.
// - An exception thrown by a listener propagates to the caller of Invoke (the slots stay consistent).
// - The event must outlive its own Invoke: do not destroy the owner of the event from one of its listeners
//   (engine Destroy is deferred to the end of the frame, so destroying a game object is fine).
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Token = uint64_t;

    Token AddListener(Listener listener) {
        const Token token = _nextToken++;
        _slots.push_back({token, std::make_shared<Listener>(std::move(listener))});
        return token;
    }
    void RemoveListener(Token token) {
        for (Slot& slot : _slots) {
            if (slot.token == token) {
                slot.listener.reset();
                _dirty = true;
            }
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (Slot& slot : _slots) {
            slot.listener.reset();
        }
        _dirty = true;
        Compact();
    }
    size_t ListenerCount() const {
        size_t count = 0;
        for (const Slot& slot : _slots) {
            count += slot.listener ? 1 : 0;
        }
        return count;
    }

    void Invoke(Args... args) {
        const size_t count = _slots.size();
        ++_depth;
        struct DepthGuard {
            UiEvent* event;
            ~DepthGuard() {
                --event->_depth;
                event->Compact();
            }
        } guard{this};
        for (size_t i = 0; i < count; ++i) {
            // A copy of the pointer keeps the callable alive even if the listener removes itself.
            std::shared_ptr<Listener> listener = _slots[i].listener;
            if (listener) {
                (*listener)(args...);
            }
        }
    }

private:
    struct Slot {
        Token token;
        std::shared_ptr<Listener> listener;
    };
    void Compact() {
        if (_depth == 0 && _dirty) {
            std::erase_if(_slots, [](const Slot& slot) { return !slot.listener; });
            _dirty = false;
        }
    }

    std::vector<Slot> _slots;
    Token _nextToken = 1;
    int _depth = 0;
    bool _dirty = false;
};

} // namespace Ui
