/*
 * Builds the table of full-figure date sprites, pairing a file name with a function that draws it.
 * An entry goes through Default, which keeps the character's own outfit, or straight to Figure
 * with another one. Nothing is drawn until the caller invokes an entry's Draw.
 */
#include "tools/content/images/Sprites.h"

#include "tools/content/images/Cast.h"
#include "tools/content/images/People.h"

namespace ContentImages {

namespace {

// Drawn at twice the stored size and shrunk, for clean edges on transparency.
Canvas Figure(const std::string& key, Face face, Pose pose, Outfit outfit) {
    // Works on a copy, so the outfit change below doesn't reach the shared cast entry.
    Look look = Member(key).Look;
    look.Outfit = outfit;
    // Halving 960 x 2080 gives the promised 480 x 1040; the figure's position and size are in the
    // doubled pixels too.
    Canvas big(960, 2080);
    DrawFigure(big, look, 480, 300, 230, face, pose);
    return big.Downsample(2);
}

Canvas Default(const std::string& key, Face face, Pose pose) {
    return Figure(key, face, pose, Member(key).Look.Outfit);
}

} // namespace

const std::vector<Picture>& DateSprites() {
    // Built once, on the first call; pictures aren't cached, so each Draw renders again.
    static const std::vector<Picture> sprites = {
        {"MiraCoat", [] { return Figure("Mira", Face::Smile, Pose::Holding, Outfit::Coat); }},
        {"MiraLaugh", [] { return Figure("Mira", Face::Laugh, Pose::Wave, Outfit::Coat); }},
        {"PerlaApron", [] { return Default("Perla", Face::Calm, Pose::Hips); }},
        {"PerlaSmile", [] { return Default("Perla", Face::Smile, Pose::Holding); }},
        {"TobinGrin", [] { return Default("Tobin", Face::Laugh, Pose::Wave); }},
        {"TobinHarness", [] { return Figure("Tobin", Face::Smile, Pose::Hips, Outfit::Harness); }},
        {"JasperSuit", [] { return Default("Jasper", Face::Smile, Pose::Relaxed); }},
        {"JasperPiano", [] { return Default("Jasper", Face::Laugh, Pose::HandsUp); }},
        {"TorvoWave", [] { return Default("Torvo", Face::Smile, Pose::Wave); }},
        {"HappyTorvo", [] { return Default("Torvo", Face::Laugh, Pose::HandsUp); }},
        {"VelnaWave", [] { return Default("Velna", Face::Smile, Pose::Wave); }},
        {"HappyVelna", [] { return Default("Velna", Face::Laugh, Pose::HandsUp); }},
    };
    return sprites;
}

} // namespace ContentImages
