// The map weather launches on the player, the stop window of the tracked loop and the light fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/weather_mgr.h"
#include "math/trig_tables.h"
#include "support/bare_actor.h"
#include "support/kept_values.h"
#include "support/recording_actor_host.h"

namespace {

constexpr int32_t kForever = 99999999;

class WeatherTest : public testing::Test {
protected:
    WeatherTest() {
        m_kept.Keep(g_clientContext.GameOptionFlags().m_isEffectOn) = 1;
        m_player->m_gid = 7;
        m_host.player = m_player.get();
        m_host.madeEffectDuration = kForever;
    }
    // The effect ids on the player, in launch order.
    std::vector<int32_t> Launched() const {
        std::vector<int32_t> ids;
        for (const AttachedEffect& entry : m_host.player->m_effectList) ids.push_back(entry.effectId);
        return ids;
    }
    // The way a map change goes: the effects and the player go, a new player of the same id comes.
    void ChangeMap() {
        m_host.effects.clear();
        m_player = std::make_unique<testing_support::BareActor>();
        m_player->m_gid = 7;
        m_host.player = m_player.get();
    }

    testing_support::KeptValues m_kept;
    testing_support::RecordingActorHost m_host;
    std::unique_ptr<testing_support::BareActor> m_player = std::make_unique<testing_support::BareActor>();
    CWeatherMgr m_weather;
};

TEST_F(WeatherTest, MapEntriesStartEveryMatchingKindWhileEffectsAreOn) {
    m_weather.AddMapWeather("frostvale.rsw", "snow");
    m_weather.AddMapWeather("meadow.rsw", "snow");
    m_weather.AddMapWeather("frostvale.rsw", "sakura");
    m_weather.AddMapWeather("frostvale.rsw", "fog");
    m_weather.AddMapWeather("Frostvale.rsw", "snow");
    m_weather.StartMapWeather("frostvale.rsw");
    EXPECT_EQ(Launched(), (std::vector<int32_t>{162, 163}));
    EXPECT_EQ(m_weather.GetLoopEffect(), m_host.effects.back().get());

    ChangeMap();
    g_clientContext.GameOptionFlags().m_isEffectOn = 0;
    m_weather.StartMapWeather("frostvale.rsw");
    EXPECT_TRUE(Launched().empty());
}

TEST_F(WeatherTest, PangsuLaunchesItsLeadThenOneHundredSixtyPetalsUntracked) {
    m_weather.AddMapWeather("dunes.rsw", "pangsu");
    m_weather.StartMapWeather("dunes.rsw");
    std::vector<int32_t> expected{301};
    expected.insert(expected.end(), 160, 297);
    EXPECT_EQ(Launched(), expected);
    EXPECT_EQ(m_weather.GetLoopEffect(), nullptr);
}

TEST_F(WeatherTest, IndexedLoopsLaunchTheirEffectAndTrackIt) {
    const std::pair<int, int32_t> cases[] = {{0, 229},   {1, 230}, {2, 233}, {3, 515}, {4, 516},
                                             {5, 592},   {6, 0},   {7, 697}, {8, 698}, {9, 945},
                                             {10, 1045}, {11, 0},  {-1, 0}};
    for (const auto& [index, effect] : cases) {
        SCOPED_TRACE(index);
        ChangeMap();
        m_weather.ClearLoop();
        m_weather.LaunchByIndex(index);
        EXPECT_EQ(Launched(), effect ? std::vector<int32_t>{effect} : std::vector<int32_t>{});
        EXPECT_EQ(m_weather.GetLoopEffect() != nullptr, effect != 0);
    }
}

TEST_F(WeatherTest, AStoppingLoopBlocksNewLaunchesUntilItHasGone) {
    m_weather.LaunchLoop();
    m_weather.LaunchSakura();  // a running loop does not block: the newest is tracked
    CQelEffect* sakura = m_weather.GetLoopEffect();
    ASSERT_NE(sakura, nullptr);
    EXPECT_EQ(sakura->m_effectId, 163);
    sakura->m_frame = 40;
    m_weather.StopLoop();
    EXPECT_EQ(sakura->m_duration, 340);
    m_weather.LaunchLoop();
    m_weather.LaunchByIndex(0);
    sakura->m_frame = 339;
    m_weather.LaunchLoop();
    EXPECT_EQ(Launched(), (std::vector<int32_t>{162, 163}));

    // The stopped loop ends and leaves the player; the next frame forgets it.
    m_host.effects.pop_back();
    ASSERT_EQ(Launched(), std::vector<int32_t>{162});
    m_weather.UpdateTint();
    m_weather.LaunchLoop();
    EXPECT_EQ(Launched(), (std::vector<int32_t>{162, 162}));
}

// The player and its effects are freed by a map change while a loop is tracked: nothing of the old
// map is touched again (the sanitizer build sees any use of freed memory).
TEST_F(WeatherTest, AMapChangeMidLoopLeavesTheFreedLoopAlone) {
    m_weather.LaunchLoop();
    ChangeMap();
    m_weather.StopLoop();
    m_weather.UpdateTint();
    EXPECT_EQ(m_weather.GetLoopEffect(), nullptr);
    m_weather.LaunchLoop();
    EXPECT_EQ(Launched(), std::vector<int32_t>{162});

    // The player gone without a new one.
    ChangeMap();
    m_host.player = nullptr;
    m_weather.StopLoop();
    m_weather.LaunchLoop();
    m_weather.UpdateTint();
    EXPECT_EQ(m_weather.GetLoopEffect(), nullptr);
}

TEST_F(WeatherTest, DarkeningFadesRedAndGreenToHalfAndBack) {
    m_weather.SetMapLight({1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f});
    m_weather.SetDarken(true);
    for (int i = 0; i < 99; ++i) m_weather.UpdateTint();
    EXPECT_GT(m_weather.m_light.x, 0.5f);
    m_weather.UpdateTint();
    EXPECT_NEAR(m_weather.m_light.x, 0.5f, 0.005f);
    EXPECT_NEAR(m_weather.m_light.y, 0.5f, 0.005f);
    // Rounding may leave it a hair above the bound for one more step; then it holds.
    for (int i = 0; i < 10; ++i) m_weather.UpdateTint();
    const float darkest = m_weather.m_light.x;
    EXPECT_GT(darkest, 0.495f - 1e-6f);
    EXPECT_LE(darkest, 0.5f);
    m_weather.UpdateTint();
    EXPECT_EQ(m_weather.m_light.x, darkest);
    EXPECT_EQ(m_weather.m_light.z, 1.0f);
    EXPECT_NEAR(m_weather.m_sceneLight.x, m_weather.m_light.x, 1e-6f);  // no ambient: the light itself

    m_weather.SetDarken(false);
    m_weather.UpdateTint();
    EXPECT_NEAR(m_weather.m_light.x, darkest + 0.005f, 1e-6f);
    for (int i = 0; i < 200; ++i) m_weather.UpdateTint();
    EXPECT_NEAR(m_weather.m_light.x, 1.0f, 0.005f);
    EXPECT_EQ(m_weather.m_light.z, 1.0f);
}

TEST_F(WeatherTest, RecoveryStopsAtTheMapsDiffuseColour) {
    m_weather.SetMapLight({0.7f, 0.6f, 0.9f}, {});
    m_weather.m_light = {0.5f, 0.5f, 0.5f};
    for (int i = 0; i < 200; ++i) m_weather.UpdateTint();
    EXPECT_NEAR(m_weather.m_light.x, 0.7f, 0.005f);
    EXPECT_NEAR(m_weather.m_light.y, 0.6f, 0.005f);
    EXPECT_NEAR(m_weather.m_light.z, 0.9f, 0.005f);
}

TEST_F(WeatherTest, SceneLightCombinesAmbientAndDiffuse) {
    const std::pair<float, float> cases[] = {{1.0f, 1.0f}, {0.5f, 0.65f}, {0.0f, 0.3f}};
    for (const auto& [diffuse, scene] : cases) {
        m_weather.SetMapLight({diffuse, diffuse, diffuse}, {0.3f, 0.3f, 0.3f});
        EXPECT_NEAR(m_weather.m_sceneLight.x, scene, 1e-6f) << diffuse;
        m_weather.UpdateTint();
        EXPECT_NEAR(m_weather.m_sceneLight.z, scene, 1e-6f) << diffuse;
    }
}

TEST_F(WeatherTest, LightComesStraightDown) {
    BuildTrigTables();  // start-up's
    const Vector3d direction = CWeatherMgr::GetLightDirection();
    EXPECT_NEAR(direction.x, 0.0f, 1e-3f);
    EXPECT_EQ(direction.y, -1000.0f);
    EXPECT_EQ(direction.z, 0.0f);
}

}  // namespace
