// A game mode on a small written map, with its test clock and its recorded mode messages.
#include "support/game_stage.h"

#include <gtest/gtest.h>

#include "app/mode_host.h"
#include "app/mouse_input.h"
#include "core/file.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "world/frame_markers.h"
#include "world/world.h"
#include "writers/flat_map_writer.h"

namespace testing_support {

// Recorded before it is handled, so messages sent while handling this one stand after it in
// m_sent.
intptr_t StageGame::SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) {
    m_sent.emplace_back(message, arg1);
    return CGameMode::SendMsg(message, arg1, arg2, arg3, arg4);
}

// A null position is recorded as a default Vector3d, so the record alone does not tell the two
// apart.
void StageGame::SpawnDummyEffectLauncher(const Vector3d* position, int effectId, int lifetime, int) {
    m_launchers.push_back({effectId, position ? *position : Vector3d{}, lifetime});
}

bool StageGame::CreateManagedEffect(uint32_t ownerId, int32_t effectType, const Vector3d& position,
                                    int32_t count) {
    m_managed.push_back({effectType, position, 0});
    // While m_makeManagedEffects is off this answers true without making anything, so the caller
    // goes on as if the effect existed.
    return !m_makeManagedEffects || CGameMode::CreateManagedEffect(ownerId, effectType, position, count);
}

// The folder must be current before the game enters the map, since Enter passes a bare file name.
// EXPECT is used because gtest's ASSERT macros do not work in constructors.
GameStage::GameStage(int32_t width, int32_t height) : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(m_dir.path());
    EXPECT_TRUE(WriteFlatMap(m_dir.path(), "stage", width, height));
    SetTimerClock(&StageClock::Now);
    g_modeHost.m_curMode = &game;
    g_modeHost.m_curModeNumber = 1;
}

// The game leaves its map while it is still the current mode and its folder still exists. The
// clock, tick count, archives and working folder are shared by the whole process, so each is reset
// for the next test.
GameStage::~GameStage() {
    game.OnExit();
    g_modeHost.m_curMode = nullptr;
    g_modeHost.m_curModeNumber = 0;
    SetTimerClock(nullptr);
    g_frameMarkers.tickCount = 0;
    g_archiveSet.RemoveAll();
    std::filesystem::current_path(m_previous);
}

void GameStage::Enter(uint32_t now) {
    // Set before OnInit, so times taken while entering already count from now.
    StageClock::now = now;
    game.OnInit(kMapName);
    ASSERT_TRUE(game.m_world->IsLoaded());
}

C3dAttr& GameStage::Grid() { return *game.m_world->m_attr; }

// The id is the first two bytes, low byte first: 34 12 is looked up as 0x1234. A failed ASSERT
// returns from this function only, and the calling test runs on.
void HandlePacket(CGameMode& mode, std::span<const uint8_t> packet) {
    ASSERT_GE(packet.size(), 2u);
    const PacketTreatment treatment =
        GamePacketTable().Find(static_cast<uint16_t>(packet[0] | packet[1] << 8));
    ASSERT_NE(treatment, nullptr);
    HandlerContext context = MakeHandlerContext(mode);
    treatment(context, packet);
}

// The length comes from the view, so zero bytes inside are kept; a bare string literal, though,
// ends at its first zero byte and needs an explicit size.
void HandlePacket(CGameMode& mode, std::string_view packet) {
    HandlePacket(mode, std::span(reinterpret_cast<const uint8_t*>(packet.data()), packet.size()));
}

}  // namespace testing_support
