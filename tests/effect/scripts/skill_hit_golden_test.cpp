// Three skill-hit and weather scripts run by the world for some frames and drawn on the real display
// device: the glow swirl (16) mid-spin, a volley of three ice bolts (26) in flight, and the snow
// (162) falling round the player; each compared with a golden image.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "effect/framework/effect_math.h"
#include "effect/qel_effect.h"
#include "effect_world.h"
#include "support/kept_values.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"
#include "writers/tga_writer.h"

namespace {

class GoldenScenePlayer : public CGameActor {
public:
    bool OnProcess() override { return true; }
};

// A soft square: brightest in the middle, so quads and their turns show.
std::string SoftSquare(uint32_t rgb) {
    constexpr uint16_t kSide = 16;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int edge = std::min(std::min(x, kSide - 1 - x), std::min(y, kSide - 1 - y));
            pixels.push_back(uint32_t(std::min(255, 40 + edge * 30)) << 24 | rgb);
        }
    return WriteTga(kSide, kSide, pixels, 32, false);
}

SpriteFile Flake() {
    SpriteRgbaImage image{6, 6, std::vector<uint32_t>(36, 0xFFF0F8FFu)};
    SpriteFile sprite;
    sprite.rgba.push_back(image);
    return sprite;
}

ActionFile OneMotion() {
    ActLayer layer;
    layer.sprType = 1;
    layer.width = layer.height = 6;
    layer.zoomX = layer.zoomY = 1;
    ActionFile file;
    file.actions.assign(8, {ActMotion{{}, {}, {layer}, -1, {}}});
    return file;
}

class SkillHitGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        // The display's set-up rebuilt the program state: the actors' host is ours again.
        m_world.host.Register();
        m_camera.view.MakeLookAt({0, -120, -450}, {0, -50, 0}, {0, -1, 0});
        m_kept.Keep(g_actorSeams.rand) = [] { return EffectRand(); };
        PutData("texture\\effect\\alpha_down.tga", SoftSquare(0xF0D040));
        PutData("texture\\effect\\alpha_center.tga", SoftSquare(0x60A0FF));
        PutData("texture\\effect\\ice_dart.tga", SoftSquare(0xA0E0FF));
        PutData("texture\\effect\\ring_blue.tga", SoftSquare(0x3060FF));
        PutData("sprite\\이팩트\\ef_snow.spr", WriteSprite(Flake()));
        PutData("sprite\\이팩트\\ef_snow.act", WriteAction(OneMotion()));
        m_player.m_pos = {0, 0, 0};
        m_world.host.player = &m_player;
    }
    void TearDown() override {
        m_world.host.owned.clear();
        EffectGoldenFixture::TearDown();
    }
    // The id's effect launched and run with its primitives for the frames, then every object drawn.
    std::vector<uint32_t> RunAndDraw(int32_t id, int32_t bolts, int frames) {
        SeedEffectRand(1234);
        CQelEffect* effect = m_world.Launch(id, 400);
        effect->m_scriptInt2 = bolts;
        for (int f = 0; f < frames; ++f) m_world.Pass();
        return Frame([&] {
            for (const auto& object : m_world.host.owned) object->Render(m_camera.view);
        });
    }
    GoldenScenePlayer m_player;
    testing_support::KeptValues m_kept;
    testing_support::EffectWorld m_world;
};

}  // namespace

TEST_F(SkillHitGolden, GlowSwirlIceVolleyAndSnow) {
    const struct {
        int32_t id, bolts;
        int frames;
        const char* golden;
    } shots[] = {{16, 0, 12, "glow_swirl_16"}, {26, 3, 40, "ice_volley_26"}, {162, 0, 60, "snow_162"}};
    for (const auto& shot : shots) {
        const std::vector<uint32_t> screen = RunAndDraw(shot.id, shot.bolts, shot.frames);
        EXPECT_TRUE(testing_support::MatchesGolden(
            std::string("tests/effect/scripts/golden/") + shot.golden + ".png", screen, kWidth, kHeight))
            << shot.golden;
        m_world.host.owned.clear();
    }
}
