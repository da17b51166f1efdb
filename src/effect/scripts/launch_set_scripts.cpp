// The 600s scripts made of a fixed set of launcher calls every frame: cards, glow rings, wind swirls,
// streaks, magic circles with their motes, item pictures bursting and weather layers. The launchers
// choose their own frames.
#include <algorithm>
#include <cstdint>

#include "effect/qel_effect.h"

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

}  // namespace

bool CQelEffect::ProcessLaunchSet() {
    PlaySequenceCues();
    const auto motes = [this](int8_t mode) {
        for (int8_t height = 2; height <= 20; height += 2) LaunchOrbitingMotes(kLaunchSetMotes, height, mode);
    };
    switch (m_effectId) {
        case 610:
        case 611:
        case 676: ProcessSpriteCardRows(); break;
        case 618:
            LaunchPetalBurst();
            for (int8_t step = 0; step < 2; ++step) LaunchCenterGlowRing(kLaunchSetGlowCentre, step, 2);
            break;
        case 620: LaunchSpinningRing("effect\\ring_blue.tga", 14, 0.0f, 0.0f); break;
        case 621:
            for (int32_t k = 0; k < std::min(m_scriptInt2, kLaunchSetMaxSwirls); ++k)
                LaunchWindSwirls(kLaunchSetWind, int8_t(k % 2));
            break;
        case 623:
            for (int round = 0; round < 4; ++round) {
                LaunchLineStreaks(20);
                LaunchLineStreaks(21);
            }
            break;
        case 624: LaunchWindBlasts(kLaunchSetWind); break;
        case 627:
            for (const char* picture : kLaunchSetItemPictures) LaunchIconBurst(picture, 5.0f, 0);
            break;
        case 628:
            for (int8_t step = 0; step <= 5; ++step) LaunchCenterGlowRing(kLaunchSetGlowCentre, step, 5);
            break;
        case 650:
            LaunchGroundCircle("effect\\mjin2.tga", 0);
            LaunchGroundCircle("effect\\mjin.tga", 1);
            LaunchTwinHalo("effect\\pikapika2.bmp");
            LaunchTripleRingLow("effect\\ring_blue.tga");
            break;
        case 651:
            LaunchGroundCircle("effect\\mjin2.tga", 2);
            LaunchGroundCircle("effect\\mjin.tga", 3);
            motes(0);
            break;
        case 687:
        case 688:
            for (const LaunchSetCircle& circle :
                 m_effectId == 687 ? kLaunchSetFirstCircles : kLaunchSetSecondCircles)
                LaunchGroundCircle(circle.texture, circle.kind);
            break;
        case 695:
            LaunchGroundCircle("effect\\glow04.bmp", 5);
            motes(2);
            break;
        case 697:
        case 698:
            for (int n = 0; n < kLaunchSetWeatherLayers; ++n) LaunchWeatherLayer(m_effectId == 697 ? 7 : 8);
            break;
        default: break;
    }
    return true;
}
