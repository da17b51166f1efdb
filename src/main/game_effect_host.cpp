// The effects' host answered from the running game mode's view.
#include "main/game_effect_host.h"

#include "effect/framework/effect_host.h"
#include "game/game_mode.h"
#include "world/view.h"

namespace {

class GameEffectHost : public CEffectHost {
public:
    // The pointer leads into the running mode's view, so it must not be kept beyond that view's
    // life.
    const Matrix* GetViewMatrix() const override {
        const CView* view = View();
        return view ? &view->m_viewMatrix : nullptr;
    }
    float GetCameraLongitude() const override { return View() ? View()->m_longitude : 0; }
    float GetCameraLatitude() const override { return View() ? View()->m_latitude : 0; }
    bool GetViewLookAt(Vector3d& out) const override {
        if (!View()) return false;
        out = View()->m_lookAt;
        return true;
    }

private:
    // Looked up afresh on each call, so a change of mode is picked up at once.
    static const CView* View() {
        const CGameMode* game = CurrentGameMode();
        return game ? game->m_view.get() : nullptr;
    }
};

GameEffectHost g_host;

}  // namespace

// Checks only for the mode, not its view, which is why the getters handle a null view themselves.
CEffectHost* RunningEffectHost() { return CurrentGameMode() ? &g_host : nullptr; }
