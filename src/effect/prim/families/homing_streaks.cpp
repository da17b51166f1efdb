// Homing streaks: up to four streaks of light that fly in toward the owner, swirl once close and then
// keep circling it while they shrink and fade; each is a bright core inside a coloured sheath.
#include <algorithm>
#include <iterator>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"

namespace {

constexpr uint8_t kStreakLive = 1;
constexpr uint16_t kStreakAdditive = 0;
enum StreakPhase : uint8_t { kStreakApproach = 0, kStreakSwirl = 1, kStreakCircling = 2 };
// The approach ends nearer than this to the primitive's origin; the swirl takes this many steps.
constexpr float kStreakSwirlDistance = 12;
constexpr uint8_t kStreakSwirlSteps = 10;
// Circling streaks shrink and fade after this many steps.
constexpr int32_t kStreakLateStep = 300;

struct StreakColours {
    uint8_t core[3], sheath[3];
};

const StreakColours* StreakColoursOf(uint8_t scheme) {
    static constexpr StreakColours kSchemes[] = {
        {{0, 250, 250}, {250, 0, 0}},
        {{250, 250, 250}, {250, 250, 0}},
        {{250, 100, 100}, {255, 166, 210}},
        {{200, 200, 255}, {5, 5, 255}},
    };
    return scheme < std::size(kSchemes) ? &kSchemes[scheme] : nullptr;
}

int16_t StreakWrap(int degrees) { return int16_t(PrimWrapDegree(degrees)); }

void StreakFade(PrimLayer& layer, int by) { layer.alpha = int16_t(std::max(layer.alpha - by, 0)); }

bool StepHomingStreaks(CEffectPrim& p) {
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kStreakLive) continue;
        const int32_t n = ++layer.counter;
        if (n <= 0) continue;  // still waiting for its start
        if (n < 20) layer.alpha = int16_t(std::min(layer.alpha + 5, 255));
        uint8_t& phase = layer.flag();
        Vector3d& at = layer.corners[0];
        // Measured before this step's move.
        if (phase == kStreakApproach && at.Length() < kStreakSwirlDistance) {
            phase = kStreakSwirl;
            layer.bytes[1] = 0;
        }
        if (phase == kStreakSwirl) {
            layer.angle3 = StreakWrap(layer.angle3 + 9);
            layer.turn = StreakWrap(layer.turn);
            if (++layer.bytes[1] >= kStreakSwirlSteps) phase = kStreakCircling;
            layer.radius *= 0.99f;
            StreakFade(layer, 2);
        }
        if (phase == kStreakCircling) {
            layer.angle3 = StreakWrap(layer.angle3 - 3);
            layer.turn = StreakWrap(layer.turn + 1);
            if (n > kStreakLateStep) {
                layer.radius *= 0.99f;
                StreakFade(layer, 1);
            }
        }
        const Vector3d dir = PrimTiltedSpoke(layer.angle3, layer.values[1], layer.turn, 0);
        Vector3d::Subtract(at, at, dir);
    }
    return true;
}

void DrawHomingStreaks(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != kStreakLive || layer.alpha <= 0) continue;
        const StreakColours* colours = StreakColoursOf(layer.bytes[2]);  // the scheme
        if (!colours) continue;
        const int a = layer.angle3;
        const Vector3d& at = layer.corners[0];
        // From L ahead of the streak's point to L behind it, 2 degrees to each side for the core and 8
        // for the sheath.
        const auto needle = [&](int spread, const uint8_t(&rgb)[3]) {
            const int turns[4] = {a - spread, a + spread, a + 180 - spread, a - 180 + spread};
            Vector3d c[4];
            for (int i = 0; i < 4; ++i) {
                c[i] = PrimTiltedSpoke(turns[i], layer.radius, layer.turn, layer.values[0]);
                c[i].Add(at);
            }
            p.EmitQuad(&counter, PrimRecordAlpha(layer.alpha), c[0], c[1], c[2], c[3], view, kStreakAdditive,
                       0, 0, rgb[0], rgb[1], rgb[2], 0, 1, 0, 1, 0);
        };
        needle(2, colours->core);
        needle(8, colours->sheath);
    }
}

}  // namespace

std::span<const PrimRow> HomingStreaksRows() {
    static constexpr PrimRow kRows[] = {
        {159, StepHomingStreaks, DrawHomingStreaks},
    };
    return kRows;
}
