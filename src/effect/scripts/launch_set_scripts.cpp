// The 600s scripts made of a fixed set of launcher calls every frame: cards, glow rings, wind swirls,
// streaks, magic circles with their motes, item pictures bursting and weather layers. The launchers
// choose their own frames.
#include <algorithm>
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

namespace {

// Wind swirls are counted by the caller; more than this is no picture anyone asked for.
constexpr int32_t kLaunchSetMaxSwirls = 50;
constexpr int32_t kLaunchSetWeatherLayers = 80;
constexpr const char* kLaunchSetGlowCentre = "effect\\alpha_center.tga";
constexpr const char* kLaunchSetWind = "effect\\270바람.tga";
constexpr const char* kLaunchSetMotes = "effect\\mpa3.tga";
constexpr const char* kLaunchSetItemPictures[] = {
    "유저인터페이스\\item\\아르미콘.bmp", "유저인터페이스\\item\\바루세넨.bmp",
    "유저인터페이스\\item\\토르미칸.bmp", "유저인터페이스\\item\\노베린.bmp"};

struct LaunchSetCircle {
    const char* texture;
    int8_t kind;
};

constexpr LaunchSetCircle kLaunchSetFirstCircles[] = {
    {"effect\\마법진1-1.bmp", 4}, {"effect\\마법진1-2.bmp", 14}, {"effect\\마법진1-3.bmp", 4}};
constexpr LaunchSetCircle kLaunchSetSecondCircles[] = {
    {"effect\\마법진2-1.bmp", 4}, {"effect\\마법진2-2.bmp", 14}, {"effect\\마법진2-3.bmp", 4}};

bool ProcessLaunchSet(CQelEffect& fx, const EffectRow&) {
    fx.PlaySequenceCues();
    const auto motes = [&fx](int8_t mode) {
        for (int8_t height = 2; height <= 20; height += 2)
            fx.LaunchOrbitingMotes(kLaunchSetMotes, height, mode);
    };
    switch (fx.m_effectId) {
        case 610:
        case 611:
        case 676: fx.ProcessSpriteCardRows(); break;
        case 618:
            fx.LaunchPetalBurst();
            for (int8_t step = 0; step < 2; ++step) fx.LaunchCenterGlowRing(kLaunchSetGlowCentre, step, 2);
            break;
        case 620: fx.LaunchSpinningRing("effect\\ring_blue.tga", 14, 0.0f, 0.0f); break;
        case 621:
            for (int32_t k = 0; k < std::min(fx.m_scriptInt2, kLaunchSetMaxSwirls); ++k)
                fx.LaunchWindSwirls(kLaunchSetWind, int8_t(k % 2));
            break;
        case 623:
            for (int round = 0; round < 4; ++round) {
                fx.LaunchLineStreaks(20);
                fx.LaunchLineStreaks(21);
            }
            break;
        case 624: fx.LaunchWindBlasts(kLaunchSetWind); break;
        case 627:
            for (const char* picture : kLaunchSetItemPictures) fx.LaunchIconBurst(picture, 5.0f, 0);
            break;
        case 628:
            for (int8_t step = 0; step <= 5; ++step) fx.LaunchCenterGlowRing(kLaunchSetGlowCentre, step, 5);
            break;
        case 650:
            fx.LaunchGroundCircle("effect\\mjin2.tga", 0);
            fx.LaunchGroundCircle("effect\\mjin.tga", 1);
            fx.LaunchTwinHalo("effect\\pikapika2.bmp");
            fx.LaunchTripleRingLow("effect\\ring_blue.tga");
            break;
        case 651:
            fx.LaunchGroundCircle("effect\\mjin2.tga", 2);
            fx.LaunchGroundCircle("effect\\mjin.tga", 3);
            motes(0);
            break;
        case 687:
        case 688:
            for (const LaunchSetCircle& circle :
                 fx.m_effectId == 687 ? kLaunchSetFirstCircles : kLaunchSetSecondCircles)
                fx.LaunchGroundCircle(circle.texture, circle.kind);
            break;
        case 695:
            fx.LaunchGroundCircle("effect\\glow04.bmp", 5);
            motes(2);
            break;
        case 697:
        case 698:
            for (int n = 0; n < kLaunchSetWeatherLayers; ++n)
                fx.LaunchWeatherLayer(fx.m_effectId == 697 ? 7 : 8);
            break;
        default: break;
    }
    return true;
}

}  // namespace

EffectRows LaunchSetScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 610, .script = ProcessLaunchSet, .duration = 100},
        {.id = 611, .script = ProcessLaunchSet, .duration = 100},
        {.id = 618, .script = ProcessLaunchSet, .duration = 300},
        {.id = 620, .script = ProcessLaunchSet, .duration = 29999},
        {.id = 621, .script = ProcessLaunchSet, .duration = 200},
        {.id = 623, .script = ProcessLaunchSet, .duration = 300},
        {.id = 624, .script = ProcessLaunchSet, .duration = 200},
        {.id = 627, .script = ProcessLaunchSet, .duration = 300},
        {.id = 628, .script = ProcessLaunchSet, .duration = 200},
        {.id = 650, .script = ProcessLaunchSet, .duration = 99999999},
        {.id = 651, .script = ProcessLaunchSet, .duration = 99999999},
        {.id = 676, .script = ProcessLaunchSet, .duration = 300},
        {.id = 687, .script = ProcessLaunchSet, .duration = 99999999},
        {.id = 688, .script = ProcessLaunchSet, .duration = 99999999},
        {.id = 695, .script = ProcessLaunchSet, .duration = 99999999},
        {.id = 697, .script = ProcessLaunchSet, .duration = 99999999},
        {.id = 698, .script = ProcessLaunchSet, .duration = 99999999},
    };
    return kRows;
}
