// Loading a map written by our writers into the game mode's world: the failure boxes, near and far
// models, progress, bounds, water, the placed effects and sounds, the player and the way back to
// the login mode.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "actor/map_makers.h"
#include "actor/player.h"
#include "app/mode_host.h"
#include "app/mouse_input.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "effect/classes/smoke_effect.h"
#include "effect/framework/effect_mgr.h"
#include "game/game_mode.h"
#include "game/mode_walk_and_camera.h"
#include "math/trig_tables.h"
#include "res/altitude_res.h"
#include "res/resource_cache.h"
#include "res/sound_mode.h"
#include "res/world_res.h"
#include "support/game_folder.h"
#include "support/kept_values.h"
#include "support/test_env.h"
#include "world/frame_markers.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/view.h"
#include "world/world.h"
#include "world/world_fixtures.h"
#include "writers/altitude_writer.h"
#include "writers/bmp_writer.h"
#include "writers/ground_writer.h"
#include "writers/world_writer.h"

namespace {

// The texts of the load's failures, in the order of the steps.
const std::string kLoadFailures[] = {
    "world에 NULL값이 들어왔습니다", "attr 파일이 rsw 내에 지정되어 있지 않습니다",
    "attr 파일 읽기에 실패",         "gnd 파일이 rsw 내에 지정되어 있지 않습니다",
    "ground에 NULL이 들어왔습니다.", "맵이 옛 버젼입니다",
};

// The game mode with its loading frames recorded instead of drawn.
class RecordingGame : public CGameMode {
public:
    void ShowLoadProgress(int32_t percent) override { m_progress.push_back(percent); }
    std::vector<int32_t> m_progress;
};

// A 600 x 600 map (60 x 60 ground cubes, 120 x 120 altitude cells) and a box model; the player starts
// at cell (60, 60), whose centre is (2.5, 2.5).
class WorldLoad : public testing_support::GameFolderTest {
protected:
    WorldLoad() {
        m_kept.Keep(g_soundOn, g_modeHost.m_curMode, g_modeHost.m_nextModeNumber,
                    g_startupState.firstLoginState);
        g_clientContext.PlayerStatus().SetStartPosition(60, 60, 0);
        m_map.groundFile = "load.gnd";
        m_map.attrFile = "load.gat";
        m_map.quadTree = BuildQuadTreeValues(-300, 300, -300, 300);
        PutData("load.gnd", WriteGround(FlatGround(60, 60, "load_ground.bmp")));
        PutData("load.gat", WriteAltitude(FlatAltitude(120, 120)));
        PutData("model/load_box.rsm", WriteModel(BoxModelFile()));
        PutData("texture/load_ground.bmp", WriteBmp24(2, 2, {0x808080, 0x808080, 0x808080, 0x808080}));
        PutData("texture/box.bmp", WriteBmp24(2, 2, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    }
    ~WorldLoad() override {
        m_game.OnExit();
        CResourceCache::GetInstance().UnloadUnused("gnd");
    }

    WorldModel& Place(float x, float z, float speed = 1.0f) {
        WorldModel model;
        model.name = "box";
        model.fileName = "load_box.rsm";
        model.nodeName = "box";
        model.position[0] = x;
        model.position[2] = z;
        model.animSpeed = speed;
        return std::get<WorldModel>(m_map.objects.emplace_back(model));
    }

    void Load() {
        PutData("load.rsw", WriteWorld(m_map));
        g_modeHost.m_curMode = &m_game;
        m_game.OnInit("load.rsw");
    }

    CWorld& World() { return *m_game.m_world; }

    // The demo's field entered at its middle, without a box.
    void EnterDemoField() {
        ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
        g_clientContext.PlayerStatus().SetStartPosition(80, 80, 0);
        g_modeHost.m_curMode = &m_game;
        m_game.OnInit("demo_field.rsw");
        ASSERT_TRUE(World().IsLoaded());
        EXPECT_TRUE(LoadBoxes().empty());
    }

    // The boxes of the load's failures; the resource and texture layers show boxes of their own
    // (a missing file, no display in tests).
    std::vector<platform::MessageBoxRequest> LoadBoxes() const {
        std::vector<platform::MessageBoxRequest> boxes;
        for (const auto& box : m_boxes.boxes)
            if (std::find(std::begin(kLoadFailures), std::end(kLoadFailures), box.text) !=
                std::end(kLoadFailures))
                boxes.push_back(box);
        return boxes;
    }

    // Lets the loading thread finish and hands its instances over.
    void FinishLoading() {
        if (World().m_loadThread.joinable()) World().m_loadThread.join();
        World().ProcessObjects();
    }

    WorldMap m_map;
    RecordingGame m_game;
    testing_support::BoxRecorder m_boxes;
    testing_support::KeptValues m_kept;  // last, so the values go back first
};

}  // namespace

TEST_F(WorldLoad, EachFailureShowsItsTextAndSendsThePlayerBackToTheLoginMode) {
    struct Case {
        const char* attrFile;
        const char* groundFile;
        const char* worldName;  // the name the game mode is given
        const std::string& text;
    };
    const Case cases[] = {
        {"load.gat", "load.gnd", "none.rsw", kLoadFailures[0]},
        {"", "load.gnd", "load.rsw", kLoadFailures[1]},
        {"none.gat", "load.gnd", "load.rsw", kLoadFailures[2]},
        {"load.gat", "", "load.rsw", kLoadFailures[3]},
        {"load.gat", "none.gnd", "load.rsw", kLoadFailures[4]},
    };
    Place(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        m_map.attrFile = c.attrFile;
        m_map.groundFile = c.groundFile;
        PutData("load.rsw", WriteWorld(m_map));
        g_modeHost.m_curMode = &m_game;
        g_modeHost.m_nextModeNumber = 1;
        g_startupState.firstLoginState = 0;
        m_game.m_loopCond = 1;
        m_boxes.boxes.clear();
        m_game.OnInit(c.worldName);

        const auto boxes = LoadBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, "Error");
        EXPECT_FALSE(World().IsLoaded());
        EXPECT_EQ(World().m_ground, nullptr);
        EXPECT_EQ(World().m_player, nullptr);
        EXPECT_TRUE(m_game.m_progress.empty());
        // The mode leaves for the login screens, and its world's steps meanwhile touch nothing missing.
        EXPECT_EQ(m_game.m_loopCond, 0);
        EXPECT_EQ(g_modeHost.m_nextModeNumber, 0);
        EXPECT_STREQ(g_modeHost.m_nextMapName, "login.rsw");
        EXPECT_EQ(g_startupState.firstLoginState, 3);
        World().ProcessObjects();
        Vector3d point{1, 0, 1};
        EXPECT_EQ(World().GetHeightAt(point), 0.0f);
        m_game.OnExit();
    }
}

TEST_F(WorldLoad, ModelsWithin200OfTheStartAreMadeAtOnceAndTheRestOnTheLoadingThread) {
    Place(2.5f, 2.5f, 0);    // at the start; a speed of 0 reads as 1
    Place(202.5f, 2.5f, 3);  // exactly 200 away, speed 3
    Place(2.5f, 202.52f);    // a little farther: deferred
    m_map.bounds[0] = 1, m_map.bounds[1] = 2, m_map.bounds[2] = 3, m_map.bounds[3] = 4;
    Load();

    ASSERT_TRUE(World().IsLoaded());
    EXPECT_TRUE(LoadBoxes().empty());
    EXPECT_EQ(m_game.m_progress, (std::vector<int32_t>{33, 66, 100}));
    EXPECT_EQ(std::vector<int32_t>(m_game.Walk().m_mapBounds, m_game.Walk().m_mapBounds + 4),
              (std::vector<int32_t>{3, 4, 1, 2}));
    EXPECT_EQ(World().m_insertIndex, 2);
    ASSERT_EQ(World().m_instances.size(), 3u);
    EXPECT_EQ(World().m_instances[0]->m_speed, 1.0f / 3);
    EXPECT_EQ(World().m_instances[1]->m_speed, 1.0f);
    EXPECT_EQ(World().m_ground->m_attributes, World().m_attr);
    EXPECT_EQ(World().m_attr->m_cellSize, 5);

    FinishLoading();
    EXPECT_EQ(World().m_insertIndex, 3);
    const auto& leaf = World().m_rootNode.FindLeaf(2.5f, 202.52f);
    EXPECT_NE(std::find(leaf.begin(), leaf.end(), World().m_instances[2].get()), leaf.end());

    // The player stands at the start, after the map's makers and before the mode's ground marker.
    ASSERT_NE(World().m_player, nullptr);
    ASSERT_GE(World().m_ownedObjects.size(), 2u);
    EXPECT_EQ(World().m_ownedObjects.end()[-2], World().m_player);
    EXPECT_EQ(World().m_player->m_pos.x, 2.5f);
    EXPECT_EQ(World().m_player->m_pos.z, 2.5f);
}

TEST_F(WorldLoad, AMapWithoutPlacementsSendsNoProgressAndTheThreadFindsNothing) {
    Load();
    ASSERT_TRUE(World().IsLoaded());
    EXPECT_TRUE(m_game.m_progress.empty());
    FinishLoading();
    EXPECT_EQ(World().m_insertIndex, 0);
    EXPECT_EQ(World().m_pending.load(), 0);
}

TEST_F(WorldLoad, ProgressStepsOnlyWhenThePercentageChanges) {
    for (int i = 0; i < 250; ++i) Place(2.5f, 2.5f);
    Load();
    ASSERT_EQ(m_game.m_progress.size(), 101u);
    for (int32_t p = 0; p <= 100; ++p) EXPECT_EQ(m_game.m_progress[p], p);
}

TEST_F(WorldLoad, OddPlacementsAndAFarStartOnlyDeferOrSkipModels) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    Place(nan, 0);                      // a NaN distance is not far: made at once
    Place(inf, 0);                      // far
    Place(0, 0).fileName = "none.rsm";  // skipped
    Place(0, 0).nodeName = "none";      // the model's first node stands in
    Load();
    ASSERT_TRUE(World().IsLoaded());
    EXPECT_EQ(World().m_insertIndex, 2);
    FinishLoading();
    EXPECT_EQ(World().m_insertIndex, 3);
    m_game.OnExit();

    // The server may name a start cell far off the map: every model is then left to the thread.
    m_map.objects.clear();
    Place(0, 0);
    Place(100, 100);
    for (int32_t cell : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        g_clientContext.PlayerStatus().SetStartPosition(cell, cell, 0);
        Load();
        ASSERT_TRUE(World().IsLoaded());
        EXPECT_EQ(World().m_insertIndex, 0);
        FinishLoading();
        EXPECT_EQ(World().m_insertIndex, 2);
        m_game.OnExit();
    }
}

TEST_F(WorldLoad, WaterValuesAreHeldToTheIntRangeBeforeTruncation) {
    struct Case {
        float pitch, speed;
        int32_t storedPitch, storedSpeed;
    };
    const Case cases[] = {
        {50.9f, 362.7f, 50, 2},
        {1e20f, -1e20f, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min() % 360},
        {std::numeric_limits<float>::quiet_NaN(), 1e20f, 0, std::numeric_limits<int32_t>::max() % 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        m_map.waterLevel = 1.5f;
        m_map.waterType = 4;
        m_map.waterTextureCycle = 7;
        m_map.waveHeight = 2.5f;
        m_map.wavePitch = c.pitch;
        m_map.waveSpeed = c.speed;
        Load();
        const C3dGround15& ground = *World().m_ground;
        EXPECT_EQ(ground.m_waterLevel, 1.5f);
        EXPECT_EQ(ground.m_waterType, 4);
        EXPECT_EQ(ground.m_animFrames, 7);
        EXPECT_EQ(ground.m_wavePitch, c.storedPitch);
        EXPECT_EQ(ground.m_waveSpeed, c.storedSpeed);
        EXPECT_EQ(ground.m_waveHeight, 2.5f);
        m_game.OnExit();
    }
}

TEST_F(WorldLoad, PlacedEffectsAndSoundsBecomeMakersWithTheirRecords) {
    WorldEffect effect;
    effect.effectId = 47;
    m_map.objects.emplace_back(effect);
    WorldSound sound;
    sound.waveName = "water.wav";
    m_map.objects.emplace_back(sound);
    for (uint32_t soundMode : {1u, 0u}) {
        SCOPED_TRACE(soundMode);
        g_soundOn = soundMode;
        Load();
        const auto& owned = World().m_ownedObjects;
        ASSERT_EQ(owned.size(), soundMode ? 4u : 3u);  // with the player and the mode's ground marker
        const auto* effectMaker = dynamic_cast<const CEffectMaker*>(owned[0]);
        ASSERT_NE(effectMaker, nullptr);
        EXPECT_EQ(effectMaker->m_effectId, 47);
        if (soundMode) {
            const auto* soundMaker = dynamic_cast<const CSoundMaker*>(owned[1]);
            ASSERT_NE(soundMaker, nullptr);
            EXPECT_EQ(soundMaker->m_soundName, "water.wav");
        }
        EXPECT_EQ(owned.end()[-2], World().m_player);
        m_game.OnExit();
    }
}

// Leaving right after entering waits for the thread; nothing it made is left behind.
TEST_F(WorldLoad, AThousandFarModelsLoadedAndClearedAtOnce) {
    for (int i = 0; i < 1000; ++i)
        Place(-290.0f + static_cast<float>(i % 40), 290.0f - static_cast<float>(i / 40));
    Load();
    ASSERT_TRUE(World().IsLoaded());
    EXPECT_EQ(World().m_insertIndex, 0);
    World().Clear();
    EXPECT_TRUE(World().m_deferred.empty());
    EXPECT_EQ(World().m_pending.load(), 0);
    EXPECT_TRUE(World().m_instances.empty());
    EXPECT_FALSE(World().IsLoaded());
}

TEST_F(WorldLoad, TheDemoFieldMakesItsNearPillarsAtOnceAndTheFarOnesAfter) {
    ASSERT_NO_FATAL_FAILURE(EnterDemoField());
    EXPECT_EQ(World().m_insertIndex, 12);
    EXPECT_EQ(m_game.m_progress.back(), 100);
    FinishLoading();
    EXPECT_EQ(World().m_insertIndex, 64);
}

// The field's glimmer is an emitter of the world's; its chimney smoke, a kind the manager knows, runs
// in the manager.
TEST_F(WorldLoad, TheDemoFieldsGlimmerRunsAsAnEmitterAndItsSmokeInTheManager) {
    ASSERT_NO_FATAL_FAILURE(EnterDemoField());
    std::vector<const CEffectMaker*> emitters;
    for (const CGameObject* object : World().m_ownedObjects)
        if (const auto* emitter = dynamic_cast<const CEffectMaker*>(object)) emitters.push_back(emitter);
    ASSERT_EQ(emitters.size(), 1u);
    EXPECT_EQ(emitters[0]->m_effectId, 47);
    EXPECT_EQ(emitters[0]->m_interval, 80);
    EXPECT_TRUE(CEffectMgr::GetInstance()->HasEffect(0, CSmokeEffect::kSmokeKind));
}

namespace {

uint32_t g_worldLoadClockMs = 0;
uint32_t WorldLoadClock() { return g_worldLoadClockMs; }

// The frame timer on the test's clock while it lives.
struct WorldLoadTimer {
    WorldLoadTimer() {
        SetTimerClock(&WorldLoadClock);
        m_kept.Keep(g_frameMarkers.tickCount);
    }
    ~WorldLoadTimer() { SetTimerClock(nullptr); }
    testing_support::KeptValues m_kept;
};

}  // namespace

TEST_F(WorldLoad, EveryElapsedLogicTickStepsTheWaterAndTheCamera) {
    const WorldLoadTimer timer;
    BuildTrigTables();  // start-up's
    g_worldLoadClockMs = 5000;
    Load();
    ASSERT_TRUE(World().IsLoaded());
    ASSERT_NE(m_game.m_view, nullptr);
    EXPECT_EQ(m_game.m_view->m_latitude, -45.0f);  // the saved outdoor latitude
    // The camera starts on the player at (2.5, 0, 2.5) and eases toward a farther distance.
    EXPECT_EQ(m_game.m_view->m_lookAt.x, 2.5f);
    m_game.m_view->m_targetDistance = 400;
    const uint32_t period = g_frameTimerObject.Object().framePeriod;
    struct Step {
        uint32_t elapsedMs;
        int32_t ticks, waterCounter;
    };
    const Step steps[] = {{3 * period, 3, 3}, {period - 1, 0, 3}, {1, 1, 4}};
    for (const Step& step : steps) {
        g_worldLoadClockMs += step.elapsedMs;
        m_game.OnUpdate();
        EXPECT_EQ(g_frameMarkers.tickCount, step.ticks) << step.elapsedMs;
        EXPECT_EQ(World().m_ground->m_waterCounter, step.waterCounter) << step.elapsedMs;
    }
    EXPECT_GT(m_game.m_view->m_distance, 300.0f);
    EXPECT_LT(m_game.m_view->m_distance, 400.0f);
}
