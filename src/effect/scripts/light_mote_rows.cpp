// The effect ids that are one light-mote, star or light-burst launcher with fixed arguments.
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

// Turns an effect id into one launcher call with fixed arguments, so that a single script serves
// all the rows below. The table says which ids run the script and for how long, and the switch on
// m_effectId says what each one launches. The two lists must stay in step: an id that has a row
// but no case reaches the default, launches nothing and still returns true. There is no frame test
// here, so the same launcher is called again on each run of the script.
bool LaunchMappedLightMotes(CQelEffect& fx, const EffectRow&) {
    constexpr const char* kMoteRowLight = "effect\\whitelight.tga";
    switch (fx.m_effectId) {
        case 202: fx.LaunchLightMotes(0); break;
        case 678: fx.LaunchLightMotes(2); break;
        case 692: fx.LaunchLightMotes(3); break;
        case 713: fx.LaunchWhiteLightMotes(0); break;
        case 714: fx.LaunchWhiteLightMotes(1); break;
        case 946: fx.LaunchWhiteLightMotes(2); break;
        case 203: fx.LaunchStarBurst(1, 0); break;
        case 455: fx.LaunchStarBurst(2, 1); break;
        case 418: fx.LaunchSmallStarBurst(2, 2); break;
        case 485: fx.LaunchSmallStarBurst(2, 1); break;
        case 486: fx.LaunchSmallStarBurst(2, 0); break;
        case 506: fx.LaunchTargetLightBurst(kMoteRowLight, 0); break;
        case 850: fx.LaunchTargetLightBurst(kMoteRowLight, 2); break;
        case 932: fx.LaunchTargetLightBurst(kMoteRowLight, 3); break;
        default: break;
    }
    return true;
}

}  // namespace

EffectRows LightMoteRows() {
    // Rows carry no params because the id alone selects the arguments. To add an effect, add a row
    // here and a case with the same id in LaunchMappedLightMotes; a case without a row is not
    // reached through this table.
    static constexpr EffectRow kRows[] = {
        {.id = 202, .script = LaunchMappedLightMotes, .duration = 99999999, .alwaysRun = true},
        {.id = 203, .script = LaunchMappedLightMotes, .duration = 99999, .alwaysRun = true},
        {.id = 418, .script = LaunchMappedLightMotes, .duration = 99999999, .alwaysRun = true},
        {.id = 455, .script = LaunchMappedLightMotes, .duration = 1500},
        {.id = 485, .script = LaunchMappedLightMotes, .duration = 99999},
        {.id = 486, .script = LaunchMappedLightMotes, .duration = 99999},
        {.id = 506, .script = LaunchMappedLightMotes, .duration = 100, .alwaysRun = true},
        {.id = 678, .script = LaunchMappedLightMotes, .duration = 99999999, .alwaysRun = true},
        {.id = 692, .script = LaunchMappedLightMotes, .duration = 99999999},
        {.id = 713, .script = LaunchMappedLightMotes, .duration = 99999999},
        {.id = 714, .script = LaunchMappedLightMotes, .duration = 99999999},
        {.id = 850, .script = LaunchMappedLightMotes, .duration = 100, .alwaysRun = true},
        {.id = 932, .script = LaunchMappedLightMotes, .duration = 100, .alwaysRun = true},
        {.id = 946, .script = LaunchMappedLightMotes, .duration = 99999999},
    };
    return kRows;
}
