#pragma once

// The looks of everyone who appears in the sample content, by character name.

#include "tools/content/images/People.h"

#include <string>
#include <vector>

namespace ContentImages {

struct CastMember {
    std::string Name; // as in DefaultNpcConfig.json ("" for the onboarding companions and player portraits)
    std::string Key;  // short name used by sprite names ("Mira", "Torvo", ...)
    ContentImages::Look Look;
    ContentImages::Motif Motif;
};

const std::vector<CastMember>& Characters();      // the roster, in roster order
const CastMember& Member(const std::string& key); // any member by key, companions included
const std::vector<Look>& PlayerLooks();           // the player portraits

} // namespace ContentImages
