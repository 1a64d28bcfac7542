#pragma once

// The people of the sample content, drawn as friendly flat figures: head-and-shoulders busts for the profile
// cards, small avatars and player portraits, full figures on transparency for the date and onboarding scenes.

#include "tools/content/images/Canvas.h"

#include <string>

namespace ContentImages {

enum class Hair { Short, Swept, Long, Bob, Bun, Curly, Ponytail, Buzz };
enum class Extra { None, Glasses, Headphones, CaptainCap, Beanie, Bandana, StarClip, Scarf };
enum class Face { Smile, Laugh, Calm, Wink };
enum class Outfit { Plain, Coat, Harness, Apron, Suit, Hoodie, Dress, Knit };
enum class Pose { Relaxed, Wave, HandsUp, Hips, Holding };

struct Look {
    Color Skin;
    Color Hair;
    Color Clothes;
    Color Accent;
    Color BgTop;
    Color BgBottom;
    ContentImages::Hair HairStyle = ContentImages::Hair::Short;
    ContentImages::Extra Extra = ContentImages::Extra::None;
    bool Broad = false; // broader shoulders and jaw
    bool Beard = false;
    bool Earrings = false;
    ContentImages::Outfit Outfit = ContentImages::Outfit::Plain;
    Color Legs = Hex(0x3b3f5c);
};

// Background motif of a profile card, one per character.
enum class Motif { Stars, Peaks, Buns, Notes, Waves, Radio, MapLines, Dots };

// A bust with its head centred at (cx, cy), head height 2 * r.
void DrawBust(Canvas& c, const Look& look, float cx, float cy, float r, Face face);
// A full standing figure whose head centre is at (cx, cy), head radius r (the figure is about 7.5 r tall).
void DrawFigure(Canvas& c, const Look& look, float cx, float cy, float r, Face face, Pose pose);

// Soft warm gradient with large out-of-focus circles and the character's motif.
void DrawCardBackground(Canvas& c, const Look& look, Motif motif, uint32_t seed);

// A profile card avatar (512 x 640) with the first name in a small tag.
Canvas CardAvatar(const Look& look, Motif motif, const std::string& firstName, uint32_t seed);
// A square avatar: the bust, tight, on the card's background.
Canvas SquareAvatar(const Look& look, Motif motif, int size, uint32_t seed);

} // namespace ContentImages
