// The player's status icons: one screen icon per status, in columns down the right edge of the
// screen, built when the effect starts and again on each refresh that message 44 asks for.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "actor/qel_effect_msgs.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "context/status_icons.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "render/scene_renderer.h"

namespace {

constexpr int32_t kIconPrim = 0, kIconPassCount = 4;
constexpr int32_t kIconWrapFrame = 99999998, kIconLife = 99999999;
// Shown under another status's id, so the two never both show.
constexpr int32_t kIconAliasedStatus = 42, kIconAliasStatus = 12;
constexpr size_t kIconRememberedMax = 99;
constexpr int32_t kIconRowStep = 35, kIconColumnStep = 45, kIconTop = 150, kIconRightInset = 32;
constexpr int32_t kIconBottomMargin = 50;
constexpr uint32_t kIconFixedOnScreen = 0x4;
// The icon mode of the screen primitive: it keeps running while effects are switched off.
constexpr uint8_t kIconStateMode = 98;

struct StatusIconColumn {
    int32_t width = 0, height = 0;          // of the screen, the height less its bottom margin
    int32_t down = 0, count = 0, left = 0;  // b, c and d of the layout
    std::vector<int32_t> shown;
};

void LaunchStatusIcon(CQelEffect& effect, StatusIconColumn& column, int32_t id, const std::string& icon) {
    if (column.count * kIconRowStep + kIconTop < column.height) {
        column.down += kIconRowStep;
    } else {
        column.left -= kIconColumnStep;
        column.down = kIconRowStep;
        column.count = 0;
    }
    CEffectPrim* prim = effect.LaunchPrim(kIconPrim, 0, 0, 0);
    effect.m_lastPrim = prim;
    prim->m_flags = kIconFixedOnScreen;
    prim->m_curMotion = 0;
    prim->m_duration = kIconLife;
    prim->m_width = prim->m_height = 16.0f;
    prim->m_ownerOffset.x = float(column.width + column.left - kIconRightInset);
    prim->m_ownerOffset.y = float(column.down + kIconTop);
    prim->m_layers[0].state = kIconStateMode;
    prim->m_layers[0].turn = int16_t(id);
    CQelEffect::SetPrimTextures(prim, {icon.c_str(), "effect\\white02.bmp"});
    if (column.shown.size() < kIconRememberedMax) {
        column.shown.push_back(id);
        ++column.count;
    }
}

void BuildStatusIcons(CQelEffect& effect) {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return;
    StatusIconColumn column;
    column.width = renderer->GetWidth();
    column.height = renderer->GetHeight() - kIconBottomMargin;
    // Copied: the icon lookups run scripts, which could change the list under a live iterator.
    const std::vector<ActiveStatus> statuses = g_clientContext.PlayerStatus().m_activeStatuses;
    for (int32_t pass = 0; pass < kIconPassCount; ++pass) {
        for (const ActiveStatus& status : statuses) {
            const char* file = g_clientContext.StatusIcons().GetEfstImgFileName(uint32_t(status.id), pass);
            if (!file) continue;
            const std::string icon = file;
            const int32_t id = status.id == kIconAliasedStatus ? kIconAliasStatus : status.id;
            if (std::find(column.shown.begin(), column.shown.end(), id) != column.shown.end()) continue;
            LaunchStatusIcon(effect, column, id, icon);
        }
    }
}

bool ProcessStatusIcons(CQelEffect& fx, const EffectRow&) {
    if (fx.m_frame == kIconWrapFrame) fx.m_frame = 0;
    if (fx.m_scriptInt2 != 0) {
        fx.m_scriptInt2 = 0;
        fx.m_frame = 0;
        fx.SendMsg(&fx, MsgNo(QelEffectMsg::kPrimEnded), 100, 0, 0, 0);
    }
    if (fx.m_frame == 0) BuildStatusIcons(fx);
    return true;
}

}  // namespace

EffectRows StatusIconColumnRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 164, .script = ProcessStatusIcons, .duration = 999999999},
    };
    return kRows;
}
