// When the game mode draws a frame: after input, a packet or a state change, while something on the
// scene moves (effects, actors, water, fading models and windows), and when a timed picture falls due.
// The logic runs at every wake-up either way; only the drawing waits for a change.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "actor/game_actor.h"
#include "actor/render_object.h"
#include "effect/framework/effect_mgr.h"
#include "effect/weather_mgr.h"
#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "game/screen_counters.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "render/scene_renderer.h"
#include "replay/replay_mgr.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/window_mgr.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/view.h"
#include "world/world.h"

namespace {

constexpr uint32_t kGameCaretPhaseMs = 500, kGameTimerStepMs = 1000;

// FNV-1a over the bytes of plain values: two equal keys mean an equal picture.
class SceneKeyFold {
public:
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) m_key = (m_key ^ b) * 1099511628211ull;
    }
    uint64_t Key() const { return m_key; }

private:
    uint64_t m_key = 14695981039346656037ull;
};

// What an object's sprite looks like and where it stands; an actor's attached sprites with it.
void AddObjectPicture(SceneKeyFold& fold, const CGameObject* object) {
    const auto* r = dynamic_cast<const CRenderObject*>(object);
    if (!r) return;
    fold.Add(r->m_pos);
    for (int32_t v : {r->m_curAction, r->m_curMotion, r->m_state}) fold.Add(v);
    for (float v : {r->m_angle, r->m_scale}) fold.Add(v);
    for (uint32_t v : {r->m_color, r->m_overrideColor}) fold.Add(v);
    for (uint8_t v : {r->m_useOverrideColor, r->m_isVisible, r->m_showBody, r->m_fadeStep}) fold.Add(v);
    fold.Add(r->m_sprRes);
    fold.Add(r->m_actRes);
    if (const auto* actor = dynamic_cast<const CGameActor*>(r))
        for (const CGameObject* child : actor->m_children) AddObjectPicture(fold, child);
}

// The focused edit shows a blinking caret.
bool ShowsCaret() {
    const auto* edit = dynamic_cast<const UIEditCtrl*>(g_windowMgr.GetFocusEdit());
    return edit && edit->m_show && edit->MayShowCaret();
}

}  // namespace

uint64_t CGameMode::SceneKey() const {
    SceneKeyFold fold;
    if (m_view) fold.Add(m_view->m_viewMatrix);
    if (m_world) {
        for (const CGameObject* object : m_world->m_ownedObjects) AddObjectPicture(fold, object);
        if (const C3dGround15* ground = m_world->m_ground.get()) {
            // The water's settings decide whether it shows; its animation counts while it does.
            for (float v : {ground->m_waterLevel, ground->m_waveHeight}) fold.Add(v);
            if (ground->IsWaterShown()) {
                fold.Add(ground->m_waterTexture);
                if (ground->m_waveHeight != 0) fold.Add(ground->m_wavePhase);
            }
        }
        // The models the loading thread has handed over since.
        fold.Add(m_world->m_insertIndex);
    }
    fold.Add(g_weatherMgr.m_sceneLight);
    return fold.Key();
}

bool CGameMode::IsSceneAnimating() const {
    if (GetReplayMgr()->IsPlayingBack() || IsFadeInRunning() || g_windowMgr.WantsFrame()) return true;
    if (const CEffectMgr* effects = CEffectMgr::GetInstance(); effects && effects->HasShownEffects())
        return true;
    if (!m_world) return false;
    if (RankCountersShown(*this)) return true;
    const auto placed = m_world->m_instances.begin() + std::max(m_world->m_insertIndex, 0);
    return std::any_of(m_world->m_instances.begin(), placed,
                       [](const auto& instance) { return instance && instance->IsChanging(); });
}

CFramePacing::FrameKind CGameMode::TakeFrame(uint64_t messagesBefore, uint64_t packetsBefore) {
    const uint32_t now = platform::NowMs();
    if (platform::MessagesRemoved() != messagesBefore || m_nextState != -1 || g_windowMgr.m_modalWnd ||
        IsSceneAnimating())
        m_pacing.MarkChanged(now);
    const uint64_t key = SceneKey();
    if (key != m_drawnSceneKey || m_packetsHandled != packetsBefore) m_pacing.DueAt(now);
    if (ShowsCaret()) m_pacing.DueAt((now / kGameCaretPhaseMs + 1) * kGameCaretPhaseMs);
    MarkCursorFrameDue();
    if (g_gameFrameStateObject.Object().timerShown)
        m_pacing.DueAt((now / kGameTimerStepMs + 1) * kGameTimerStepMs);
    const CFramePacing::FrameKind frame = m_pacing.TakeFrame(now);
    if (frame != CFramePacing::kNoFrame) m_drawnSceneKey = key;
    if (CSceneRenderer* renderer = g_sceneRendererState.renderer)
        renderer->KeepUnderTopmost(!m_pacing.NextFrameWhole(now));
    return frame;
}
