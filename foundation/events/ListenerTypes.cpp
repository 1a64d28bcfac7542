/*
 * Pairs each listener interface with a function that casts an object to it. EventBusHelper walks
 * the whole table to learn which interfaces an object implements, while EventBus looks up single
 * types, either to get the cast for a new subscription or to refuse a raise of an unregistered
 * type. The table and its index are built on first use and do not change afterwards.
 */
#include "foundation/events/ListenerTypes.h"

#include "foundation/types/IAchievementRewardCollectListener.h"
#include "foundation/types/IAdsRewardCollectedListener.h"
#include "foundation/types/IAfterAppStatsChangedListener.h"
#include "foundation/types/IAppStatListener.h"
#include "foundation/types/IAvailableNpcProfileListener.h"
#include "foundation/types/IChapterEndListener.h"
#include "foundation/types/IChapterEndPopupListener.h"
#include "foundation/types/IChapterStartListener.h"
#include "foundation/types/IChatStateListener.h"
#include "foundation/types/IDataAssginResultListener.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/IDebugEventListener.h"
#include "foundation/types/IFinishProcessCardListener.h"
#include "foundation/types/IFirstStartListener.h"
#include "foundation/types/IFreePhotoGetListener.h"
#include "foundation/types/IGameErrorListener.h"
#include "foundation/types/IGdprDestroyListener.h"
#include "foundation/types/IInputBlockListener.h"
#include "foundation/types/ILikeListener.h"
#include "foundation/types/INewProfileAvailableListener.h"
#include "foundation/types/INpcFirstTimeShowedListener.h"
#include "foundation/types/INpcMatchListener.h"
#include "foundation/types/INpcOnlineStatusListener.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/types/IOfflineTimeDecreaseListener.h"
#include "foundation/types/IOnboardingStateListener.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "foundation/types/IPhotoShowedListener.h"
#include "foundation/types/IPlayTimeListener.h"
#include "foundation/types/IPremiumItemBoughtListener.h"
#include "foundation/types/IPurchaseListener.h"
#include "foundation/types/IRelationChangedListener.h"
#include "foundation/types/IRelationMaxFillListener.h"
#include "foundation/types/ISecretNpcReadyListener.h"
#include "foundation/types/ISecretNpcRequestListener.h"
#include "foundation/types/IStoryProgressListener.h"
#include "foundation/types/ITimerListener.h"
#include "foundation/types/ITryPurchaseDebugListener.h"
#include "foundation/types/ITypingStartListener.h"
#include "foundation/types/IUnblurImageListener.h"
#include "foundation/types/IUniqueNpcShownListener.h"
#include "foundation/types/IUnmatchListener.h"
#include "foundation/types/IUnmatchRequestConfirmedListener.h"
#include "foundation/types/IUnmatchRequestListener.h"

#include <unordered_map>

namespace Parlune::Core::Events {

namespace {

// The cast has to be dynamic: C++ does not allow a static_cast down from a virtual base. A failed
// pointer cast gives null, which EventBusHelper reads as "not implemented". On success the address
// is that of the TListener part, which may differ from the subscriber's own address, so it must be
// cast back to TListener and nothing else.
template <typename TListener>
void* CastTo(IGlobalSubscriber& subscriber) {
    return dynamic_cast<TListener*>(&subscriber);
}

// Takes the key and the cast from one template argument, so they cannot disagree. RaiseEvent
// depends on this when it turns the stored void* back into the type that keyed the list.
template <typename TListener>
ListenerType Entry() {
    return ListenerType{typeid(TListener), &CastTo<TListener>};
}

} // namespace

std::span<const ListenerType> ListenerTypes::All() {
    using namespace Parlune::Types;
    // A new interface needs its include above and one entry here. List it once: a repeated entry
    // would appear twice in EventBusHelper's result, so Subscribe would add the object to that
    // list twice and one raise would call it twice. Being a local static, the table is filled on
    // the first call to All, so it is ready even for a caller running during static
    // initialisation.
    static const ListenerType TYPES[] = {
        Entry<Parlune::Timers::ITimerListener>(),
        Entry<IChapterEndListener>(),
        Entry<IChapterStartListener>(),
        Entry<IChatStateListener>(),
        Entry<IOfflineTimeDecreaseListener>(),
        Entry<ITypingStartListener>(),
        Entry<IAchievementRewardCollectListener>(),
        Entry<IAfterAppStatsChangedListener>(),
        Entry<IAppStatListener>(),
        Entry<IDataAssginResultListener>(),
        Entry<IDateStateListener>(),
        Entry<IDebugEventListener>(),
        Entry<IFirstStartListener>(),
        Entry<IFreePhotoGetListener>(),
        Entry<IGameErrorListener>(),
        Entry<IGdprDestroyListener>(),
        Entry<IInputBlockListener>(),
        Entry<ILikeListener>(),
        Entry<INewProfileAvailableListener>(),
        Entry<INpcMatchListener>(),
        Entry<IOnboardingStateListener>(),
        Entry<IPhotoShowedListener>(),
        Entry<IPlayTimeListener>(),
        Entry<IRelationChangedListener>(),
        Entry<IRelationMaxFillListener>(),
        Entry<IStoryProgressListener>(),
        Entry<ITryPurchaseDebugListener>(),
        Entry<IUnblurImageListener>(),
        Entry<IAvailableNpcProfileListener>(),
        Entry<INpcFirstTimeShowedListener>(),
        Entry<INpcOnlineStatusListener>(),
        Entry<INpcSelectListener>(),
        Entry<ISecretNpcRequestListener>(),
        Entry<IUniqueNpcShownListener>(),
        Entry<IUnmatchListener>(),
        Entry<IUnmatchRequestConfirmedListener>(),
        Entry<IUnmatchRequestListener>(),
        Entry<IOutOfGemsListener>(),
        Entry<IPremiumItemBoughtListener>(),
        Entry<IPurchaseListener>(),
        Entry<Parlune::Core::Popups::IChapterEndPopupListener>(),
        Entry<Parlune::Advertisement::IAdsRewardCollectedListener>(),
        Entry<ISecretNpcReadyListener>(),
        Entry<IFinishProcessCardListener>(),
    };
    return TYPES;
}

const ListenerType* ListenerTypes::Find(std::type_index type) {
    // Indexes the table by type, so a lookup does not scan it. The stored pointers stay valid
    // because they point into the static array behind All, not into a copy.
    static const std::unordered_map<std::type_index, const ListenerType*> BY_TYPE = [] {
        std::unordered_map<std::type_index, const ListenerType*> byType;
        for (const ListenerType& listener : All()) {
            byType.emplace(listener.Type, &listener);
        }
        return byType;
    }();
    const auto found = BY_TYPE.find(type);
    // Null means the type is not registered; RequireRegistered turns that into an error.
    return found == BY_TYPE.end() ? nullptr : found->second;
}

} // namespace Parlune::Core::Events
