#pragma once

#include "foundation/types/ITimerListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/TimeSpan.h"

#include <memory>
#include <string>

namespace Parlune::Types {
class INpcModel;
}
namespace Ui {
class Text;
}

// The chat header's offline line, "<name> is offline hh:mm:ss", counting down to the character's return. Its object
// is active exactly while the character is offline; on the event bus while enabled, so it ticks only then.
class ChatOfflineClock : public Engine::Component, public Parlune::Timers::ITimerListener {
public:
    static constexpr const char* IS_OFFLINE = " is offline ";

    void SetText(Ui::Text& text) { _txtOfflineClock = &text; }
    void OnEnable() override;
    void OnDisable() override;

    // Shows the clock while the character is offline (and updates it at once), hides it otherwise.
    void Setup(std::shared_ptr<Parlune::Types::INpcModel> npcModel);
    void OnTimerTick() override;
    // Forgets the character: the ticks change nothing until the next Setup.
    void Clear() { _cachedNpc.reset(); }

    // The hours field (whole days left out), minutes and seconds, two digits each; a time below zero unsigned.
    static std::string Format(Engine::TimeSpan remaining);

private:
    Ui::Text* _txtOfflineClock = nullptr;
    std::shared_ptr<Parlune::Types::INpcModel> _cachedNpc;
};
