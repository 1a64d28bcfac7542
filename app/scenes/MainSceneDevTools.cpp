#include "app/scenes/MainSceneDevTools.h"

#ifdef PARLUNE_DEVTOOLS
#include "app/scenes/SceneLayout.h"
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
using SceneLayout::Stretch;
using SceneLayout::TopCentred;
using UI::Style;

Ui::Button& PanelButton(Engine::GameObject& card, const char* name, const char* caption, bool primary, float fromTop) {
    Engine::GameObject& object = card.CreateChild(name);
    TopCentred(object, {Style::BUTTON_WIDTH, Style::BUTTON_HEIGHT}, fromTop);
    Ui::Image& image = object.AddComponent<Ui::Image>();
    primary ? Style::ApplyPrimaryButton(image) : Style::ApplySecondaryButton(image);
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& text = object.CreateChild("Caption");
    Stretch(text);
    Ui::Text& label = text.AddComponent<Ui::Text>();
    Style::ApplyText(label, Style::TextRole::Button);
    label.SetAlignment(Ui::TextAnchor::MiddleCenter);
    label.SetText(Style::Bold(caption));
    label.SetColor(primary ? Style::TEXT_ON_PRIMARY : Style::TEXT);
    return button;
}

} // namespace

void BuildMainSceneDevTools(Engine::Scene& scene, Engine::GameObject& canvas, std::shared_ptr<Store::GemData> gems) {
    Engine::GameObject& panel = canvas.CreateChild("CheatScreen");
    Centred(panel, {Style::POPUP_WIDTH, Style::POPUP_HEIGHT});
    Style::ApplyCard(panel.AddComponent<Ui::Image>());
    auto& cheats = panel.AddComponent<Screens::CheatScreen>();
    cheats.SetGemData(std::move(gems));
    const float first = Style::SPACE_L + Style::BUTTON_HEIGHT * 0.5f + Style::SPACE_L;
    PanelButton(panel, "BtnCheatAddGems", "Add 1000 gems", true, first).OnClick().AddListener(panel, [&cheats] {
        cheats.AddGems();
    });
    PanelButton(panel, "BtnCheatClose", "Close", false, first + Style::BUTTON_HEIGHT + Style::SPACE_L)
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
