// Plain and sprite particles queued on a renderer without a device: what reaches the lists.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effect/framework/particle.h"
#include "effect/framework/sprite_particle.h"
#include "effect_fixture.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "support/game_folder.h"
#include "writers/action_writer.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"

using effect_testing::FixedCameraHost;

namespace {

// Used both as the render flags of the particles and as the list Queued reads; the two must match,
// or the list would look empty.
constexpr uint32_t kAdditive = 5;

class ParticleDraw : public testing::Test {
protected:
    // The cache is shared by the tests. For SpriteSteps this runs after its sprite particle is
    // destroyed, as a base is destroyed after the members of the derived class.
    ~ParticleDraw() override { CResourceCache::GetInstance().UnloadAll(); }
    std::vector<const RenderPrim*> Queued() const { return m_renderer.Queued(kAdditive); }

    // Declared before m_renderer, which is bound to a part of it.
    effect_testing::LocalRenderer m_local;
    CSceneRenderer& m_renderer = m_local.renderer;
    FixedCameraHost m_camera;
    CParticle m_particle{0, 0, 0, int32_t(kAdditive)};
};

}  // namespace

TEST_F(ParticleDraw, AQuadWithEveryCornerAtTheOriginIsNotQueued) {
    // Corners that are all zero count as not set. One coordinate that differs is enough to have
    // the quad queued, even if it covers no area.
    for (TLVertex& corner : m_particle.m_corners) corner.x = corner.y = corner.z = 0;
    m_particle.Render(false, 0, 1, 0, 1, 0, true);
    EXPECT_TRUE(Queued().empty());
    m_particle.m_corners[2].y = 0.5f;
    m_particle.Render(false, 0, 1, 0, 1, 0, true);
    EXPECT_EQ(Queued().size(), 1u);
}

TEST_F(ParticleDraw, ColourUvBlendAndDepthReachTheQuad) {
    m_particle.m_alpha = 128;
    m_particle.SetColor(10, 20, 30);
    // A channel of -1 is left as it was, so the colour ends as 10, 21, 30, or 0A 15 1E in hex.
    // With the alpha of 128, which is 80, that makes the diffuse value checked below.
    m_particle.SetColor(-1, 21, -1);
    m_particle.m_destBlend = 6;
    m_particle.Render(false, 0.25f, 0.75f, 0.1f, 0.9f, 3, false);
    ASSERT_EQ(Queued().size(), 1u);
    const RenderPrim& prim = *Queued()[0];
    // The first two numbers given to Render are the v range and the next two the u range. Corners
    // run left to right, upper pair first.
    const float uv[4][2] = {{0.1f, 0.25f}, {0.9f, 0.25f}, {0.1f, 0.75f}, {0.9f, 0.75f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(prim.quad[i].diffuse, 0x800A151Eu) << i;
        EXPECT_EQ(prim.quad[i].u, uv[i][0]) << i;
        EXPECT_EQ(prim.quad[i].v, uv[i][1]) << i;
        // The last argument decides the depth: false writes 0, and true, tried below, keeps a real
        // one.
        EXPECT_EQ(prim.quad[i].z, 0) << i;
    }
    EXPECT_EQ(prim.srcBlend, 5u);
    EXPECT_EQ(prim.destBlend, 6u);
    // The lists keep what was queued, so without this the index 0 would still be the first quad.
    m_renderer.ClearLists();
    m_particle.Render(false, 0, 1, 0, 1, 0, true);
    EXPECT_GT(Queued()[0]->quad[0].z, 0);
}

TEST_F(ParticleDraw, TheQuadTurnsWithTheCameraUnlessItsOwnMatrixIsAll) {
    // Clears the lists and draws once, so the quad read is the new one. The width is the x
    // distance between the first two corners, the upper edge.
    auto width = [&](bool ownMatrixOnly) {
        m_renderer.ClearLists();
        m_particle.Render(ownMatrixOnly, 0, 1, 0, 1, 0, true);
        const RenderPrim& prim = *Queued().at(0);
        return prim.quad[1].x - prim.quad[0].x;
    };
    const float facing = width(false);
    EXPECT_GT(facing, 0);
    // A quarter turn of the camera shows the quad edge on; its own matrix alone ignores the camera
    // and the position.
    m_camera.longitude = 90;
    // Less than a fiftieth of the facing width counts as edge on; exact zero is not to be expected
    // from float matrices.
    EXPECT_LT(std::abs(width(false)), facing / 50);
    m_particle.m_pos = {5, 0, 0};
    EXPECT_NEAR(width(true), facing, facing / 10);
    // The sum of the two x values is twice their middle, so the quad is centred at 320 although
    // the particle stands at x 5.
    EXPECT_NEAR(Queued()[0]->quad[0].x + Queued()[0]->quad[1].x, 2 * 320, 1);
}

namespace {

// A sprite of one image and an action of three motions whose one layer names image 0, or an image
// the sprite does not have.
class SpriteSteps : public ParticleDraw, protected testing_support::GameFolder {
protected:
    // Both files must be in the folder before SetSprite and SetAction ask for them. Every motion
    // gets the same imageIndex, and 0 is the only one the sprite can serve.
    void Write(int32_t imageIndex) {
        SpriteFile sprite;
        sprite.palette = SamplePalette();
        sprite.indexed.push_back({2, 2, {1, 1, 1, 1}});
        PutData("sprite\\spark.spr", WriteSprite(sprite));
        ActionFile action;
        action.actions.resize(1);
        for (int i = 0; i < 3; ++i) {
            ActMotion motion;
            motion.layers.push_back({.sprIndex = imageIndex, .width = 2, .height = 2});
            action.actions[0].push_back(motion);
        }
        PutData("sprite\\spark.act", WriteAction(action));
        m_sprite.SetSprite("sprite\\spark.spr");
        m_sprite.SetAction("sprite\\spark.act");
    }
    CSpriteParticle m_sprite{0, 0, 0, int32_t(kAdditive)};
};

}  // namespace

TEST_F(SpriteSteps, FramesStepByTheIntervalAndWrap) {
    // Image 5 does not exist, which shows that the steps go on even when there is nothing to draw.
    Write(5);
    ASSERT_NE(m_sprite.m_sprite, nullptr);
    ASSERT_NE(m_sprite.m_action, nullptr);
    struct Case {
        float interval;
        std::vector<int> frames;  // after each draw, the age rising by one between them
    };
    // A draw steps when the age is a multiple of the interval, age 0 included. With 3 that is at
    // ages 0, 3 and 6, giving 1, 2 and then 0 again after the third motion. 2.9 is cut to 2 and
    // steps at 0, 2 and 4; 0 steps on every draw.
    const Case cases[] = {{0, {1, 2, 0, 1, 2}}, {3, {1, 1, 1, 2, 2, 2, 0}}, {2.9f, {1, 1, 2, 2, 0}}};
    for (const Case& c : cases) {
        m_sprite.m_frameIndex = 0;
        m_sprite.m_age = 0;
        m_sprite.m_frameInterval = c.interval;
        std::vector<int> frames;
        for (size_t i = 0; i < c.frames.size(); ++i, ++m_sprite.m_age) {
            m_sprite.Render();
            frames.push_back(m_sprite.m_frameIndex);
        }
        EXPECT_EQ(frames, c.frames) << c.interval;
    }
    // Its layer names an image the sprite lacks: nothing is queued.
    EXPECT_TRUE(Queued().empty());
}

TEST_F(SpriteSteps, AResetLetsGoOfTheResources) {
    Write(0);
    // This raw pointer can still be read after the reset, because the cache keeps the sprite at a
    // use count of 0 until it is unloaded.
    CSprRes* sprite = m_sprite.m_sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetUseCount(), 1);
    // Setting the same sprite again must not count it twice, or one reset would not bring the
    // count back to 0.
    m_sprite.SetSprite("sprite\\spark.spr");
    EXPECT_EQ(sprite->GetUseCount(), 1);
    m_sprite.Reset();
    EXPECT_EQ(sprite->GetUseCount(), 0);
    EXPECT_EQ(m_sprite.m_sprite, nullptr);
    EXPECT_EQ(m_sprite.m_action, nullptr);
}
