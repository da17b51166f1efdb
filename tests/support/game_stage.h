// A game mode on a small map our writers make: its throttles and the frame timer read one test
// clock, its loading frames are skipped and the mode messages it sends itself are recorded.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game_mode.h"
#include "math/vector3d.h"
#include "support/log_capture.h"
#include "support/test_env.h"

class C3dAttr;

namespace testing_support {

// The stage's clock in milliseconds; tests move it.
struct StageClock {
    static inline uint32_t now = 0;
    static uint32_t Now() { return now; }
};

class StageGame : public CGameMode {
public:
    StageGame() { m_clock = &StageClock::Now; }
    void ShowLoadProgress(int32_t) override {}
    // Recorded, then handled as the game mode does.
    intptr_t SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) override;

    // Recorded; nothing is placed or made.
    void SpawnDummyEffectLauncher(const Vector3d* position, int effectId, int lifetime, int extra) override;
    // Recorded; made by the effect manager as the game mode makes it only while m_makeManagedEffects.
    bool CreateManagedEffect(uint32_t ownerId, int32_t effectType, const Vector3d& position,
                             int32_t count) override;
    bool m_makeManagedEffects = false;

    // Each mode message with its first argument, in order.
    std::vector<std::pair<int, intptr_t>> m_sent;
    struct PlacedEffect {
        int32_t effectId;
        Vector3d position;
        int32_t lifetime;
    };
    std::vector<PlacedEffect> m_launchers, m_managed;
};

// The packet handed to the game mode's row of its id, as the dispatch hands it; an id without a row
// fails the test.
void HandlePacket(CGameMode& mode, std::span<const uint8_t> packet);
void HandlePacket(CGameMode& mode, std::string_view packet);

// A width x height grid of free cells under a flat ground, written into a folder the process works
// in while the stage lives. The game mode is the current mode and enters the map with Enter.
class GameStage {
public:
    static constexpr const char* kMapName = "stage.rsw";

    explicit GameStage(int32_t width = 40, int32_t height = 30);
    ~GameStage();
    GameStage(const GameStage&) = delete;
    GameStage& operator=(const GameStage&) = delete;

    // OnInit on the stage's map, the clock at now.
    void Enter(uint32_t now = 10000);
    // The map's altitude grid, once entered; its cell types may be changed.
    C3dAttr& Grid();

    StageGame game;

private:
    TempDir m_dir;
    std::filesystem::path m_previous;
    // The player's sprite and the windows' pictures are in no stage folder.
    MissingFileBoxes m_missingFiles;
};

}  // namespace testing_support
