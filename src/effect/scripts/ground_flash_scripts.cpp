// The ground flash: a plane that widens fast, then slowly after its trigger frame, white or coloured
// by kind, with a sound for some kinds.
#include <cstdint>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "effect/scripts/ground_flash_scripts.h"

namespace {

// Launches one flash primitive on frame 0 and gives it two growth stages, the second taking its
// numbers from the m_next fields. The kind is the only input: it picks the sound, the timing and
// the colour. Table scripts pass their row's variant as the kind, while other scripts call
// LaunchGroundFlash directly, and both may do so on each frame because the launcher tests the
// frame itself.
constexpr int32_t kGroundFlashPrim = 15, kGroundFlashLife = 57;
constexpr float kGroundFlashGrowth = 1.5f, kGroundFlashLateGrowth = 0.1f;

// Ties a colour to a kind; a kind with no entry keeps the colour LaunchPrim left on the primitive.
struct GroundFlashColour {
    uint8_t kind;
    int32_t red, green, blue;
};
constexpr GroundFlashColour kGroundFlashColours[] = {
    {4, 255, 140, 140}, {5, 210, 250, 210}, {6, 10, 10, 10}, {7, 250, 210, 140}, {8, 140, 255, 140},
};

// Returns null for a kind without a sound, and the caller then plays nothing.
const char* GroundFlashWave(uint8_t kind) {
    switch (kind) {
        case 0: return "effect\\fowler_detecting.wav";
        case 2: return "effect\\orisan_hallowmark.wav";
        case 4: return "effect\\tem_great rood.wav";
        case 5: return "effect\\DISSECT.wav";
        default: return nullptr;
    }
}

}  // namespace

void LaunchGroundFlash(CQelEffect& fx, uint8_t kind) {
    if (fx.m_frame != 0) return;
    if (const char* wave = GroundFlashWave(kind)) fx.PlayOwnerWave(wave);
    CEffectPrim* flash = fx.LaunchPrim(kGroundFlashPrim, 0, 0, 0);
    fx.m_lastPrim = flash;
    flash->m_duration = kGroundFlashLife;
    flash->m_widthSpeed = flash->m_heightSpeed = kGroundFlashGrowth;
    // Derived from the speed set just above: 1.5 / 14 is about 0.107 per frame.
    flash->m_widthAccel = flash->m_widthSpeed / 14;
    flash->m_heightAccel = flash->m_heightSpeed / 14;
    flash->m_velocity.y = -0.5f;
    flash->m_angleZ = 90.0f;
    // The dark and the short flashes turn slow and fade sooner.
    const bool early = kind == 3 || kind == 6;
    // Kinds 3 and 6 change growth at frame 10 and fade from 30; the others do so at 17 and 40.
    // Both fades start within the 57-frame life.
    flash->m_changeFrame = early ? 10 : 17;
    flash->m_fadeOutFrame = early ? 30 : 40;
    for (const GroundFlashColour& colour : kGroundFlashColours) {
        // The kinds in the table are distinct, so at most one entry applies.
        if (colour.kind != kind) continue;
        flash->m_red = colour.red;
        flash->m_green = colour.green;
        flash->m_blue = colour.blue;
    }
    flash->m_nextWidthSpeed = flash->m_nextHeightSpeed = kGroundFlashLateGrowth;
    // The late stage grows far more gently: 0.1 / 30 is about 0.0033 per frame.
    flash->m_nextWidthAccel = flash->m_nextWidthSpeed / 30;
    flash->m_nextHeightAccel = flash->m_nextHeightSpeed / 30;
    flash->m_ownerOffset.y = -5;
    CQelEffect::SetPrimTextures(flash, {"effect\\fashasha.tga"});
}

namespace {

bool ProcessGroundFlash(CQelEffect& fx, const EffectRow& row) {
    LaunchGroundFlash(fx, uint8_t(row.params.variant));
    return true;
}

}  // namespace

// Kinds 5, 7 and 8 have no row here; they are reached by scripts that call LaunchGroundFlash
// themselves.
EffectRows GroundFlashScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 119, .script = ProcessGroundFlash, .duration = 250},
        {.id = 725, .script = ProcessGroundFlash, .duration = 250, .params = {.variant = 2}},
        {.id = 778, .script = ProcessGroundFlash, .duration = 250, .params = {.variant = 3}},
        {.id = 780, .script = ProcessGroundFlash, .duration = 250, .params = {.variant = 4}},
    };
    return kRows;
}
