// The game mode's side of a playback: holding and resuming its clock, and following its speed.
#include "actor/game_actor.h"
#include "game/game_mode.h"
#include "game/mode_server_link.h"
#include "game/replay_hook_steps.h"
#include "replay/replay_mgr.h"
#include "world/world.h"

// The first play starts the clock; the time between a hold and the next play moves the clock's
// start on.
void SetReplayPaused(CGameMode& mode, int resume) {
    CReplayMgr& replay = *GetReplayMgr();
    const uint32_t now = mode.m_clock();
    if (resume == 1 && mode.Link().m_replayPauseStart != 0) {
        if (replay.m_mode != CReplayMgr::kPlaybackRunning)
            replay.m_startTime += static_cast<int32_t>(now - mode.Link().m_replayPauseStart);
    } else if (replay.m_mode == CReplayMgr::kPlaybackRunning) {
        mode.Link().m_replayPauseStart = now;
    }
    if (mode.Link().m_replayPauseStart == 0) replay.StartClock();
}

void ApplyReplaySpeed(CGameMode& mode) {
    const float factor = GetReplayMgr()->GetMotionSpeedFactor();
    if (CGameActor* player = mode.GetPlayer()) player->ScaleMotionSpeed(factor);
    if (!mode.m_world) return;
    for (CGameActor* actor : mode.m_world->m_actors) actor->ScaleMotionSpeed(factor);
}
