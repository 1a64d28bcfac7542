#pragma once

#include "foundation/types/IAdsRewardCollectedListener.h"
#include "foundation/types/IChapterStartListener.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/IDebugEventListener.h"
#include "foundation/types/IFirstStartListener.h"
#include "foundation/types/ILikeListener.h"
#include "foundation/types/INpcFirstTimeShowedListener.h"
#include "foundation/types/IOnboardingStateListener.h"
#include "foundation/types/IPremiumItemBoughtListener.h"
#include "foundation/types/IPurchaseListener.h"
#include "foundation/types/IStoryProgressListener.h"
#include "foundation/types/ITryPurchaseDebugListener.h"
#include "platform/engine/Component.h"
#include "platform/services/analytics/ProductAnalytics.h"

#include <memory>
#include <string>

namespace Parlune::Types {
class INpcModel;
}

namespace Parlune {

// Turns the game's events into named product-analytics events with their properties (names, order and
// types as the dashboards expect them; see the .cpp for the table).
//
// The client (the service's default instance unless SetClient gave another) is taken when the component
// awakes, and initialised with the API key (setting "analytics.productApiKey", never logged) when it starts.
// The listeners are live from OnEnable: an event that arrives before the start is dropped with a warning
// naming it, since the client would send it uninitialised. It must start before ApplicationStats, whose
// start raises the first start: call RegisterExecutionOrder() once before the first scene loads.
// Main thread only.
class ProductAnalyticsManager : public Engine::Component,
                                public Advertisement::IAdsRewardCollectedListener,
                                public Types::IDateStateListener,
                                public Types::IOnboardingStateListener,
                                public Types::INpcFirstTimeShowedListener,
                                public Types::IPremiumItemBoughtListener,
                                public Types::IStoryProgressListener,
                                public Types::ILikeListener,
                                public Types::IChapterStartListener,
                                public Types::IFirstStartListener,
                                public Types::IPurchaseListener,
                                public Types::IDebugEventListener,
                                public Types::ITryPurchaseDebugListener {
public:
    static void RegisterExecutionOrder();

    // Scene data: the shared holder of the character selected for chat and dates.
    void SetSelectedNpc(std::shared_ptr<Types::INpcModel> selectedNpc) { _selectedNpc = std::move(selectedNpc); }
    // Another client than the default instance (tests).
    void SetClient(::Services::ProductAnalytics& client) { _client = &client; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnRewardReceived(Advertisement::AdsRewardPlace adsRewardPlace) override;
    void OnDateStateChanged(Types::DateState dateState) override;
    void OnOnboardingStateChanged(Types::OnboardingState state) override;
    void OnNpcFirstTimeShowed(Types::INpcModel& npcModel) override;
    void OnPremiumItemBought(Types::PremiumItemId itemId, const std::string& value) override;
    void OnAfterStoryProgressAdded(Types::INpcModel& npcModel) override;
    void OnLike(Types::INpcModel& npcModel, bool isLiked) override;
    void OnChapterStarted() override;
    void OnFirstStart() override;
    void OnCompletePurchase(const Types::PurchaseData& purchaseData) override;
    void OnStoreDebug(const std::string& photoName, const std::string& balance, const std::string& stage,
                      const std::string& callPlace) override;
    void OnTryPurchaseDebug(const std::string& info) override;

private:
    // Sends `name` with the properties gathered in _properties (or none), once the client has started.
    void Send(const std::string& name, bool withProperties = true);
    void Add(std::string name, ::Services::ProductAnalytics::Value value);
    Types::INpcModel& Selected() const;

    std::shared_ptr<Types::INpcModel> _selectedNpc;
    ::Services::ProductAnalytics* _client = nullptr;
    ::Services::ProductAnalytics::Properties _properties;
    bool _started = false;
};

} // namespace Parlune
