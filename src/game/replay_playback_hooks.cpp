// The game mode's side of a playback: holding and resuming its clock, and following its speed.
#include "actor/game_actor.h"
#include "game/game_mode.h"
#include "replay/replay_mgr.h"
#include "world/world.h"

// The first play starts the clock; the time between a hold and the next play moves the clock's
// start on.
void CGameMode::SetReplayPaused(int resume) {
    CReplayMgr& replay = *GetReplayMgr();
    const uint32_t now = m_clock();
    if (resume == 1 && m_replayPauseStart != 0) {
        if (replay.m_mode != CReplayMgr::kPlaybackRunning)
            replay.m_startTime += static_cast<int32_t>(now - m_replayPauseStart);
    } else if (replay.m_mode == CReplayMgr::kPlaybackRunning) {
        m_replayPauseStart = now;
    }
    if (m_replayPauseStart == 0) replay.StartClock();
}

void CGameMode::ApplyReplaySpeed() {
    const float factor = GetReplayMgr()->GetMotionSpeedFactor();
    if (CGameActor* player = GetPlayer()) player->ScaleMotionSpeed(factor);
    if (!m_world) return;
    for (CGameActor* actor : m_world->m_actors) actor->ScaleMotionSpeed(factor);
}
