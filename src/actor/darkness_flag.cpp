// DarknessFlag: set while the local player is blind.
#include "actor/darkness_flag.h"

namespace {

constexpr int32_t kBlindHealthBit = 0x10;

}  // namespace

CStaticObject<bool> g_darknessFlagObject;
constinit bool& DarknessFlag = g_darknessFlagObject.Object();

void SetDarknessFromHealth(int32_t playerHealthState) {
    DarknessFlag = (playerHealthState & kBlindHealthBit) != 0;
}
