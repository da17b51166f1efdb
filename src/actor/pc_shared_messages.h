// The messages the sprite and the skeletal player characters answer alike: the standing and
// walking records, the hit-point bar, the head turn, the job look and the rank values.
#pragma once
#include <cstdint>

#include "actor/game_actor.h"

class UIWindow;

// The character's own fields these messages write.
struct PcMessageFields {
    int32_t& headDir;
    UIWindow*& hpGauge;
    int32_t& counterKind;
    int32_t& counterValue;
    const int32_t& shield;
};

// True when the message is one of them. With wordLooks the records that carry the weapon word
// (121 to 124) set the look through SetAppearance2 and the robe; without, every record ends in
// SetAppearance and 124 refreshes as 3 does.
bool HandlePcMessage(CGameActor& pc, const PcMessageFields& fields, int32_t message, intptr_t a1, intptr_t a2,
                     bool wordLooks);
// The hit-point bar kept under the character as it moves on screen.
void PlacePcHpGauge(const CGameActor& pc, UIWindow* gauge);
void RemovePcHpGauge(UIWindow*& gauge);
