/*
 * Binds a recycled cell to one character and shows either the match tile or the secret tile,
 * depending on IsMatch. SetData stores the character and fills the tile; SelectNpc and the return
 * from a pause use the stored pointer later. The cell does not own the character, which must
 * therefore live as long as it is bound here.
 */
#include "characters/matches/NewChatCellView.h"

#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/INpcModel.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/ui/widgets/TimerView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Parlune::UI {

namespace {

template <class T>
Engine::WeakRef<T> RefTo(T* object) {
    return object != nullptr ? Engine::WeakRef<T>(*object) : Engine::WeakRef<T>();
}

} // namespace

void NewChatCellView::SetParts(const Parts& parts) {
    _imgAvatar = RefTo(parts.ImgAvatar);
    _txtName = RefTo(parts.TxtName);
    _timerView = RefTo(parts.TimerView);
    _matchRoot = RefTo(parts.MatchRoot);
    _secretRoot = RefTo(parts.SecretRoot);
}

void NewChatCellView::Awake() {
    _photoDataService = RefTo(Core::ServiceLocator::GetService<Tools::IPhotoDataService>());
}

void NewChatCellView::OnApplicationPause(bool paused) {
    // The return can come before the first SetData, when there is no character yet, and the secret
    // tile has no countdown to correct.
    if (!paused && _npcModel != nullptr && _npcModel->IsMatch()) {
        SetCountdown();
    }
}

std::string NewChatCellView::TwoLineName(std::string name) {
    // A name of three words takes three lines, and one without spaces stays as it is.
    std::replace(name.begin(), name.end(), ' ', '\n');
    return name;
}

void NewChatCellView::SetData(Types::INpcModel& npc) {
    _npcModel = &npc;
    if (Engine::GameObject* match = _matchRoot.Get()) {
        // Both roots are set every time, because a reused cell may last have shown the other tile.
        match->SetActive(npc.IsMatch());
    }
    if (Engine::GameObject* secret = _secretRoot.Get()) {
        secret->SetActive(!npc.IsMatch());
    }
    if (!npc.IsMatch()) {
        return; // the secret admirer's tile shows nothing of the character
    }
    if (Ui::Text* name = _txtName.Get()) {
        name->SetText(TwoLineName(npc.NpcName()));
    }
    if (Ui::Image* avatar = _imgAvatar.Get()) {
        const Tools::IPhotoDataService* photos = _photoDataService.Get();
        // The sprite is set even without a service, so that a reused cell does not keep the
        // previous character's picture.
        avatar->SetSprite(photos != nullptr ? photos->GetSmallAvatar(npc.NpcName()) : nullptr);
    }
    SetCountdown();
}

void NewChatCellView::SetCountdown() {
    TimerView* timer = _timerView.Get();
    if (timer == nullptr || _npcModel == nullptr) {
        return;
    }
    // The time left is the limit minus the whole seconds since the match: with a limit of 86400
    // and a match 3600 seconds ago, 82800 remain. It is not clamped here, so it drops below zero
    // once the limit has passed.
    const int elapsed = static_cast<int>((Timers::TimeManager::GetDateTime() - _npcModel->MatchTime()).TotalSeconds());
    timer->SetTimer(_npcModel->MaxNewMatchTime(), _npcModel->MaxNewMatchTime() - elapsed);
}

void NewChatCellView::SelectNpc() {
    if (_npcModel == nullptr) {
        return;
    }
    // Taken out of the member first, so the listeners get this character even if the cell is bound
    // to another during the event.
    Types::INpcModel& npc = *_npcModel;
    Core::Events::EventBus::RaiseEvent<Types::INpcSelectListener>(
        [&npc](Types::INpcSelectListener& listener) { listener.OnNpcSelected(npc); });
}

} // namespace Parlune::UI
