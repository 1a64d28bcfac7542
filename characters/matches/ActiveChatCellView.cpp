/*
 * Shows one character's chat in the match list and keeps its online state current. SetData fills
 * the whole cell from a record and keeps a pointer to it; timer ticks, heard while the cell is
 * enabled, then refresh only the clock, the badges and the unread dot from that same record. Both
 * buttons announce the character on the event bus before they follow their screen link.
 */
#include "characters/matches/ActiveChatCellView.h"

#include "characters/matches/LastPhrase.h"
#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/INpcModel.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/ui/LinkToScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdio>
#include <cstdlib>

namespace Parlune::UI {

using Engine::WeakRefs::SetActive;
using Engine::WeakRefs::WeakOf;

void ActiveChatCellView::SetParts(const Parts& parts) {
    _imgAvatar = WeakOf(parts.ImgAvatar);
    _txtName = WeakOf(parts.TxtName);
    _badgeOnline = WeakOf(parts.BadgeOnline);
    _badgeOffline = WeakOf(parts.BadgeOffline);
    _txtOfflineClock = WeakOf(parts.TxtOfflineClock);
    _gradient = WeakOf(parts.Gradient);
    _outline = WeakOf(parts.Outline);
    _outlineRelationProgress = WeakOf(parts.OutlineRelationProgress);
    _btnSelect = WeakOf(parts.BtnSelect);
    _notifyRoot = WeakOf(parts.NotifyRoot);
    _chatScreenLink = WeakOf(parts.ChatScreenLink);
    _photoGalleryScreenLink = WeakOf(parts.PhotoGalleryScreenLink);
    _lastPhrase = WeakOf(parts.LastPhrase);
    _btnPhotoGallery = WeakOf(parts.BtnPhotoGallery);
}

void ActiveChatCellView::Awake() {
    // Has to run before SetData, which shows no avatar while the service is missing.
    _photoDataService = WeakOf(Core::ServiceLocator::GetService<Tools::IPhotoDataService>());
}

// Wired on the first frame, after whatever the scene bound to the same buttons (the gallery's place tracker).
void ActiveChatCellView::Start() {
    if (Ui::Button* select = _btnSelect.Get()) {
        select->OnClick().AddListener(*this, [this] { OnSelectClicked(); });
    }
    if (Ui::Button* gallery = _btnPhotoGallery.Get()) {
        gallery->OnClick().AddListener(*this, [this] { OnPhotoGalleryClicked(); });
    }
}

void ActiveChatCellView::OnEnable() {
    Core::Events::EventBus::Subscribe(this);
}

void ActiveChatCellView::OnDisable() {
    Core::Events::EventBus::Unsubscribe(this);
}

void ActiveChatCellView::SetData(Types::INpcModel& npc) {
    // A pointer, not a copy, so later ticks see changes to the record's online state and messages.
    _cachedNpcModel = &npc;
    _backToOnlineTime = npc.BackToOnlineTime();
    if (Ui::Image* avatar = _imgAvatar.Get()) {
        const Tools::IPhotoDataService* photos = _photoDataService.Get();
        avatar->SetSprite(photos != nullptr ? photos->GetSmallAvatar(npc.NpcName()) : nullptr);
    }
    if (Ui::Text* name = _txtName.Get()) {
        name->SetText(npc.NpcName());
    }
    if (Ui::Gradient* gradient = _gradient.Get()) {
        gradient->SetColors(npc.NpcColor().ColorA, npc.NpcColor().ColorB);
    }
    if (Ui::Image* outline = _outline.Get()) {
        outline->SetColor(npc.NpcColor().OutlineColor);
    }
    // Both badges are set here because UpdateOnlineActivity only ever switches them from offline
    // to online.
    SetActive(_badgeOffline, !npc.IsOnline());
    SetActive(_badgeOnline, npc.IsOnline());
    SetActive(_notifyRoot, npc.HasNewMessages());
    if (Ui::Image* ring = _outlineRelationProgress.Get()) {
        // The remainder is the progress within the level: 19 points give 19 % 8 = 3, so the ring
        // fills to 3 / 8 = 0.375, and 16 points give an empty ring. Without the cast the integer
        // division would drop the fraction.
        ring->SetFillAmount(static_cast<float>(npc.Relation() % RELATION_LEVEL_POINTS) / RELATION_LEVEL_POINTS);
    }
    if (LastPhrase* line = _lastPhrase.Get()) {
        line->Set(npc.LastPhrase(), npc.NpcName());
    }
    // Fills the clock now, so a recycled cell does not show the previous character's time until
    // the next tick.
    UpdateOnlineActivity();
}

void ActiveChatCellView::OnTimerTick() {
    if (GetGameObject().ActiveInHierarchy()) {
        StartCoroutine(UpdateOnlineActivityNextFrame());
    } else {
        UpdateOnlineActivity();
    }
}

Engine::Routine ActiveChatCellView::UpdateOnlineActivityNextFrame() {
    // The cell may be refilled during this frame. The update reads the cached record only after
    // the wait, so it shows the new character.
    co_await Engine::NextFrame();
    UpdateOnlineActivity();
}

// Picks one of three cases: offline with all stories finished clears the clock, offline otherwise
// shows the countdown, and online swaps the badges if the online one is still hidden. A cell that
// was never filled is left alone.
void ActiveChatCellView::UpdateOnlineActivity() {
    const Types::INpcModel* npc = _cachedNpcModel;
    if (npc == nullptr) {
        return;
    }
    if (!npc->IsOnline() && npc->AllStoriesFinished()) {
        // Nothing to wait for: the story has no chapter left to come back with.
        if (Ui::Text* clock = _txtOfflineClock.Get()) {
            clock->SetText("");
        }
    } else if (!npc->IsOnline()) {
        if (Ui::Text* clock = _txtOfflineClock.Get()) {
            clock->SetText(ClockText(_backToOnlineTime - Timers::TimeManager::GetDateTime()));
        }
    } else if (const Engine::GameObject* online = _badgeOnline.Get(); online != nullptr && !online->ActiveSelf()) {
        SetActive(_badgeOnline, true);
        SetActive(_badgeOffline, false);
    }
    // Runs in every case, since messages can arrive whatever the online state.
    SetActive(_notifyRoot, npc->HasNewMessages());
}

std::string ActiveChatCellView::ClockText(Engine::TimeSpan span) {
    char buffer[40]; // room for any int, though each field is below 60
    // Each field loses its sign separately, because the parts of a negative span are negative too:
    // 65 seconds past the time gives -1 minute and -5 seconds, shown as 00:01:05. Whole days are
    // left out, so 1 day, 2 hours, 3 minutes and 4 seconds reads 02:03:04.
    std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", std::abs(span.Hours()), std::abs(span.Minutes()),
                  std::abs(span.Seconds()));
    return buffer;
}

void ActiveChatCellView::Select() {
    // An unfilled cell announces nothing, though its buttons still follow their links.
    if (_cachedNpcModel == nullptr) {
        return;
    }
    Types::INpcModel& npc = *_cachedNpcModel;
    Core::Events::EventBus::RaiseEvent<Types::INpcSelectListener>(
        [&npc](Types::INpcSelectListener& listener) { listener.OnNpcSelected(npc); });
}

void ActiveChatCellView::OnSelectClicked() {
    // The character is announced before the screen changes, so listeners know whose chat is meant
    // by the time the link is followed.
    Select();
    if (Screens::LinkToScreen* link = _chatScreenLink.Get()) {
        link->GoToScreen();
    }
}

void ActiveChatCellView::OnPhotoGalleryClicked() {
    // The same order as for the chat: the gallery shows the selected character, so the selection
    // has to come before the link.
    Select();
    if (Screens::LinkToScreen* link = _photoGalleryScreenLink.Get()) {
        link->GoToScreen();
    }
}

} // namespace Parlune::UI
