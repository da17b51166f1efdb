// The effect ids that are one light-mote, star or light-burst launcher with fixed arguments.
#include "effect/qel_effect.h"

bool CQelEffect::LaunchMappedLightMotes() {
    constexpr const char* kMoteRowLight = "effect\\whitelight.tga";
    switch (m_effectId) {
        case 202: LaunchLightMotes(0); break;
        case 678: LaunchLightMotes(2); break;
        case 692: LaunchLightMotes(3); break;
        case 713: LaunchWhiteLightMotes(0); break;
        case 714: LaunchWhiteLightMotes(1); break;
        case 946: LaunchWhiteLightMotes(2); break;
        case 203: LaunchStarBurst(1, 0); break;
        case 455: LaunchStarBurst(2, 1); break;
        case 418: LaunchSmallStarBurst(2, 2); break;
        case 485: LaunchSmallStarBurst(2, 1); break;
        case 486: LaunchSmallStarBurst(2, 0); break;
        case 506: LaunchTargetLightBurst(kMoteRowLight, 0); break;
        case 850: LaunchTargetLightBurst(kMoteRowLight, 2); break;
        case 932: LaunchTargetLightBurst(kMoteRowLight, 3); break;
        default: break;
    }
    return true;
}
