#pragma once

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine
namespace Parlune::Npc {
class NpcData;
}

#include <memory>

namespace Parlune::App {

// The analytics pieces of the main scene: the product-analytics events, the attribution of purchases, the
// three service starters and the review prompt. ProductAnalyticsManager::RegisterExecutionOrder() must have
// run (BuildMainScene does) so that the first start is reported.
void BuildMainSceneAnalytics(Engine::Scene& scene, std::shared_ptr<Npc::NpcData> selectedNpc);

// The consent question as the last child of the main canvas, over the screens, the bottom bar and the popups:
// a veil that catches every tap, with a card holding the question, the agree and the decline button. Built
// hidden; the screen shows it when the question applies. The advert service must be built before it.
void BuildConsentOverlay(Engine::GameObject& canvas);

// The rating card the review stand-in shows when the review flow is launched, on its own canvas above the
// main one: a short line, five stars and a close button; what the player does there goes nowhere.
void BuildRatingCard(Engine::Scene& scene);

} // namespace Parlune::App
