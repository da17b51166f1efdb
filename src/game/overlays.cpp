// The game mode's overlays: the game-grade notice, the battleground score and the screen distortion.
#include "game/overlays.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "app/client_info.h"
#include "app/mode_screen.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

CStaticObject<OverlayState> g_overlayStateObject;
constinit uint8_t& g_gameGradePhase = g_overlayStateObject.Object().gameGradePhase;
constinit int32_t& g_gameGradeAlpha = g_overlayStateObject.Object().gameGradeAlpha;
constinit int32_t& g_distortionCycles = g_overlayStateObject.Object().distortionCycles;
constinit uint8_t& g_distortionMode = g_overlayStateObject.Object().distortionMode;
constinit int16_t& g_distortionStep = g_overlayStateObject.Object().distortionStep;
constinit int32_t& g_battleScoreA = g_overlayStateObject.Object().battleScoreA;
constinit int32_t& g_battleScoreB = g_overlayStateObject.Object().battleScoreB;

namespace {

enum GradePhase : uint8_t { kIdle = 0, kFadingIn = 1, kFadingOut = 2 };
constexpr int32_t kGradeAlphaMax = 220;
constexpr int16_t kMinStep = 2, kMaxStep = 16;
constexpr float kOverlayRhw = 0.0999f;
constexpr uint32_t kTeamColor = 0xCDFFFFFF, kDigitColor = 0xFFFFFFFF;

int RandomShift() { return std::rand() % 8; }

}  // namespace

bool StepGameGradeNotice(int minute, int second) {
    if (minute == 0 && second == 0 && g_gameGradePhase == kIdle) {
        g_gameGradePhase = kFadingIn;
        g_gameGradeAlpha = 0;
    }
    if (minute == 0 && second >= 10 && g_gameGradePhase == kFadingIn) g_gameGradePhase = kFadingOut;
    if (g_gameGradePhase == kFadingIn) {
        if (g_gameGradeAlpha < kGradeAlphaMax) ++g_gameGradeAlpha;
    } else if (g_gameGradePhase == kFadingOut) {
        if (g_gameGradeAlpha > 0) --g_gameGradeAlpha;
        if (g_gameGradeAlpha == 0) g_gameGradePhase = kIdle;
    } else {
        return false;
    }
    return true;
}

void DistortRows(uint8_t* pixels, int pitch, int height, int (*nextShift)()) {
    // A step outside 2..16 (set from outside) would make the band length 0 or negative.
    const int16_t step = std::clamp(g_distortionStep, kMinStep, kMaxStep);
    const int k = step <= 10 ? step : 20 - step;
    std::vector<uint8_t> row(size_t(std::max(pitch, 0)));
    for (int r = height - 1; r >= 0; --r) {
        uint8_t* line = pixels + size_t(r) * pitch;
        if (r == height - 1 || r % k == 0) {
            std::memcpy(row.data(), line, row.size());
        } else if (g_distortionMode == 0) {
            std::memcpy(line, row.data(), row.size());
        } else {
            const int shift = std::min(16 * nextShift(), pitch);
            std::memcpy(line + shift, row.data(), size_t(pitch - shift));
        }
    }
    g_distortionStep = int16_t(step + 2);
    if (g_distortionStep > kMaxStep) {
        g_distortionCycles = std::max(g_distortionCycles - 1, 0);
        g_distortionStep = kMinStep;
    }
}

void DrawBattleScoreDigits(int width, const CActRes* act, const CSprRes* spr) {
    // Hundreds are not shown.
    const bool wide = g_battleScoreA > 9 || g_battleScoreB > 9;
    const int onesX = width - (wide ? 175 : 207);
    for (const auto& [score, y] : {std::pair{g_battleScoreA, 50}, std::pair{g_battleScoreB, 108}}) {
        DrawActSprite(onesX, y, act, spr, score % 10, 0, 1.0f, 0, kDigitColor);
        if (score > 9) DrawActSprite(onesX - 32, y, act, spr, score / 10 % 10, 0, 1.0f, 0, kDigitColor);
    }
}

void CSceneRenderer::DrawGameGradeNotice() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    if (!StepGameGradeNotice(local.tm_min, local.tm_sec)) return;
    DrawTexturedQuad({m_width - 343, 45, m_width - 140, 160}, 0, kOverlayRhw,
                     uint32_t(g_gameGradeAlpha) << 24 | 0xFFFFFF,
                     g_textureCache.GetTexture("유저인터페이스\\T_GameGrade.tga"), 0, 0, 1, 1);
}

void CSceneRenderer::DrawBattleScore() {
    if (g_battleScoreA < 0 || g_battleScoreB < 0) return;
    DrawTexturedQuad({m_width - 280, 26, m_width - 232, 74}, 0, kOverlayRhw, kTeamColor,
                     g_textureCache.GetTexture("effect\\사자(A).bmp"), 0, 0, 1, 1);
    DrawTexturedQuad({m_width - 280, 84, m_width - 232, 132}, 0, kOverlayRhw, kTeamColor,
                     g_textureCache.GetTexture("effect\\독수리(B).bmp"), 0, 0, 1, 1);
    CResourceCache& cache = CResourceCache::GetInstance();
    DrawBattleScoreDigits(m_width, dynamic_cast<const CActRes*>(cache.Get("이팩트\\RankFont.act")),
                          dynamic_cast<const CSprRes*>(cache.Get("이팩트\\RankFont.spr")));
}

void CSceneRenderer::DrawOverlays() {
    if (g_serviceType == 0) DrawGameGradeNotice();
    if (g_clientContext.IdClasses().GetWorldFlagB() == 1) DrawBattleScore();
    if (g_clientContext.GameOptionFlags().m_isEffectOn && g_distortionCycles > 0 && g_distortionMode != 2 &&
        LockBackBuffer()) {
        DistortRows(static_cast<uint8_t*>(m_backBufferPixels), m_backBufferPitch, g_displayDevice.Height(),
                    RandomShift);
        g_displayDevice.RenderTarget()->Unlock(nullptr);
    }
}
