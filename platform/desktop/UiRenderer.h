#pragma once

#include "platform/desktop/TextPainter.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/TtfFonts.h"
#include "platform/desktop/Viewport.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/Color.h"

#include <SDL.h>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Ui {
class Image;
}

namespace Desktop {

// Draws every enabled canvas into the game's viewport of the renderer, bottom to top of the draw order
// (Ui::Canvas::ActiveCanvases), each canvas' tree depth first with later siblings on top, the way the
// EventSystem hit-tests it. Per element, in component order:
//   Image  a coloured panel or its sprite's texture (a blurred copy of it when the image is blurred), tinted
//          by its colour with the canvas groups' alpha (Graphic::DrawColor), cut to its fill amount
//          (horizontal, vertical, radial), with rounded corners (edges softened by a one-pixel fade), a
//          Gradient on the same object, and an outline drawn inside its edge;
//   Text   through TextPainter (rich text runs and inline sprites);
// and a RectMask clips its subtree to its rectangle's bounds. Inactive objects, disabled components and
// objects waiting for their destruction are not drawn; a canvas nested in another draws with its own.
//
// The renderer and the fonts are borrowed and must outlive it. Main thread only, between frames.
class UiRenderer {
public:
    struct Counts {
        int Images = 0;
        int Texts = 0;
        int Triangles = 0;
    };

    UiRenderer(SDL_Renderer* renderer, std::shared_ptr<TtfFonts> fonts);

    // Fills the whole output with the bar colour, the viewport with the background colour, then draws the
    // canvases. Does not present.
    void Draw(const Viewport& viewport);
    // Colour of the letterbox bars and of the game screen behind everything.
    void SetBarColor(Ui::Color color) { _barColor = color; }
    void SetBackgroundColor(Ui::Color color) { _backgroundColor = color; }

    // What the last Draw drew.
    const Counts& LastCounts() const { return _counts; }
    TextureCache& Textures() { return _textures; }
    // Frees every cached texture (the asset store was reset, or the renderer is going).
    void ClearCaches();

private:
    void Visit(Engine::GameObject& object, const Ui::Affine2D& canvasToScreen, bool root);
    void DrawImage(const Ui::Image& image, const Ui::Affine2D& toScreen);
    // Adds a one-pixel fade outside the edge made by the `count` vertices from `first` (a convex outline).
    void Feather(size_t first, size_t count);
    void PushClip(const SDL_Rect& rect);
    void PopClip();
    void Submit(SDL_Texture* texture);

    SDL_Renderer* _renderer;
    std::shared_ptr<TtfFonts> _fonts;
    TextureCache _textures;
    TextPainter _text;
    Viewport _viewport;
    Ui::Color _barColor{0.0f, 0.0f, 0.0f, 1.0f};
    Ui::Color _backgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<SDL_Rect> _clips;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    Counts _counts;
};

} // namespace Desktop
