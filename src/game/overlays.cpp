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
#include "context/player_status.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

// Draws the mode's overlays and advances their state, which is shared through one OverlayState.
// DrawOverlays chooses what runs: the notice and the score draw textured quads and sprites, while
// the distortion rewrites the locked back buffer directly. The fades and the distortion move one
// step per call, so their speed follows the frame rate, although the notice starts and ends by the
// local clock.
CStaticObject<OverlayState> g_overlayStateObject;
// The reference is bound at compile time to the object's storage, so its binding does not depend
// on the order of static initialisation.
constinit OverlayState& g_overlayState = g_overlayStateObject.Object();

namespace {

enum GradePhase : uint8_t { kIdle = 0, kFadingIn = 1, kFadingOut = 2 };
constexpr int32_t kGradeAlphaMax = 220;
constexpr int16_t kMinStep = 2, kMaxStep = 16;
constexpr float kOverlayRhw = 0.0999f;
constexpr uint32_t kTeamColor = 0xCDFFFFFF, kDigitColor = 0xFFFFFFFF;

int RandomShift() { return std::rand() % 8; }

}  // namespace

// The fade-in starts only if a call falls within second 0 of the hour. Alpha moves by 1 per call,
// so reaching 220 takes 220 calls, and a slower frame rate begins the fade-out from whatever was
// reached by second 10.
bool StepGameGradeNotice(int minute, int second) {
    if (minute == 0 && second == 0 && g_overlayState.gameGradePhase == kIdle) {
        g_overlayState.gameGradePhase = kFadingIn;
        g_overlayState.gameGradeAlpha = 0;
    }
    if (minute == 0 && second >= 10 && g_overlayState.gameGradePhase == kFadingIn)
        g_overlayState.gameGradePhase = kFadingOut;
    if (g_overlayState.gameGradePhase == kFadingIn) {
        if (g_overlayState.gameGradeAlpha < kGradeAlphaMax) ++g_overlayState.gameGradeAlpha;
    } else if (g_overlayState.gameGradePhase == kFadingOut) {
        if (g_overlayState.gameGradeAlpha > 0) --g_overlayState.gameGradeAlpha;
        // Idle is reached only after second 10, so the start condition at second 0 cannot fire
        // twice in the same hour.
        if (g_overlayState.gameGradeAlpha == 0) g_overlayState.gameGradePhase = kIdle;
    } else {
        return false;
    }
    return true;
}

// Works upwards from the bottom row: a row whose index divides by k is saved, and the rows above
// it are overwritten from that copy until the next such index. With k 4 and height 10, rows 9 and
// 8 are saved, rows 7, 6 and 5 take row 8, and row 4 is saved next.
void DistortRows(uint8_t* pixels, int pitch, int height, int (*nextShift)()) {
    // A step outside 2..16 (set from outside) would make the band length 0 or negative.
    const int16_t step = std::clamp(g_overlayState.distortionStep, kMinStep, kMaxStep);
    // Bands widen and then narrow again: steps 2 to 10 give their own size, while 12, 14 and 16
    // give 8, 6 and 4.
    const int k = step <= 10 ? step : 20 - step;
    std::vector<uint8_t> row(size_t(std::max(pitch, 0)));
    for (int r = height - 1; r >= 0; --r) {
        uint8_t* line = pixels + size_t(r) * pitch;
        if (r == height - 1 || r % k == 0) {
            std::memcpy(row.data(), line, row.size());
        } else if (g_overlayState.distortionMode == 0) {
            std::memcpy(line, row.data(), row.size());
        } else {
            // The shift is in bytes, 0 to 112 for shifts of 0 to 7. Capping it at the pitch keeps
            // the copy length from going below 0; the bytes left of the shift keep the row's own
            // pixels.
            const int shift = std::min(16 * nextShift(), pitch);
            std::memcpy(line + shift, row.data(), size_t(pitch - shift));
        }
    }
    g_overlayState.distortionStep = int16_t(step + 2);
    // A cycle is eight calls, steps 2 to 16 by twos. The step after 16 would be 18, so it returns
    // to 2 and uses up one cycle; DrawOverlays stops calling when none are left.
    if (g_overlayState.distortionStep > kMaxStep) {
        g_overlayState.distortionCycles = std::max(g_overlayState.distortionCycles - 1, 0);
        g_overlayState.distortionStep = kMinStep;
    }
}

void DrawBattleScoreDigits(int width, const CActRes* act, const CSprRes* spr) {
    // Hundreds are not shown.
    const int32_t(&scores)[2] = g_clientContext.PlayerStatus().m_battleScores;
    // One two-digit score moves the ones column for both teams, so the digits stay aligned. Scores
    // 7 and 12 put the 7 and the 2 at width - 175 and the 1 at width - 207.
    const bool wide = scores[0] > 9 || scores[1] > 9;
    const int onesX = width - (wide ? 175 : 207);
    for (const auto& [score, y] : {std::pair{scores[0], 50}, std::pair{scores[1], 108}}) {
        DrawActSprite(onesX, y, act, spr, score % 10, 0, 1.0f, 0, kDigitColor);
        if (score > 9) DrawActSprite(onesX - 32, y, act, spr, score / 10 % 10, 0, 1.0f, 0, kDigitColor);
    }
}

void DrawGameGradeNotice(CSceneRenderer& renderer) {
    const int width = renderer.GetWidth();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // This call is also what advances the fade, so it has to run on each frame, even when nothing
    // is drawn.
    if (!StepGameGradeNotice(local.tm_min, local.tm_sec)) return;
    // The alpha goes in the top byte over white, which leaves the picture's own colours unchanged;
    // 220 gives 0xDCFFFFFF.
    DrawTexturedQuad({width - 343, 45, width - 140, 160}, 0, kOverlayRhw,
                     uint32_t(g_overlayState.gameGradeAlpha) << 24 | 0xFFFFFF,
                     g_textureCache.GetTexture("유저인터페이스\\T_GameGrade.tga"), 0, 0, 1, 1);
}

void DrawBattleScore(const CSceneRenderer& renderer) {
    // A negative score hides the display.
    const int32_t(&scores)[2] = g_clientContext.PlayerStatus().m_battleScores;
    if (scores[0] < 0 || scores[1] < 0) return;
    const int width = renderer.GetWidth();
    DrawTexturedQuad({width - 280, 26, width - 232, 74}, 0, kOverlayRhw, kTeamColor,
                     g_textureCache.GetTexture("effect\\사자(A).bmp"), 0, 0, 1, 1);
    DrawTexturedQuad({width - 280, 84, width - 232, 132}, 0, kOverlayRhw, kTeamColor,
                     g_textureCache.GetTexture("effect\\독수리(B).bmp"), 0, 0, 1, 1);
    CResourceCache& cache = CResourceCache::GetInstance();
    DrawBattleScoreDigits(width, dynamic_cast<const CActRes*>(cache.Get("이팩트\\RankFont.act")),
                          dynamic_cast<const CSprRes*>(cache.Get("이팩트\\RankFont.spr")));
}

void DrawOverlays(CSceneRenderer& renderer) {
    if (g_serviceSettings.serviceType == 0) DrawGameGradeNotice(renderer);
    if (g_clientContext.IdClasses().GetWorldFlagB() == 1) DrawBattleScore(renderer);
    // The lock is the last condition, so the buffer is locked only when the distortion will run,
    // and each successful lock meets the Unlock below.
    if (g_clientContext.GameOptionFlags().m_isEffectOn && g_overlayState.distortionCycles > 0 &&
        g_overlayState.distortionMode != 2 && renderer.LockBackBuffer()) {
        DistortRows(static_cast<uint8_t*>(renderer.BackBufferPixels()), renderer.BackBufferPitch(),
                    g_displayDevice.Height(), RandomShift);
        g_displayDevice.RenderTarget()->Unlock(nullptr);
    }
}
