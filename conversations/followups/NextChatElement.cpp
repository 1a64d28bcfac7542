/*
 * Opens another character's chat from an avatar button. A tap moves through three steps in a fixed
 * order: the match list, the selection event on the bus, then the chat screen.
 */
#include "conversations/followups/NextChatElement.h"

#include "foundation/events/EventBus.h"
#include "foundation/types/INpcModel.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Parlune::UI {

using Screens::GameScreenId;
using Screens::ScreenManager;

void NextChatElement::SetParts(Ui::Image& avatar, Ui::Button& button) {
    _avatar = Engine::WeakRef<Ui::Image>(avatar);
    _button = Engine::WeakRef<Ui::Button>(button);
}

void NextChatElement::Start() {
    if (Ui::Button* button = _button.Get()) {
        button->OnClick().AddListener(*this, [this] { OnBtnClicked(); });
    }
}

void NextChatElement::OnBtnClicked() {
    ScreenManager* screens = ScreenManager::Instance();
    if (screens != nullptr) {
        screens->ShowScreen(GameScreenId::MatchList);
    }
    // Checked only after the match list is up, so a button without a character still leaves the
    // current chat.
    if (_cahcedNpcModel == nullptr) {
        Engine::Log::Error("Cached npc is not setted");
        return;
    }
    Types::INpcModel& npc = *_cahcedNpcModel;
    // The selection is announced before the chat is shown, so listeners have been told of the new
    // character by then. It is raised even when there is no screen manager.
    Core::Events::EventBus::RaiseEvent<Types::INpcSelectListener>(
        [&npc](Types::INpcSelectListener& listener) { listener.OnNpcSelected(npc); });
    if (screens != nullptr) {
        screens->ShowScreen(GameScreenId::Chat);
    }
}

} // namespace Parlune::UI
