/*
 * Holds the fixed colours and traits of the people the image generator draws, and hands them out
 * as lists or by key. The named characters and the nameless companions sit together in one vector,
 * built once on first use; the roster is a filtered copy of it, while the lookup by key searches
 * the whole of it. The player portraits are a separate list of bare looks without names, keys or
 * motifs. The three public functions return references to static data, so nothing is rebuilt
 * between calls.
 */
#include "tools/content/images/Cast.h"

#include <cstdio>
#include <cstdlib>

namespace ContentImages {

namespace {

// The six colours are plain integers in a row, so a swapped pair still compiles and only shows in
// the picture. Broad, Beard, Earrings and Legs are not set here; callers assign them afterwards
// for the people who need them.
Look MakeLook(uint32_t skin, uint32_t hair, uint32_t clothes, uint32_t accent, uint32_t bgTop, uint32_t bgBottom,
              Hair style, Extra extra, Outfit outfit) {
    Look l;
    l.Skin = Hex(skin);
    l.Hair = Hex(hair);
    l.Clothes = Hex(clothes);
    l.Accent = Hex(accent);
    l.BgTop = Hex(bgTop);
    l.BgBottom = Hex(bgBottom);
    l.HairStyle = style;
    l.Extra = extra;
    l.Outfit = outfit;
    return l;
}

std::vector<CastMember> BuildCast() {
    std::vector<CastMember> cast;
    {
        Look l = MakeLook(0xf1c7a8, 0x2b1d3a, 0x3d4a8a, 0xffc857, 0x2f2a5e, 0xe48f8f, Hair::Long, Extra::Glasses,
                          Outfit::Knit);
        l.Legs = Hex(0x2c2f48);
        cast.push_back({"Mira Sollen", "Mira", l, Motif::Stars});
    }
    {
        // The beanie hides the hair style: HairFront stops after the temples under a hat, and
        // HairBack draws nothing for Swept.
        Look l = MakeLook(0xd9a07a, 0xc98b3c, 0x3f8f6b, 0xe4572e, 0xffb36b, 0xf26b5b, Hair::Swept, Extra::Beanie,
                          Outfit::Hoodie);
        l.Broad = true;
        l.Legs = Hex(0x4a4f63);
        cast.push_back({"Tobin Ashgrove", "Tobin", l, Motif::Peaks});
    }
    {
        Look l = MakeLook(0xf5d2b8, 0xb5452f, 0x6c8ea4, 0xd64550, 0xffd6a5, 0xf4a27a, Hair::Bun, Extra::Bandana,
                          Outfit::Apron);
        l.Earrings = true;
        l.Legs = Hex(0x3b4256);
        cast.push_back({"Perla Quenby", "Perla", l, Motif::Buns});
    }
    {
        Look l = MakeLook(0x8d5a3c, 0x1e1a1a, 0x2c2f3a, 0xb8322f, 0x5a3d6b, 0xd98c5f, Hair::Short, Extra::None,
                          Outfit::Suit);
        l.Broad = true;
        l.Beard = true;
        l.Legs = Hex(0x24262f);
        cast.push_back({"Jasper Lindqvale", "Jasper", l, Motif::Notes});
    }
    {
        Look l = MakeLook(0xe3b294, 0x9a9a9a, 0x22335a, 0xe2b448, 0x6fa8c9, 0xf2c59a, Hair::Short, Extra::CaptainCap,
                          Outfit::Coat);
        l.Broad = true;
        l.Beard = true;
        cast.push_back({"Bastian Merrow", "Bastian", l, Motif::Waves});
    }
    {
        Look l = MakeLook(0xc98e6b, 0x15141c, 0x5b2a6e, 0xff6f91, 0x3a2352, 0xff8a7a, Hair::Bob, Extra::Headphones,
                          Outfit::Plain);
        l.Earrings = true;
        cast.push_back({"Selka Moraine", "Selka", l, Motif::Radio});
    }
    {
        Look l = MakeLook(0xf0c9a4, 0x6b4226, 0x8a7b5a, 0xc96f3b, 0xf1d6a0, 0xc98a5a, Hair::Curly, Extra::Scarf,
                          Outfit::Knit);
        cast.push_back({"Casimir Oakhart", "Casimir", l, Motif::MapLines});
    }
    {
        Look l = MakeLook(0xd8a27c, 0x3a2618, 0x3e7cb1, 0xf2b134, 0x8fb8de, 0xf7c59f, Hair::Swept, Extra::None,
                          Outfit::Plain);
        l.Broad = true;
        l.Legs = Hex(0x2f3b52);
        // The empty name keeps this entry out of Characters(), while Member("Torvo") still finds
        // it.
        cast.push_back({"", "Torvo", l, Motif::Dots});
    }
    {
        Look l = MakeLook(0xf3cfb3, 0xe0a33b, 0xd9576b, 0x7b5ea7, 0xf7b7a3, 0xb58bd6, Hair::Ponytail, Extra::None,
                          Outfit::Dress);
        l.Earrings = true;
        l.Legs = Hex(0xf0c2a6);
        cast.push_back({"", "Velna", l, Motif::Dots});
    }
    return cast;
}

const std::vector<CastMember>& All() {
    static const std::vector<CastMember> cast = BuildCast();
    return cast;
}

} // namespace

// Keeps the order of All(), so the order of the blocks in BuildCast is the roster order. Seven of
// the nine entries have a name and are copied; an edit to BuildCast therefore reaches both lists.
const std::vector<CastMember>& Characters() {
    static const std::vector<CastMember> roster = [] {
        std::vector<CastMember> r;
        for (const auto& m : All())
            if (!m.Name.empty())
                r.push_back(m);
        return r;
    }();
    return roster;
}

// Compares keys exactly, case included, and the first match wins, so a repeated key would hide the
// later entry. The reference points into the static vector in All() and stays valid while the
// program runs. An unknown key ends the program, so callers need no check.
const CastMember& Member(const std::string& key) {
    for (const auto& m : All())
        if (m.Key == key)
            return m;
    std::fprintf(stderr, "no cast member %s\n", key.c_str());
    std::abort();
}

const std::vector<Look>& PlayerLooks() {
    static const std::vector<Look> looks = [] {
        std::vector<Look> v;
        v.push_back(MakeLook(0xf2cdb0, 0x4a2f23, 0xe07a5f, 0xf2cc8f, 0xf9dcc4, 0xf4a582, Hair::Long, Extra::None,
                             Outfit::Plain));
        v.push_back(MakeLook(0xc68863, 0x1b1412, 0x3d5a80, 0x98c1d9, 0xbde0fe, 0x89a7e0, Hair::Buzz, Extra::None,
                             Outfit::Hoodie));
        v.push_back(
            MakeLook(0xf6d7c3, 0xd9a441, 0x81b29a, 0xf2cc8f, 0xdff5e1, 0x9bd1b0, Hair::Bob, Extra::None, Outfit::Knit));
        v.push_back(MakeLook(0xe0ac8a, 0x6a3d2a, 0x6d597a, 0xe56b6f, 0xeaac8b, 0xb56576, Hair::Short, Extra::Glasses,
                             Outfit::Coat));
        v.push_back(MakeLook(0x8b5a3f, 0x121010, 0xf4a261, 0x2a9d8f, 0xffe8c2, 0xf4a261, Hair::Curly, Extra::None,
                             Outfit::Plain));
        v.push_back(MakeLook(0xf1c9a9, 0x8c3b2a, 0x264653, 0xe9c46a, 0xcde7e8, 0x7fb7be, Hair::Swept, Extra::Beanie,
                             Outfit::Hoodie));
        v.push_back(MakeLook(0xd4a07f, 0x2e1f27, 0xb5838d, 0xffb4a2, 0xffcdb2, 0xe5989b, Hair::Ponytail, Extra::None,
                             Outfit::Plain));
        v.push_back(MakeLook(0xa8714f, 0x3b2b20, 0x5e6472, 0xaed9e0, 0xd8e2dc, 0x9d8189, Hair::Short, Extra::None,
                             Outfit::Suit));
        // These traits are tied to positions in the list above: v[7] is the suited look, for
        // example. Inserting or moving a look shifts them to the wrong person unless the indices
        // follow.
        v[1].Broad = true;
        v[3].Broad = true;
        v[5].Broad = true;
        v[7].Broad = true;
        v[7].Beard = true;
        v[4].Earrings = true;
        v[6].Earrings = true;
        return v;
    }();
    return looks;
}

} // namespace ContentImages
