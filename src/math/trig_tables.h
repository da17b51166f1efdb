// Radians, sines and cosines by whole degree, filled once at start-up.
#pragma once
#include "core/static_object.h"

inline constexpr int kTrigTableSize = 361;  // degrees 0 .. 360

struct TrigTables {
    float rad[kTrigTableSize] = {};
    float sin[kTrigTableSize] = {};
    float cos[kTrigTableSize] = {};
    float negRad[kTrigTableSize] = {};
    float negSin[kTrigTableSize] = {};
    float negCos[kTrigTableSize] = {};
};

// Built and destroyed by the static-object list.
extern CStaticObject<TrigTables> g_trigTablesObject;
extern TrigTables& g_trigTables;

// Fills the six tables; called once before any other thread exists.
void BuildTrigTables();

// deg outside -360 .. 360 is folded by the remainder of 360; negative angles read the Neg tables.
inline float TrigLookup(int deg, const float* table, const float* negTable) {
    if (deg > 360 || deg < -360) deg %= 360;
    return deg >= 0 ? table[deg] : negTable[-deg];
}
// Inline: the effects read them for every particle and primitive corner of a frame.
inline float DegToRad(int deg) { return TrigLookup(deg, g_trigTables.rad, g_trigTables.negRad); }
inline float SinDeg(int deg) { return TrigLookup(deg, g_trigTables.sin, g_trigTables.negSin); }
// The cosine is even: a negative angle reads g_trigTables.cos too, since g_trigTables.negCos would
// flip its sign.
inline float CosDeg(int deg) { return TrigLookup(deg, g_trigTables.cos, g_trigTables.cos); }
