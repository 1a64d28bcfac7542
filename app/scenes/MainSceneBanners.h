#pragma once

namespace Engine {
class GameObject;
}

namespace Parlune {
class PushScheduler;
}

namespace Parlune::UI {
class AdsBanner;
class DailyBanner;
} // namespace Parlune::UI

namespace Parlune::App {

struct SceneContext;

struct StoreBanners {
    UI::DailyBanner* Daily = nullptr;
    UI::AdsBanner* Advert = nullptr;
};

// The store's two timed-reward banners, stacked in `container` (its full width, each BANNER_HEIGHT tall, the
// daily one on top): "DailyBanner" and "AdsBanner", each a card with its icon, title and gem reward "TxtReward",
// the ready group "RewardGroup" with "BtnGet", and the countdown group "Clock" with "TxtTime" (the daily one
// also with the remind-me button "BtnWarnMe"). The daily banner schedules its reminder through `scheduler` (the
// scene's); the wallet is the context's.
StoreBanners BuildStoreBanners(Engine::GameObject& container, const SceneContext& context, PushScheduler* scheduler);

} // namespace Parlune::App
