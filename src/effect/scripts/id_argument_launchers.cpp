// Ids whose script is one shared launcher (or two) called with the arguments of the id.
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

// Chooses by m_effectId and ignores the row. This also works for an id borrowed through
// RunScriptOf, which puts the borrowed id into m_effectId for the length of the call.
bool LaunchWithIdArguments(CQelEffect& fx, const EffectRow&) {
    switch (fx.m_effectId) {
        case 405: fx.LaunchFloorGlow("effect\\ring_white.tga", 2); break;
        case 430: fx.LaunchLeapingStreaks(3); break;
        case 509: fx.LaunchEventSprite(2); break;
        case 519: fx.LaunchEventSprite(3); break;
        case 545: fx.LaunchEventSprite(4); break;
        case 557:
        case 558:
        case 559:
        case 560: {
            // Bit 0 of the id's place picks the side, bit 1 the shape.
            const int32_t place = fx.m_effectId - 557;
            // The four ids cover each pairing: 557 gives place 0, side 0 and shape 0; 558 gives
            // side 1 and shape 0; 559 gives side 0 and shape 1; 560 gives place 3, side 1 and
            // shape 1. The ids must stay consecutive for this.
            fx.LaunchWaterCurtain(place & 1, int8_t(place >> 1), 0);
            break;
        }
        case 581: fx.LaunchCloudColumn("effect\\cloud11.tga", 11); break;
        case 719: fx.LaunchCloudColumn("effect\\cloud11.tga", 12); break;
        // The one case that returns the result of a step instead of true. It also plays a clip,
        // which is why its row alone names one.
        case 612: fx.LaunchSpriteAnim(14); return fx.StepClipAbove();
        case 689: fx.LaunchTorchFlame(0); break;
        case 690: fx.LaunchTorchFlame(1); break;
        case 691: fx.LaunchTorchFlame(2); break;
        case 696: fx.LaunchTorchFlame(3); break;
        case 787: fx.LaunchFlyingTorch(0); break;
        case 1054: fx.LaunchSpriteAnim(88); break;
        // An id without a case launches nothing and still goes on.
        default: break;
    }
    return true;
}

}  // namespace

EffectRows IdArgumentLaunchersRows() {
    // The rows carry no launch arguments, so each id listed here needs its own case in the switch;
    // a row without one would just run out its duration.
    static constexpr EffectRow kRows[] = {
        {.id = 405, .script = LaunchWithIdArguments, .duration = 29999},
        {.id = 430, .script = LaunchWithIdArguments, .duration = 200},
        {.id = 509, .script = LaunchWithIdArguments, .duration = 100},
        {.id = 519, .script = LaunchWithIdArguments, .duration = 100},
        {.id = 545, .script = LaunchWithIdArguments, .duration = 200},
        {.id = 557, .script = LaunchWithIdArguments, .duration = 99999999},
        {.id = 558, .script = LaunchWithIdArguments, .duration = 99999999},
        {.id = 559, .script = LaunchWithIdArguments, .duration = 99999999},
        {.id = 560, .script = LaunchWithIdArguments, .duration = 99999999},
        {.id = 581, .script = LaunchWithIdArguments, .duration = 180},
        {.id = 612, .script = LaunchWithIdArguments, .duration = 100, .clip = {"itempangsu.str"}},
        {.id = 689, .script = LaunchWithIdArguments, .duration = 99999999},
        {.id = 690, .script = LaunchWithIdArguments, .duration = 99999999},
        {.id = 691, .script = LaunchWithIdArguments, .duration = 99999999},
        {.id = 696, .script = LaunchWithIdArguments, .duration = 99999999},
        {.id = 719, .script = LaunchWithIdArguments, .duration = 999},
        {.id = 787, .script = LaunchWithIdArguments, .duration = 200},
        {.id = 1054, .script = LaunchWithIdArguments, .duration = 9999},
    };
    return kRows;
}
