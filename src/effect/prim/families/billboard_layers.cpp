// The helpers the billboard families share.
#include "effect/prim/families/billboard_layers.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "context/client_context.h"
#include "context/login_values.h"
#include "effect/framework/effect_math.h"

namespace {

// The game mode enters the map's world file, this name with ".rsw", whenever the map changes.
constexpr std::string_view kDimmedMapName = "lum_vale01";

}  // namespace

// One turn at most is taken off or added, so the angle should already lie in 0 to 359 and the step
// should be no more than a full turn. 350 + 15 becomes 5, and 3 - 5 becomes 358.
void BillboardTurn(int16_t& angle, int by) {
    int turned = angle + by;
    if (by >= 0 && turned >= 360) turned -= 360;
    if (by < 0 && turned < 0) turned += 360;
    angle = int16_t(turned);
}

void BillboardTurn(float& angle, float by) {
    angle += by;
    if (by >= 0 && angle >= 360) angle -= 360;
    if (by < 0 && angle < 0) angle += 360;
}

int BillboardDegrees(float angle) { return TruncClamped(angle, -100000, 100000); }

bool BillboardOnDimmedMap() {
    const char* name = g_clientContext.LoginValues().m_curMapName;
    // The length is bounded by the array's size, so a name that fills it without a terminator is
    // not read past its end.
    return std::string_view(name, strnlen(name, sizeof g_clientContext.LoginValues().m_curMapName)) ==
           kDimmedMapName;
}

// State, counter and scheme stay those of the receiving layer, so a copy does not switch a layer
// on. One that is off stays undrawn.
void CopyBillboardLayer(const PrimLayer& from, PrimLayer& to, int loss, float growth) {
    to.radius = from.radius + growth;
    to.values[8] = from.values[8];
    to.angle2 = from.angle2;
    to.alpha = int16_t(std::max(from.alpha - loss, 0));
    to.corners[0] = from.corners[0];
    to.bytes[0] = from.bytes[0];
}
