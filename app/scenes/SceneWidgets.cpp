/*
 * Assembles styled UI pieces from the shared Style rules and the SceneLayout placements. Label and
 * Icon only add a component to an object the caller has already placed, while PillButton and
 * BuildPopupRoot create and place their own children.
 */
#include "app/scenes/SceneWidgets.h"

#include "app/scenes/SceneLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Parlune::App::SceneWidgets {

using UI::Style;

Ui::Text& Label(Engine::GameObject& object, Style::TextRole role, const std::string& text, Ui::TextAnchor alignment) {
    Ui::Text& label = object.AddComponent<Ui::Text>();
    Style::ApplyText(label, role);
    // Set after the style, so the caller's alignment has the last word.
    label.SetAlignment(alignment);
    label.SetText(text);
    label.SetRaycastTarget(false);
    return label;
}

Ui::Image& Icon(Engine::GameObject& object, const char* sprite) {
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.LoadSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

Ui::Button& PillButton(Engine::GameObject& parent, const char* name, const char* caption, bool primary, float fromTop) {
    Engine::GameObject& object = parent.CreateChild(name);
    SceneLayout::TopCentred(object, {Style::BUTTON_WIDTH, Style::BUTTON_HEIGHT}, fromTop);
    Ui::Image& image = object.AddComponent<Ui::Image>();
    primary ? Style::ApplyPrimaryButton(image) : Style::ApplySecondaryButton(image);
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& text = object.CreateChild("Caption");
    SceneLayout::Stretch(text);
    // The caption takes no raycasts, so taps land on the pill itself; its colour is set after
    // Label has applied the role's style.
    Label(text, Style::TextRole::Button, Style::Bold(caption)).SetColor(primary ? Style::TEXT_ON_PRIMARY : Style::TEXT);
    return button;
}

PopupRoot BuildPopupRoot(Engine::GameObject& layer, const char* name) {
    PopupRoot popup;
    popup.Object = &layer.CreateChild(name);
    SceneLayout::Stretch(*popup.Object);
    // The root is a child of the popup's own object, so hiding it leaves that object, and any
    // component on it, active.
    popup.Root = &popup.Object->CreateChild("UiRoot");
    SceneLayout::Stretch(*popup.Root);
    popup.Veil = &popup.Root->AddComponent<Ui::Image>();
    Style::ApplyOverlay(*popup.Veil);
    return popup;
}

} // namespace Parlune::App::SceneWidgets
