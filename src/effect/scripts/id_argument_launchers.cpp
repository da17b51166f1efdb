// Ids whose script is one shared launcher (or two) called with the arguments of the id.
#include <cstdint>

#include "effect/qel_effect.h"

bool CQelEffect::LaunchWithIdArguments() {
    switch (m_effectId) {
        case 405: LaunchFloorGlow("effect\\ring_white.tga", 2); break;
        case 430: LaunchLeapingStreaks(3); break;
        case 509: LaunchEventSprite(2); break;
        case 519: LaunchEventSprite(3); break;
        case 545: LaunchEventSprite(4); break;
        case 557:
        case 558:
        case 559:
        case 560: {
            // Bit 0 of the id's place picks the side, bit 1 the shape.
            const int32_t place = m_effectId - 557;
            LaunchWaterCurtain(place & 1, int8_t(place >> 1), 0);
            break;
        }
        case 581: LaunchCloudColumn("effect\\cloud11.tga", 11); break;
        case 719: LaunchCloudColumn("effect\\cloud11.tga", 12); break;
        case 612: LaunchSpriteAnim(14); return StepClipAbove();
        case 689: LaunchTorchFlame(0); break;
        case 690: LaunchTorchFlame(1); break;
        case 691: LaunchTorchFlame(2); break;
        case 696: LaunchTorchFlame(3); break;
        case 787: LaunchFlyingTorch(0); break;
        case 1054: LaunchSpriteAnim(88); break;
        default: break;
    }
    return true;
}
