/*
 * Paints a frame of the UI tree with an SDL renderer. Draw clears the window, brings the layouts
 * up to date and walks each active canvas with Visit, which narrows the clip for masks, draws an
 * object's images and texts in component order and then goes on to its children, so later objects
 * cover earlier ones. Shapes that are not plain upright rectangles are collected in _vertices and
 * _indices, given a soft edge by Feather and sent off by Submit, which empties both buffers for
 * the next shape. The two caches age their entries only once the whole frame is drawn.
 */
#include "platform/desktop/UiRenderer.h"

#include "platform/desktop/ShapeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Desktop {

namespace {

// Width in pixels of the fade that softens a curved or slanted edge.
constexpr float FEATHER = 1.0f;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Ui::Color color) {
    return {Channel(color.R), Channel(color.G), Channel(color.B), Channel(color.A)};
}

Ui::Color Multiply(Ui::Color a, Ui::Color b) {
    return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}

bool Rounded(const Ui::CornerRadii& radii) {
    return radii.TopLeft > 0.0f || radii.TopRight > 0.0f || radii.BottomLeft > 0.0f || radii.BottomRight > 0.0f;
}

// Rectangles that do not meet give a zero-sized one at a's corner, which Visit recognises as
// nothing left to draw.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{};
    if (SDL_IntersectRect(&a, &b, &result) == SDL_FALSE) {
        return SDL_Rect{a.x, a.y, 0, 0};
    }
    return result;
}

} // namespace

// Members are initialised in declaration order, so _fonts must be declared before _text, whose
// initialiser moves the pointer away. The painter keeps a reference to _textures, so the cache has
// to outlive it.
UiRenderer::UiRenderer(SDL_Renderer* renderer, std::shared_ptr<TtfFonts> fonts)
    : _renderer(renderer), _fonts(fonts), _textures(renderer), _text(renderer, std::move(fonts), _textures) {}

void UiRenderer::ClearCaches() {
    _text.Clear();
    _textures.Clear();
}

// The whole target gets the bar colour and the viewport's rectangle is then filled with the
// background, so bars remain wherever the viewport does not reach.
void UiRenderer::Draw(const Viewport& viewport) {
    _viewport = viewport;
    _counts = Counts{};
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const SDL_Color bar = ToSdl(_barColor);
    SDL_SetRenderDrawColor(_renderer, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(_renderer);
    const SDL_Rect screen{viewport.X, viewport.Y, viewport.Width, viewport.Height};
    const SDL_Color background = ToSdl(_backgroundColor);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(_renderer, &screen);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    // Input since the last frame may have moved things; the picture shows the tree as it is now.
    Ui::Canvas::UpdateAllLayouts();
    // The screen rectangle is the bottom of the clip stack. PushClip and PopClip both read the top
    // entry, so the stack must not be empty during the walk.
    _clips.assign(1, screen);
    SDL_RenderSetClipRect(_renderer, &screen);
    for (Ui::Canvas* canvas : Ui::Canvas::ActiveCanvases()) {
        const float scale = canvas->ScaleFactor();
        Visit(canvas->GetGameObject(), Ui::Affine2D{scale, 0.0f, 0.0f, scale, 0.0f, 0.0f}, true);
    }
    // The immediate-mode labels (developer overlays) go over the whole tree.
    for (const Ui::GuiLabel& label : Ui::ImmediateGui::RunPass()) {
        _text.Label(label, viewport);
        ++_counts.Texts;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Textures handed out by the cache are valid only until its EndFrame, so this has to follow
    // the last draw of the frame.
    _textures.EndFrame();
    _text.EndFrame();
}

// Intersecting with the current top means a nested mask can only narrow the view: a mask from x 60
// to 140 inside one from 0 to 100 shows 60 to 100.
void UiRenderer::PushClip(const SDL_Rect& rect) {
    _clips.push_back(Intersect(_clips.back(), rect));
    SDL_RenderSetClipRect(_renderer, &_clips.back());
}

// Needs a matching PushClip before it, so that the screen rectangle stays at the bottom to be
// restored.
void UiRenderer::PopClip() {
    _clips.pop_back();
    SDL_RenderSetClipRect(_renderer, &_clips.back());
}

// Returning early leaves out the whole subtree, not just this object. `root` is true only for the
// object a canvas walk starts from.
void UiRenderer::Visit(Engine::GameObject& object, const Ui::Affine2D& canvasToScreen, bool root) {
    if (!object.ActiveSelf() || object.IsPendingDestroy()) {
        return;
    }
    if (!root) {
        // An enabled nested canvas is not drawn as part of its parent, since Draw starts a
        // separate walk, with its own scale, from each active canvas. A disabled one does not stop
        // the walk.
        if (const Ui::Canvas* nested = object.GetComponent<Ui::Canvas>(); nested != nullptr && nested->Enabled()) {
            return;
        }
    }
    const Ui::RectTransform* rect = object.GetComponent<Ui::RectTransform>();
    bool masked = false;
    if (rect != nullptr) {
        for (const Ui::RectMask* mask : object.GetComponents<Ui::RectMask>()) {
            // Only the first enabled mask counts, so at most one clip is pushed per object and the
            // single PopClip at the end balances it.
            if (!mask->Enabled() || masked) {
                continue;
            }
            const Ui::Rect bounds = rect->CanvasBounds();
            const Ui::Vector2 topLeft =
                _viewport.ScreenToOutput(canvasToScreen.Apply({bounds.X, bounds.Y + bounds.Height}));
            const Ui::Vector2 bottomRight =
                _viewport.ScreenToOutput(canvasToScreen.Apply({bounds.X + bounds.Width, bounds.Y}));
            // Rounding outwards keeps pixels the mask covers in part: edges at 10.3 and 20.2 give
            // 10 to 21, a width of 11.
            const int x0 = static_cast<int>(std::floor(topLeft.X)), y0 = static_cast<int>(std::floor(topLeft.Y));
            const int x1 = static_cast<int>(std::ceil(bottomRight.X)), y1 = static_cast<int>(std::ceil(bottomRight.Y));
            PushClip(SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
            masked = true;
            // Nothing below an empty clip can show, so the subtree is skipped; the clip must still
            // be popped first to keep the stack balanced.
            if (_clips.back().w <= 0 || _clips.back().h <= 0) {
                PopClip();
                return;
            }
        }
    }
    if (rect != nullptr) {
        // The right-hand transform applies first: local space to canvas, then canvas to screen.
        const Ui::Affine2D toScreen = canvasToScreen * rect->LocalToCanvas();
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Engine::Component& component = object.ComponentAt(i);
            if (!component.Enabled()) {
                continue;
            }
            if (const auto* image = dynamic_cast<const Ui::Image*>(&component)) {
                DrawImage(*image, toScreen);
            } else if (const auto* text = dynamic_cast<const Ui::Text*>(&component)) {
                ++_counts.Texts;
                _text.Draw(*text, toScreen, _viewport);
            }
        }
    }
    // Children get canvasToScreen rather than toScreen, because LocalToCanvas already leads from
    // their own space all the way to the canvas. They are drawn while this object's mask still
    // applies.
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Visit(object.Child(i), canvasToScreen, false);
    }
    if (masked) {
        PopClip();
    }
}

// Draws the collected triangles in one call, then empties the buffers even if there were none.
// Callers rely on that: the outline in DrawImage uses indices counted from 0.
void UiRenderer::Submit(SDL_Texture* texture) {
    if (!_indices.empty()) {
        SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
        _counts.Triangles += static_cast<int>(_indices.size() / 3);
    }
    _vertices.clear();
    _indices.clear();
}

// Adds a strip of triangles around a closed outline that fades from the edge's own alpha to zero
// over FEATHER pixels. The `count` vertices from `first` must run around the outline in order,
// already in output pixels; either direction works.
void UiRenderer::Feather(size_t first, size_t count) {
    // The edge vertices, without repeats (a square corner of a rounded shape repeats its point).
    std::vector<int> ring;
    for (size_t i = first; i < first + count; ++i) {
        const SDL_FPoint p = _vertices[i].position;
        // Repeated points would make edges without length, which have no normal to push the fade
        // along.
        if (!ring.empty()) {
            const SDL_FPoint q = _vertices[static_cast<size_t>(ring.back())].position;
            if (std::fabs(p.x - q.x) < 0.01f && std::fabs(p.y - q.y) < 0.01f) {
                continue;
            }
        }
        ring.push_back(static_cast<int>(i));
    }
    // The outline is closed, so points at the end that coincide with the first one are repeats
    // too.
    while (ring.size() > 1) {
        const SDL_FPoint p = _vertices[static_cast<size_t>(ring.back())].position;
        const SDL_FPoint q = _vertices[static_cast<size_t>(ring.front())].position;
        if (std::fabs(p.x - q.x) >= 0.01f || std::fabs(p.y - q.y) >= 0.01f) {
            break;
        }
        ring.pop_back();
    }
    const size_t n = ring.size();
    if (n < 3) {
        return;
    }
    // The sum is twice the signed area, and its sign tells the winding. The square (0,0), (10,0),
    // (10,10), (0,10) gives 200, so side is 1 and the edge from (0,0) to (10,0) gets the normal
    // (0,-1), pointing out of the square.
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const SDL_FPoint a = _vertices[static_cast<size_t>(ring[i])].position;
        const SDL_FPoint b = _vertices[static_cast<size_t>(ring[(i + 1) % n])].position;
        area += a.x * b.y - b.x * a.y;
    }
    const float side = area > 0.0f ? 1.0f : -1.0f;
    auto normal = [&](size_t from, size_t to) {
        const SDL_FPoint a = _vertices[static_cast<size_t>(ring[from])].position;
        const SDL_FPoint b = _vertices[static_cast<size_t>(ring[to])].position;
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::hypot(dx, dy);
        return length > 0.0f ? SDL_FPoint{side * dy / length, -side * dx / length} : SDL_FPoint{0.0f, 0.0f};
    };
    const int outer = static_cast<int>(_vertices.size());
    for (size_t i = 0; i < n; ++i) {
        const SDL_FPoint before = normal((i + n - 1) % n, i);
        const SDL_FPoint after = normal(i, (i + 1) % n);
        // The corner moves along the mean of its two edge normals: (-1,0) and (0,-1) give about
        // (-0.71,-0.71), one pixel diagonally. Normals that cancel out leave the outer point on
        // the edge.
        float nx = before.x + after.x, ny = before.y + after.y;
        const float length = std::hypot(nx, ny);
        if (length > 0.0f) {
            nx /= length;
            ny /= length;
        }
        // The copy keeps colour and texture coordinates, so only the alpha changes across the
        // fade.
        SDL_Vertex vertex = _vertices[static_cast<size_t>(ring[i])];
        vertex.position.x += nx * FEATHER;
        vertex.position.y += ny * FEATHER;
        vertex.color.a = 0;
        _vertices.push_back(vertex);
    }
    // Two triangles join each edge to its moved-out counterpart; the modulo closes the strip at
    // the last point.
    for (size_t i = 0; i < n; ++i) {
        const int a = ring[i], b = ring[(i + 1) % n];
        const int oa = outer + static_cast<int>(i), ob = outer + static_cast<int>((i + 1) % n);
        _indices.insert(_indices.end(), {a, oa, ob, a, ob, b});
    }
}

void UiRenderer::DrawImage(const Ui::Image& image, const Ui::Affine2D& toScreen) {
    const Ui::Rect rect = image.Rect().GetRect();
    if (rect.Width <= 0.0f || rect.Height <= 0.0f) {
        return;
    }
    const Ui::Color color = image.DrawColor();
    // Used for the outline only; the fill takes DrawColor() as it comes.
    const float groupAlpha = Ui::CanvasGroup::EffectiveAlpha(image.GetGameObject());
    const Ui::Color outline = image.OutlineColor();
    const bool hasOutline = image.OutlineWidth() > 0.0f && outline.A * groupAlpha > 0.0f;
    if (color.A <= 0.0f && !hasOutline) {
        return;
    }
    ++_counts.Images;
    // Stays null for an image without a sprite, which is then filled with plain colour.
    SDL_Texture* texture = nullptr;
    if (const auto& sprite = image.Sprite()) {
        texture = image.Blurred() ? _textures.GetBlurred(sprite->Texture) : _textures.Get(sprite->Texture);
        if (texture == nullptr) {
            return; // a picture that cannot be shown is not replaced by a white panel
        }
    }
    const Ui::Gradient* gradient = image.GetGameObject().GetComponent<Ui::Gradient>();
    if (gradient != nullptr && !gradient->Enabled()) {
        gradient = nullptr;
    }
    const bool rounded = Rounded(image.Radii());
    // True only without rotation, skew or mirroring, so that the rectangle's sides stay parallel
    // to the pixel grid.
    const bool upright = toScreen.B == 0.0f && toScreen.C == 0.0f && toScreen.A > 0.0f && toScreen.D > 0.0f;
    const bool whole = image.GetFillMethod() == Ui::Image::FillMethod::None || image.FillAmount() >= 1.0f;
    auto toOutput = [&](Ui::Vector2 p) {
        const Ui::Vector2 out = _viewport.ScreenToOutput(toScreen.Apply(p));
        return SDL_FPoint{out.X, out.Y};
    };

    if (color.A > 0.0f && !rounded && upright && whole && gradient == nullptr) {
        // The common case, a plain rectangle: one blit, with smooth scaling of the picture.
        const SDL_FPoint topLeft = toOutput({rect.X, rect.Y + rect.Height});
        const SDL_FPoint bottomRight = toOutput({rect.X + rect.Width, rect.Y});
        const SDL_FRect target{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        const SDL_Color tint = ToSdl(color);
        if (texture != nullptr) {
            // These settings stay on the cached texture, which other images may share, so they are
            // set before every blit. SDL_RenderGeometry ignores them and takes its tint from the
            // vertices.
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            SDL_RenderCopyF(_renderer, texture, nullptr, &target);
        } else {
            SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
            SDL_RenderFillRectF(_renderer, &target);
        }
    } else if (color.A > 0.0f) {
        // Output pixels per local unit along the more stretched axis, so that curves get enough
        // segments in either direction.
        const float scale =
            std::max(std::hypot(toScreen.A, toScreen.B), std::hypot(toScreen.C, toScreen.D)) * _viewport.Scale;
        const Ui::CornerRadii& radii = image.Radii();
        const float largest = std::max({radii.TopLeft, radii.TopRight, radii.BottomLeft, radii.BottomRight});
        // More segments for larger corners, within limits: a radius of 20 pixels gives 8 + 2 = 10,
        // one of 40 gives 18 and is held to 16.
        const int segments = rounded ? std::clamp(static_cast<int>(largest * scale / 2.5f) + 2, 2, 16) : 1;
        const ShapeBuilder::Polygon shape = ShapeBuilder::RoundedRect(rect, radii, segments);
        const std::vector<ShapeBuilder::Polygon> pieces =
            ShapeBuilder::Fill(shape, rect, image.GetFillMethod(), image.FillAmount(), image.FillClockwise());
        auto vertex = [&](Ui::Vector2 p) {
            Ui::Color shade = color;
            if (gradient != nullptr) {
                // Runs from 0 at the top to 1 at the bottom, or from left to right. With Y 0 and
                // height 100, a point at 75 gives 0.25.
                const float t = gradient->GetDirection() == Ui::Gradient::Direction::Vertical
                                    ? (rect.Y + rect.Height - p.Y) / rect.Height
                                    : (p.X - rect.X) / rect.Width;
                shade = Multiply(color, gradient->ColorAt(std::clamp(t, 0.0f, 1.0f)));
            }
            // Local y goes up and texture v goes down, hence the 1 minus. Coordinates refer to the
            // full rectangle, so a partial fill uncovers part of the picture instead of squeezing
            // it.
            return SDL_Vertex{toOutput(p), ToSdl(shade),
                              SDL_FPoint{(p.X - rect.X) / rect.Width, 1.0f - (p.Y - rect.Y) / rect.Height}};
        };
        for (const ShapeBuilder::Polygon& piece : pieces) {
            // Upright shapes are drawn in slabs (see ShapeBuilder::Slabs); a rotated one as a fan.
            const std::vector<ShapeBuilder::Polygon> parts =
                upright ? ShapeBuilder::Slabs(piece) : std::vector<ShapeBuilder::Polygon>{piece};
            for (const ShapeBuilder::Polygon& part : parts) {
                // All pieces share one batch, so indices must be offset by the vertices already
                // collected.
                const int first = static_cast<int>(_vertices.size());
                for (const Ui::Vector2 p : part) {
                    _vertices.push_back(vertex(p));
                }
                // A fan from the part's first point: four points give the triangles 0, 1, 2 and 0,
                // 2, 3. Parts with fewer than three points add nothing.
                for (int i = 1; i + 1 < static_cast<int>(part.size()); ++i) {
                    _indices.insert(_indices.end(), {first, first + i, first + i + 1});
                }
            }
            if (rounded || !upright) {
                // The fade hangs on the piece's own edge points (not drawn themselves).
                const size_t edge = _vertices.size();
                // The points are added again because Feather needs them in order around the piece,
                // which the vertices of several slabs are not.
                for (const Ui::Vector2 p : piece) {
                    _vertices.push_back(vertex(p));
                }
                Feather(edge, piece.size());
            }
        }
        Submit(texture);
    }

    // Comes after the fill so that it lies on top, and follows the full rectangle even when the
    // fill is partial.
    if (hasOutline) {
        const float scale =
            std::max(std::hypot(toScreen.A, toScreen.B), std::hypot(toScreen.C, toScreen.D)) * _viewport.Scale;
        const Ui::CornerRadii& radii = image.Radii();
        const float largest = std::max({radii.TopLeft, radii.TopRight, radii.BottomLeft, radii.BottomRight});
        const int segments = rounded ? std::clamp(static_cast<int>(largest * scale / 2.5f) + 2, 2, 16) : 1;
        const ShapeBuilder::Polygon outer = ShapeBuilder::RoundedRect(rect, radii, segments);
        // The same segment count is used for both shapes because point i of one is joined to point
        // i of the other; they must have equally many points.
        const ShapeBuilder::Polygon inner = ShapeBuilder::RoundedRect(rect, radii, segments, image.OutlineWidth());
        const SDL_Color tint = ToSdl({outline.R, outline.G, outline.B, outline.A * groupAlpha});
        const int n = static_cast<int>(outer.size());
        for (const Ui::Vector2 p : outer) {
            _vertices.push_back(SDL_Vertex{toOutput(p), tint, SDL_FPoint{0.0f, 0.0f}});
        }
        for (const Ui::Vector2 p : inner) {
            _vertices.push_back(SDL_Vertex{toOutput(p), tint, SDL_FPoint{0.0f, 0.0f}});
        }
        // Outer points sit at 0 to n - 1 and inner ones from n on. Two triangles span each side,
        // and j returns to 0 at the last point to close the ring.
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            _indices.insert(_indices.end(), {i, j, n + i, n + i, j, n + j});
        }
        // Only the outer edge fades; the inner one stays hard.
        if (rounded || !upright) {
            Feather(0, outer.size());
        }
        Submit(nullptr);
    }
}

} // namespace Desktop
