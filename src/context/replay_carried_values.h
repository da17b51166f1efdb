// Values of the player that a recording carries and a playback restores, though no step of this
// client sets or reads them: kept so that a file written by another client comes back whole.
#pragma once
#include <cstdint>

struct ReplayCarriedValues {
    uint32_t wordsAfterCharId[2] = {};
    int32_t monsterJobFlag = 0;
    uint32_t spareWord = 0;
    int32_t chatOptions[2] = {};
    // The slot selectors (0-11 each) and the twelve-word blocks that follow them.
    int32_t slotSelectors[5] = {};
    uint8_t slotBlocks[5][48] = {};
    int32_t hoveredActorValue = 0;
    int32_t displayFlags[4] = {};
};
