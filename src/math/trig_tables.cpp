// Radians, sines and cosines by whole degree, filled once at start-up.
#include "math/trig_tables.h"

#include <cmath>

float RadTable[kTrigTableSize];
float SinTable[kTrigTableSize];
float CosTable[kTrigTableSize];
float NegRadTable[kTrigTableSize];
float NegSinTable[kTrigTableSize];
float NegCosTable[kTrigTableSize];

void BuildTrigTables() {
    // The tables hold the values of this float stand-in for pi, so SinDeg(180) is not exactly 0.
    const double pi = 3.141592f;
    for (int i = 0; i < kTrigTableSize; ++i) {
        RadTable[i] = static_cast<float>(i / 180.0 * pi);
        SinTable[i] = static_cast<float>(std::sin(static_cast<double>(RadTable[i])));
        CosTable[i] = static_cast<float>(std::cos(static_cast<double>(RadTable[i])));
        NegRadTable[i] = -RadTable[i];
        NegSinTable[i] = -SinTable[i];
        NegCosTable[i] = -CosTable[i];
    }
}

namespace {

float Lookup(int deg, const float* table, const float* negTable) {
    if (deg > 360 || deg < -360) deg %= 360;
    return deg >= 0 ? table[deg] : negTable[-deg];
}

}  // namespace

float DegToRad(int deg) { return Lookup(deg, RadTable, NegRadTable); }
float SinDeg(int deg) { return Lookup(deg, SinTable, NegSinTable); }
// The cosine is even: a negative angle reads CosTable too, since NegCosTable would flip its sign.
float CosDeg(int deg) { return Lookup(deg, CosTable, CosTable); }
