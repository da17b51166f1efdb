// Radians, sines and cosines by whole degree, filled once at start-up.
#include "math/trig_tables.h"

#include <cmath>

CStaticObject<TrigTables> g_trigTablesObject;
constinit TrigTables& g_trigTables = g_trigTablesObject.Object();

void BuildTrigTables() {
    // The tables hold the values of this float stand-in for pi, so SinDeg(180) is not exactly 0.
    const double pi = 3.141592f;
    for (int i = 0; i < kTrigTableSize; ++i) {
        g_trigTables.rad[i] = static_cast<float>(i / 180.0 * pi);
        g_trigTables.sin[i] = static_cast<float>(std::sin(static_cast<double>(g_trigTables.rad[i])));
        g_trigTables.cos[i] = static_cast<float>(std::cos(static_cast<double>(g_trigTables.rad[i])));
        g_trigTables.negRad[i] = -g_trigTables.rad[i];
        g_trigTables.negSin[i] = -g_trigTables.sin[i];
        g_trigTables.negCos[i] = -g_trigTables.cos[i];
    }
}
