#pragma once

#include "platform/ui/Color.h"

namespace Parlune {

// Small colour helpers.
class ColorUtils {
public:
    // The colour's red, green and blue with `alpha` as its new alpha.
    static constexpr Ui::Color SetAlpha(Ui::Color source, float alpha) { return {source.R, source.G, source.B, alpha}; }
};

} // namespace Parlune
