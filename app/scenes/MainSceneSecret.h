#pragma once

#include "app/scenes/MainSceneScreens.h"

namespace Parlune::Npc {
class SecretNpcSet;
}

namespace Parlune::App {

// Seconds a secret card takes to turn.
inline constexpr float SECRET_CARD_FLIP_TIME = 0.6f;
// The cards the secret-like screen deals.
inline constexpr int SECRET_CARD_COUNT = 3;

// The secret-admirer set of the main scene: the root "SecretNpcSet", scheduling through the screens' push
// scheduler. The character set is handed it as its secret set.
Npc::SecretNpcSet& BuildSecretNpcSet(Engine::Scene& scene, const MainSceneScreens& screens);

// The content of the secret-like screen: a title and its hint over a row of face-down cards ("SecretCards" with
// "SecretCard1" .. "SecretCard3", each with its hidden face, "SecretCard1Face" ...), wired to the screen.
void BuildSecretLikeScreen(const MainSceneScreens& screens);

} // namespace Parlune::App
