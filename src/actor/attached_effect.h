// AttachedEffect: one scripted effect in the list of the object that launched it.
#pragma once
#include <cstdint>

class CGameObject;
class CQelEffect;

// The effect as launched, the same object as the scene steps it (the effects sit floors above the
// actors, so the carrier reaches them through their scene-object side) and the id it was made for.
struct AttachedEffect {
    CQelEffect* effect = nullptr;
    CGameObject* object = nullptr;
    int32_t effectId = 0;
};
