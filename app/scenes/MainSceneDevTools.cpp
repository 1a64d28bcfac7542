/*
 * Builds a small gem panel on the canvas and a separate scene object with the developer helpers,
 * compiled only where PARLUNE_DEVTOOLS is defined. The panel starts switched off, so the key
 * component that opens it sits on the other object, which is left active and holds a pointer to
 * the panel.
 */
#include "app/scenes/MainSceneDevTools.h"

#ifdef PARLUNE_DEVTOOLS
#include "app/scenes/SceneLayout.h"
#include "app/scenes/SceneWidgets.h"
#include "devtools/debug/FPSDisplay.h"
#include "devtools/debug/QuitGameOnKeypress.h"
#include "devtools/screens/CheatScreen.h"
#include "devtools/screens/CheatScreenKey.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#endif

namespace Parlune::App {

#ifdef PARLUNE_DEVTOOLS
namespace {

using SceneLayout::Centred;
using SceneWidgets::PillButton;
using UI::Style;

} // namespace

void BuildMainSceneDevTools(Engine::Scene& scene, Engine::GameObject& canvas, std::shared_ptr<Store::GemData> gems) {
    Engine::GameObject& panel = canvas.CreateChild("CheatScreen");
    Centred(panel, {Style::POPUP_WIDTH, Style::POPUP_HEIGHT});
    Style::ApplyCard(panel.AddComponent<Ui::Image>());
    auto& cheats = panel.AddComponent<Screens::CheatScreen>();
    cheats.SetGemData(std::move(gems));
    const float first = Style::SPACE_L + Style::BUTTON_HEIGHT * 0.5f + Style::SPACE_L;
    // The captured component lives on the panel, the same object that is passed as the listener's
    // owner, so the two share one lifetime.
    PillButton(panel, "BtnCheatAddGems", "Add 1000 gems", true, first).OnClick().AddListener(panel, [&cheats] {
        cheats.AddGems();
    });
    // One button height plus SPACE_L further than the first, which leaves a gap of SPACE_L between
    // the two.
    PillButton(panel, "BtnCheatClose", "Close", false, first + Style::BUTTON_HEIGHT + Style::SPACE_L)
        .OnClick()
        .AddListener(panel, [&cheats] { cheats.Close(); });
    panel.SetActive(false);

    Engine::GameObject& developer = scene.CreateGameObject("DeveloperTools");
    developer.AddComponent<Screens::CheatScreenKey>().SetPanel(&panel);
    developer.AddComponent<Korvex::FPSDisplay>();
    developer.AddComponent<QuitGameOnKeypress>();
}
#endif

} // namespace Parlune::App
