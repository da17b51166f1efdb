// PickInfo: what a drawn object leaves for the mouse to pick it by.
#pragma once
#include <cstdint>

class CRenderObject;

// The screen rectangle and two depth values that add up to the record's score (a larger one wins);
// the rest is for whoever picked it.
struct PickInfo {
    float left = 0;
    float top = 0;
    float priority1 = 0;
    float right = 0;
    float bottom = 0;
    float priority2 = 0;
    uint32_t id = 0;
    int32_t job = 0;
    int32_t kind = 0;  // 0 character, 1 item, 2 skill unit, 3 pet, 4 homunculus or mercenary
    int32_t stateValue = 0;
    CRenderObject* object = nullptr;  // not read by the tree
};

// Grows an edge pair of a record to at least the size, on both sides alike.
void GrowTo(float& low, float& high, int32_t size);
