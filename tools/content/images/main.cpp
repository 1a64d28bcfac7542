// parlune-content-images <output folder>
// Draws every picture of the sample content into the folder (the repository keeps them in content/images/).
// Same program, same bytes: every picture comes from fixed seeds and fixed fonts, nothing reads the clock.

#include "tools/content/images/Canvas.h"
#include "tools/content/images/Cast.h"
#include "tools/content/images/Icons.h"
#include "tools/content/images/Scenes.h"
#include "tools/content/images/Smileys.h"
#include "tools/content/images/Sprites.h"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace ContentImages;

namespace {

// Takes the name by value, so the caller's string keeps its spaces: "A B C" comes back as "A-B-C".
std::string Dashed(std::string name) {
    for (char& ch : name)
        if (ch == ' ')
            ch = '-';
    return name;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: parlune-content-images <output folder>\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    int failures = 0, written = 0;
    // Counts a failed save and carries on, so one bad picture doesn't stop the rest; the counts
    // decide the closing message and exit status.
    auto save = [&](const Canvas& c, const std::string& rel) {
        std::filesystem::path p = out / rel;
        // Creates the subfolder named in rel, such as "avatars", since the output folder may start
        // out empty.
        std::filesystem::create_directories(p.parent_path());
        if (c.SavePng(p.string()))
            ++written;
        else
            ++failures;
    };

    // Both avatars of a character get the same seed, which follows list order: inserting a
    // character shifts the seeds of those after it.
    uint32_t seed = 1;
    for (const auto& m : Characters()) {
        // Without a space, find gives npos and substr keeps the whole name.
        std::string first = m.Name.substr(0, m.Name.find(' '));
        save(CardAvatar(m.Look, m.Motif, first, seed), "avatars/" + Dashed(m.Name) + ".png");
        save(SquareAvatar(m.Look, m.Motif, 128, seed), "small-avatars/" + Dashed(m.Name) + ".png");
        ++seed;
    }
    int n = 1;
    for (const auto& look : PlayerLooks()) {
        // Pads to two digits: 1 becomes "01", 12 stays "12", and 100 would keep three digits. The
        // first player avatar gets seed 902.
        std::string number = std::to_string(n);
        if (number.size() < 2)
            number = "0" + number;
        save(SquareAvatar(look, Motif::Dots, 256, 901 + n), "player/PlayerAvatar" + number + ".png");
        ++n;
    }
    for (const auto& scene : ChatPhotos()) {
        // Scenes draw onto a canvas supplied here, so the size is set by this loop; sprites,
        // smileys and icons return their own canvas.
        Canvas c(480, 640);
        scene.Draw(c);
        save(c, "photos/" + scene.Name + ".png");
    }
    for (const auto& scene : Backgrounds()) {
        Canvas c(720, 1280);
        scene.Draw(c);
        save(c, "backgrounds/" + scene.Name + ".png");
    }
    for (const auto& sprite : DateSprites())
        save(sprite.Draw(), "sprites/" + sprite.Name + ".png");
    for (const auto& smiley : SmileyPictures())
        save(smiley.Draw(), "smileys/" + smiley.Name + ".png");
    for (const auto& icon : IconPictures())
        save(icon.Draw(), "icons/" + icon.Name + ".png");

    // Comes after the last drawing, once no more text is needed.
    ShutdownText();
    std::printf("parlune-content-images: %d pictures written to %s%s\n", written, out.string().c_str(),
                failures ? " (with failures)" : "");
    return failures ? 1 : 0;
}
