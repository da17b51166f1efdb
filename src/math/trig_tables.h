// Radians, sines and cosines by whole degree, filled once at start-up.
#pragma once

inline constexpr int kTrigTableSize = 361;  // degrees 0 .. 360

extern float RadTable[kTrigTableSize];
extern float SinTable[kTrigTableSize];
extern float CosTable[kTrigTableSize];
extern float NegRadTable[kTrigTableSize];
extern float NegSinTable[kTrigTableSize];
extern float NegCosTable[kTrigTableSize];

// Fills the six tables; called once before any other thread exists.
void BuildTrigTables();

// deg outside -360 .. 360 is folded by the remainder of 360; negative angles read the Neg tables.
float DegToRad(int deg);
float SinDeg(int deg);
float CosDeg(int deg);
