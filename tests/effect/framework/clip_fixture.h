// A clip of our own in a game folder: layer 0 without keys, layer 1 walking its four textures
// through the delta kinds 4, 3, 2 and 1, layer 2 going back and forth over five; a clip of a single
// key; and one of layers without textures enough and with wild values.
#pragma once
#include <string>

#include "support/game_folder.h"

namespace effect_testing {

inline constexpr const char* kWalkClip = "walk.str";
inline constexpr const char* kSingleKeyClip = "single.str";
inline constexpr const char* kBareClip = "bare.str";
// The frame at which layer 1 ends, and the one at which layer 2 does.
inline constexpr int kWalkEnd = 12, kBounceEnd = 20;

// Writes both clips (and their textures, flat colours) into the folder's "texture\\effect\\".
void WriteClips(const testing_support::GameFolder& folder);

}  // namespace effect_testing
