// The fixed table of item-use effects: the effect, the sound and the extra effects of an item id.
#pragma once
#include <cstdint>

struct ItemUseRow {
    int32_t effectId = 0;  // 0: none
    const char* sound = nullptr;
    int32_t extras[2] = {};  // launched first; 0 ends the list
};

// The item's row, its effect id replaced by the ranges of the colour-kind items.
ItemUseRow GetItemUseRow(int32_t itemId);
