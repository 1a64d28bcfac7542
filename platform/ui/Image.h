#pragma once

#include "platform/assets/AssetHandle.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/Graphic.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Ui {

// Corner radii of a rounded image, in canvas units (0 = square corner).
struct CornerRadii {
    float TopLeft = 0.0f;
    float TopRight = 0.0f;
    float BottomRight = 0.0f;
    float BottomLeft = 0.0f;
    constexpr bool operator==(const CornerRadii&) const = default;
};

// A picture (or a plain coloured panel when it has no sprite) in its rectangle, tinted by its colour.
// Also: a fill amount that shows part of it (progress bars, countdown rings), an outline, rounded corners
// and a blur that makes the picture unreadable (locked photos); the front end draws these, headless they
// are plain values.
//
// Sprites: SetSprite takes one already loaded; LoadSprite loads one from the asset store by address and
// keeps the store's handle until the image shows something else or is destroyed, then releases it. Only
// the latest request is shown: a load that completes after a newer SetSprite/LoadSprite is released unseen.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    Image() : Graphic(Color::White()) {}
    ~Image() override;
    void OnDestroy() override;

    const std::shared_ptr<const Assets::Sprite>& Sprite() const { return _sprite; }
    // Shows the sprite (nullptr: no picture). Cancels a pending LoadSprite and releases a held handle.
    void SetSprite(std::shared_ptr<const Assets::Sprite> sprite);
    // Loads the sprite at the address; onLoaded (optional) gets whether it succeeded, on a later frame.
    // A failed load leaves the image as it was and logs an error naming the address.
    void LoadSprite(std::string_view address, std::function<void(bool)> onLoaded = {});
    bool IsLoading() const { return _loading; }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // The shown part, 0..1 (values outside are clamped). Only drawn as a part when a fill method is set.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    Color OutlineColor() const { return _outlineColor; }
    float OutlineWidth() const { return _outlineWidth; }
    // A width of 0 draws no outline.
    void SetOutline(Color color, float width);
    void SetOutlineColor(Color color) { _outlineColor = color; }

    const CornerRadii& Radii() const { return _radii; }
    void SetCornerRadii(CornerRadii radii) { _radii = radii; }

    // Whether the sprite is drawn through a strong blur (a panel without a sprite looks the same either way).
    bool Blurred() const { return _blurred; }
    void SetBlurred(bool blurred) { _blurred = blurred; }

    // The sprite's pixel size (1 unit per pixel), or no opinion without a sprite.
    float PreferredSize(RectTransform::Axis axis) const override;
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

private:
    void ReleaseHandle();

    std::shared_ptr<const Assets::Sprite> _sprite;
    Assets::AssetHandle<Assets::Sprite> _handle;
    uint64_t _request = 0;
    bool _loading = false;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    Color _outlineColor = Color::Clear();
    float _outlineWidth = 0.0f;
    CornerRadii _radii;
    bool _blurred = false;
};

} // namespace Ui
