// The clip each effect id plays, picked once when the effect starts.
#pragma once
#include <cstdint>
#include <string>

struct EffectClipChoice {
    std::string name;     // empty: the id plays no clip
    int32_t repeats = 0;  // restarts the clip may make after its first play
};

// The id's clip: the reduced name while reduced effects are asked for, a "%d" filled with a number
// drawn from 1 up to the row's count.
EffectClipChoice ChooseEffectClip(int32_t effectId, bool reduced);

// Whether the map asks for reduced effects: lighter clips, fewer decorative primitives.
bool AreEffectsReduced();
