/*
 * Takes a snapshot of the UI as a flat list and renders it as JSON. Collect lays out the canvases,
 * then Visit walks each outermost canvas's tree and records one element per active object that has
 * a RectTransform, asking the event system what a tap at its centre would hit. ToJson only formats
 * the elements it is given, so a list can be kept and written later.
 */
#include "platform/ui/UiTreeDump.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Ui {

namespace {

// The order of the tests decides: an object with both a Button and an Image is a "Button". Graphic
// comes last because it is a base class, which a Text would match as well.
std::string KindOf(const Engine::GameObject& object) {
    if (object.GetComponent<Canvas>() != nullptr) {
        return "Canvas";
    }
    if (object.GetComponent<InputField>() != nullptr) {
        return "InputField";
    }
    if (object.GetComponent<Toggle>() != nullptr) {
        return "Toggle";
    }
    if (object.GetComponent<Button>() != nullptr) {
        return "Button";
    }
    if (object.GetComponent<Text>() != nullptr) {
        return "Text";
    }
    if (object.GetComponent<Image>() != nullptr) {
        return "Image";
    }
    return object.GetComponent<Graphic>() != nullptr ? "Graphic" : "Rect";
}

// Climbs from inner to the root. An object counts as inside itself, and a null inner is inside
// nothing.
bool IsInside(const Engine::GameObject* inner, const Engine::GameObject& outer) {
    for (; inner != nullptr; inner = inner->Parent()) {
        if (inner == &outer) {
            return true;
        }
    }
    return false;
}

// An inactive object ends the walk for its whole subtree, so its own flag is enough to test. An
// object without a RectTransform yields no element, but its children are still visited.
void Visit(const Canvas& canvas, const Engine::GameObject& object, std::vector<UiTreeDump::Element>& out) {
    if (!object.ActiveSelf()) {
        return;
    }
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        UiTreeDump::Element element;
        element.Path = UiTreeDump::PathOf(object);
        element.Kind = KindOf(object);
        element.Bounds = rect->CanvasBounds();
        if (const Text* text = object.GetComponent<Text>()) {
            element.Text = text->PlainText();
        }
        if (const Image* image = object.GetComponent<Image>(); image != nullptr && image->Sprite() != nullptr) {
            element.Sprite = image->Sprite()->Name;
        }
        element.Alpha = CanvasGroup::EffectiveAlpha(object);
        if (const Selectable* selectable = object.GetComponent<Selectable>()) {
            element.Interactable = selectable->IsInteractable();
        }
        // The centre goes from the element's own space to canvas units and then to screen pixels,
        // which Raycast takes. With the pivot at (0, 0) and a size of 100 by 40, it starts as (50,
        // 20).
        const Vector2 centre = canvas.CanvasToScreen(rect->LocalToCanvas().Apply(rect->GetRect().Center()));
        const Engine::GameObject* hit = EventSystem::Raycast(centre);
        // Either direction counts: a button is reached through its label, and a label through the
        // button that holds it.
        element.Reached = hit != nullptr && (IsInside(hit, object) || IsInside(&object, *hit));
        out.push_back(std::move(element));
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Visit(canvas, object.Child(i), out);
    }
}

// Works in double, so the rounded value prints short: 12.3456 becomes 1235 / 100 = 12.35.
double Rounded(float value) {
    return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

} // namespace

// Sibling objects with equal names get equal paths, so a path need not be unique.
std::string UiTreeDump::PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

std::vector<UiTreeDump::Element> UiTreeDump::Collect() {
    // Must come first: the bounds and the hit tests below depend on the layout.
    Canvas::UpdateAllLayouts();
    std::vector<Element> elements;
    for (const Canvas* canvas : Canvas::ActiveCanvases()) {
        // A canvas nested in another is walked with its parent's tree.
        const Engine::GameObject& object = canvas->GetGameObject();
        // Without this test, a nested canvas's elements would be listed twice.
        if (object.Parent() == nullptr || object.Parent()->GetComponentInParent<Canvas>() == nullptr) {
            Visit(*canvas, object, elements);
        }
    }
    return elements;
}

std::string UiTreeDump::ToJson(const std::vector<Element>& elements) {
    // ordered_json keeps keys in the order they are added; the plain json type would sort them by
    // name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Element& element : elements) {
        nlohmann::ordered_json entry;
        entry["path"] = element.Path;
        entry["kind"] = element.Kind;
        entry["rect"] = {Rounded(element.Bounds.X), Rounded(element.Bounds.Y), Rounded(element.Bounds.Width),
                         Rounded(element.Bounds.Height)};
        entry["text"] = element.Text;
        entry["sprite"] = element.Sprite;
        entry["alpha"] = Rounded(element.Alpha);
        entry["interactable"] = element.Interactable;
        entry["reached"] = element.Reached;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json document;
    document["elements"] = std::move(list);
    return document.dump(2) + "\n";
}

} // namespace Ui
