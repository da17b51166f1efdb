// Sprite-animation kinds drawn on the real display device and compared with golden images: a plain
// sprite in its own colours, a large grey additive one and a green, shrunk, half-transparent one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "actor/actor_seams.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect_world.h"
#include "support/kept_values.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

namespace {

constexpr uint16_t kBlockSize = 16;

// A block with a darker left edge and top row, so turns and mirrors would show.
SpriteFile Block() {
    SpriteRgbaImage image{kBlockSize, kBlockSize, {}};
    for (int y = 0; y < kBlockSize; ++y)
        for (int x = 0; x < kBlockSize; ++x)
            image.pixels.push_back(x < 3 || y < 2 ? 0xFF804020u : 0xFFF0D060u);
    SpriteFile sprite;
    sprite.rgba.push_back(image);
    return sprite;
}

// Eight actions of one motion each, the block zoomed 3 times.
ActionFile Zoomed() {
    ActLayer layer;
    layer.sprType = 1;
    layer.width = layer.height = kBlockSize;
    layer.zoomX = layer.zoomY = 3;
    ActionFile file;
    file.actions.assign(8, {ActMotion{{}, {}, {layer}, -1, {}}});
    return file;
}

class SpriteAnimGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        // Every random draw answers 7: kind 61 takes alpha 77, size 0.68 and action 7.
        m_kept.Keep(g_actorSeams.rand) = [] { return 7; };
    }
    void TearDown() override {
        m_world.host.owned.clear();
        EffectGoldenFixture::TearDown();
    }
    testing_support::KeptValues m_kept;
    testing_support::EffectWorld m_world;
};

}  // namespace

TEST_F(SpriteAnimGolden, ThreeKinds) {
    const struct {
        int8_t kind;
        const char* sprite;
        const char* golden;
    } shots[] = {{0, "이팩트\\토벤가", "sprite_anim_plain"},
                 {64, "몬스터\\wafter", "sprite_anim_large_grey"},
                 {61, "몬스터\\Hoary_willow", "sprite_anim_tinted_small"}};
    for (const auto& shot : shots) {
        PutData(std::string("sprite\\") + shot.sprite + ".spr", WriteSprite(Block()));
        PutData(std::string("sprite\\") + shot.sprite + ".act", WriteAction(Zoomed()));
        CQelEffect* effect = m_world.Launch(1060, 100);
        effect->LaunchSpriteAnim(shot.kind);
        CEffectPrim* prim = effect->m_lastPrim;
        ASSERT_NE(prim, nullptr);
        ASSERT_TRUE(prim->OnProcess());
        const std::vector<uint32_t> screen = Frame([&] { prim->Render(m_camera.view); });
        EXPECT_TRUE(testing_support::MatchesGolden(
            std::string("tests/effect/scripts/golden/") + shot.golden + ".png", screen, kWidth, kHeight))
            << shot.golden;
        m_world.host.DeleteOwnedObject(effect);
    }
}
