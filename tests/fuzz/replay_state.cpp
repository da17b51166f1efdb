// Fuzz target: the game mode's replay state chunks and recorded window events as playback reads
// them, over a world with a quiet actor; the first byte picks the reader.
#include <memory>
#include <span>

#include "actor/game_actor.h"
#include "app/mode_host.h"
#include "fuzz_support.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/replay_state_steps.h"
#include "replay/replay_mgr.h"
#include "ui/window_mgr.h"
#include "world/world.h"

namespace replay_state_fuzz {

// Stands in for a live actor in the world: its processing step just reports true and messages sent
// to it are dropped, so readers that reach it set off no further actor behaviour.
class QuietActor : public CGameActor {
public:
    bool OnProcess() override { return true; }
    void SendMsg(CGameObject*, int32_t, intptr_t, intptr_t, intptr_t, intptr_t) override {}
};

}  // namespace replay_state_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    if (size < 1) return 0;
    auto mode = std::make_unique<CGameMode>();
    mode->m_world = std::make_unique<CWorld>();
    mode->m_world->m_gameMode = mode.get();
    auto* actor = new replay_state_fuzz::QuietActor;
    actor->m_gid = 7001;
    // Both lists get the same pointer, and this function never deletes it itself.
    mode->m_world->m_ownedObjects.push_back(actor);
    mode->m_world->m_actors.push_back(actor);
    g_modeHost.m_curMode = mode.get();
    GetReplayMgr()->SetMode(CReplayMgr::kPlaybackRunning);
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    // The remainder picks the reader and the rest of the input is its data: a first byte of 9
    // gives 2, the skill units, while 6 or 13 goes to the packet handler.
    switch (data[0] % 7) {
        case 0: ReadReplayActors(*mode, bytes); break;
        case 1: ReadReplayItems(*mode, bytes); break;
        case 2: ReadReplaySkillUnits(*mode, bytes); break;
        case 3: ReadReplayStateIcons(*mode, bytes); break;
        case 4: ReadReplayEmblems(*mode, bytes); break;
        case 5: ReadReplayModeFlags(*mode, bytes); break;
        default: {
            HandlerContext context = MakeHandlerContext(*mode);
            GamePacketTable().Find(0x8ae)(context, bytes);
            break;
        }
    }
    // The replay manager outlives this input, so its playback mode is put back.
    GetReplayMgr()->SetMode(CReplayMgr::kIdle);
    // The mode is destroyed on return, so the global pointer must be cleared first or it would
    // dangle into the next input.
    g_modeHost.m_curMode = nullptr;
    g_windowMgr.RemoveAllWindows();
    return 0;
}
