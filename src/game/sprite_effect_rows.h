// The fixed table of MakeSpriteEffect: the sprite and action files, the action and the object's
// kind for each kind argument.
#pragma once
#include <cstdint>
#include <string>

struct SpriteEffectRow {
    std::string sprite;
    std::string act;
    int32_t action = 0;
    int32_t kind = 0;
};

// Kind arguments outside 0..53 take the row of 15.
SpriteEffectRow GetSpriteEffectRow(int32_t kindArgument);
