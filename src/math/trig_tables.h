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
float DegToRad(int deg);
float SinDeg(int deg);
float CosDeg(int deg);
