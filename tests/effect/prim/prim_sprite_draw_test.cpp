// Sprite primitives drawn on the real display device: clips placed, mirrored, coloured, turned and
// culled per element; the glowing rims and echoes; the drifting halos and repeated echoes; and
// sprites whose resources or clips are missing. Golden images of a row, a trail and the copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/framework/effect_values.h"
#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "render/render_records.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "support/effect_stage.h"
#include "support/game_folder.h"
#include "support/golden_image.h"
#include "support/scene_display_test.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

namespace {

constexpr uint32_t kClipColoursFlag = 0x200;
constexpr uint8_t kClipR = 255, kClipG = 128, kClipB = 0, kClipA = 200;
constexpr int32_t kClipAngle = 30;

// A framed block as image 0 (palette) and a plain true-colour square as image 0 of the other table.
SpriteFile SpinnerSprite() {
    SpriteFile sprite;
    sprite.palette = SamplePalette();
    SetPaletteEntry(sprite.palette, 1, 240, 200, 60);
    SetPaletteEntry(sprite.palette, 2, 120, 40, 20);
    SpriteIndexedImage block{10, 14, {}};
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 10; ++x) block.pixels.push_back(x < 2 || y == 0 || y == 13 ? 2 : 1);
    sprite.indexed.push_back(block);
    sprite.rgba.push_back(SpriteRgbaImage{8, 8, std::vector<uint32_t>(64, 0xFF60C0F0u)});
    return sprite;
}

ActLayer SpinnerClip(int32_t x, int32_t y, int32_t type, int32_t index) {
    ActLayer layer;
    layer.x = x;
    layer.y = y;
    layer.sprType = type;
    layer.sprIndex = index;
    layer.width = type == 0 ? 10 : 8;
    layer.height = type == 0 ? 14 : 8;
    return layer;
}

// Action 0: a mirrored block and a true-colour clip with its own colour and angle, in two motions.
// Action 1: a clip whose image index is past the sprite's, then a motion without clips.
ActionFile SpinnerAction() {
    ActLayer mirrored = SpinnerClip(-6, 0, 0, 0);
    mirrored.mirror = 1;
    ActLayer own = SpinnerClip(8, -4, 1, 0);
    own.r = kClipR, own.g = kClipG, own.b = kClipB, own.a = kClipA;
    own.angle = kClipAngle;
    ActMotion both;
    both.layers = {mirrored, own};
    ActMotion past;
    past.layers = {SpinnerClip(0, 0, 0, 9), SpinnerClip(0, 0, 1, 9)};
    ActionFile file;
    file.actions = {{both, both}, {past, ActMotion{}}};
    return file;
}

class SpriteDrawing : public SceneDisplayTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        m_host.Register();
        PutData("sprite\\effect\\spinner.spr", WriteSprite(SpinnerSprite()));
        PutData("sprite\\effect\\spinner.act", WriteAction(SpinnerAction()));
        m_renderer = g_sceneRendererState.renderer;
        m_renderer->ClearFrame(true);
        // Sprite pixels three screen pixels wide; world units per screen pixel at the view's depth.
        m_zoom = 3 / m_renderer->ScaleToScreen(1 / kDepth);
        m_unitsPerPixel = kDepth / m_renderer->XScale();
    }
    void TearDown() override {
        m_host.owned.clear();  // they hold their resources
        SceneDisplayTest::TearDown();
    }

    // A sprite primitive of the id with the spinner's resources, elements at the screen offsets.
    CEffectPrim* Launch(int32_t id, const std::vector<float>& screenXs, uint32_t argb = 0xFFFFFFFF) {
        CEffectPrim* prim = m_stage.Launch(id);
        prim->SetSprite("effect\\spinner.spr");
        prim->SetAct("effect\\spinner.act");
        prim->m_elementCount = int32_t(screenXs.size());
        for (size_t i = 0; i < screenXs.size(); ++i) {
            prim->m_elements[i].pos = {screenXs[i] * m_unitsPerPixel, 0, 0};
            prim->m_elements[i].scale = m_zoom;
            prim->m_elements[i].argb = argb;
        }
        return prim;
    }
    std::vector<const RenderPrim*> Queued(uint32_t flags) const { return m_renderer->Queued(flags); }
    testing::AssertionResult MatchesGolden(const char* name) {
        EXPECT_TRUE(m_renderer->DrawFrame());
        return testing_support::MatchesGolden(std::string("tests/effect/prim/golden/") + name, ReadScreen(),
                                              kWidth, kHeight);
    }

    static constexpr float kDepth = 300;
    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, kDepth}};
    CSceneRenderer* m_renderer = nullptr;
    float m_zoom = 1, m_unitsPerPixel = 1;
};

uint8_t SpriteRed(uint32_t argb) { return uint8_t(argb >> 16); }
uint32_t SpriteAlpha(uint32_t argb) { return argb >> 24; }

}  // namespace

TEST_F(SpriteDrawing, ElementRowMirrorsColoursTurnsAndCulls) {
    CEffectPrim* prim = Launch(5, {-70, 0, 70, 4000}, 0x80FF00FF);
    prim->m_renderFlags = int32_t(kSpriteNormal);
    prim->m_flags = kClipColoursFlag;
    prim->m_angleZ = 15;
    prim->Render(m_view);
    const auto drawn = Queued(kSpriteNormal);
    ASSERT_EQ(drawn.size(), 6u) << "two clips for each element on the screen, none for the far one";
    for (size_t k = 0; k < drawn.size(); k += 2) {
        const TLVertex* block = drawn[k]->quad;
        EXPECT_GT(block[0].x, block[1].x) << "mirrored: the left edge takes the right x";
        EXPECT_EQ(block[0].diffuse, 0xFFFFFFFFu) << "the block's own colour";
        EXPECT_EQ(drawn[k + 1]->quad[0].diffuse, uint32_t{kClipA} << 24 | 0xFF8000u);
    }
    // The turned clip: its top edge leans by the clip's angle plus the primitive's roll.
    const TLVertex* turned = drawn[1]->quad;
    const float lean = (turned[1].y - turned[0].y) / (turned[1].x - turned[0].x);
    EXPECT_NEAR(lean, SinDeg(kClipAngle + 15) / CosDeg(kClipAngle + 15), 1e-3f);
    EXPECT_TRUE(MatchesGolden("sprite_row.png"));

    // Unturned, the block's rows give the depths of its edges about the point's own row.
    m_renderer->ClearLists();
    prim->m_flags = 0;
    prim->m_angleZ = 0;
    prim->Render(m_view);
    const auto plain = Queued(kSpriteNormal);
    ASSERT_EQ(plain.size(), 6u);
    for (const RenderPrim* queued : plain) EXPECT_EQ(queued->quad[0].diffuse, 0x80FF00FFu);
    float x = 0, centreY = 0, rhw = 0;
    m_renderer->ProjectVertex(prim->m_elements[0].pos, m_view, x, centreY, rhw);
    const TLVertex* block = plain[0]->quad;
    const float top = block[0].y - 0.5f, bottom = block[2].y - 0.5f;
    EXPECT_NEAR(block[0].rhw, 1 / (kDepth + g_spriteDepthSlope * (top - centreY)) + 0.0001f, 1e-6f);
    EXPECT_NEAR(block[2].rhw, 1 / (kDepth + g_spriteDepthSlope * (bottom - centreY)) + 0.0001f, 1e-6f);
}

TEST_F(SpriteDrawing, TrailOfFiveElements) {
    CEffectPrim* prim = Launch(5, {-90});
    prim->m_renderFlags = int32_t(kSpriteNormal);
    prim->m_elementCount = 5;
    prim->m_flags = 0x1 | 0x400;
    prim->m_offset = {-90 * m_unitsPerPixel, 0, 0};
    prim->m_velocity = {9 * m_unitsPerPixel, -3 * m_unitsPerPixel, 0};
    prim->m_scale = m_zoom;
    prim->m_loop = 1;
    m_stage.effect.m_pos = {};
    prim->CopyParamsToElements();
    m_stage.Run(5);
    m_stage.Draw(m_view);
    EXPECT_EQ(Queued(kSpriteNormal).size(), 10u);
    EXPECT_TRUE(MatchesGolden("sprite_trail.png"));
}

TEST_F(SpriteDrawing, GlowingCopiesAndTheirRims) {
    m_stage.effect.m_colourOverride[0] = 0;
    CEffectPrim* glow = Launch(153, {-80});
    glow->m_alpha = 180;
    glow->m_layers[0].state = 1;
    CEffectPrim* echoes = Launch(152, {40});
    echoes->m_alpha = 120;
    PrimLayer& layer = echoes->m_layers[0];
    layer.state = 1;
    layer.flag() = 2;
    // Apart, so that no copies at one depth overlap: the renderer orders those by address.
    layer.corners[2] = {-45, -30, 0};
    layer.corners[0] = {0, 25, 0};
    layer.corners[3] = {45, -20, 0};
    m_stage.Draw(m_view);

    // 153: the sprite alpha-blended, then its additive rim one pixel wider; no red under the override.
    // 152: three copies (the second at half alpha) each with a green rim two pixels wider.
    const auto sprites = Queued(kSpriteNormal), additive = Queued(kSpriteAdditive);
    ASSERT_EQ(sprites.size(), 2u + 6u);
    ASSERT_EQ(additive.size(), 2u + 6u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(SpriteRed(sprites[k]->quad[0].diffuse), 0);
        EXPECT_EQ(SpriteRed(additive[k]->quad[0].diffuse), 0);
        EXPECT_EQ(SpriteAlpha(sprites[k]->quad[0].diffuse), 180u);
    }
    EXPECT_NEAR(additive[0]->quad[0].y, sprites[0]->quad[0].y - 1, 1e-3f) << "the unturned block's rim";
    const uint32_t copyAlphas[] = {120, 60, 120, 120, 60, 120};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(SpriteAlpha(sprites[2 + k]->quad[0].diffuse), copyAlphas[k]) << k;
        EXPECT_EQ(additive[2 + k]->quad[0].diffuse, 120u << 24 | 0x0AFF0Au) << k;
    }
    EXPECT_NEAR(sprites[3]->quad[0].y - sprites[2]->quad[0].y, 55, 1e-3f) << "moved by the offsets";
    EXPECT_TRUE(MatchesGolden("sprite_glow.png"));

    m_renderer->ClearLists();
    glow->m_layers[0].scheme() = 1;
    echoes->m_alpha = 0;
    m_stage.Draw(m_view);
    EXPECT_EQ(Queued(kSpriteNormal).size(), 0u) << "an additive sprite; no echoes at alpha 0";
    EXPECT_EQ(Queued(kSpriteAdditive).size(), 4u);
}

TEST_F(SpriteDrawing, DriftingHalosAndRepeatedEchoes) {
    CEffectPrim* drift = Launch(167, {-60});
    drift->m_flags = kClipColoursFlag;
    for (int k = 0; k < kPrimLayerCount; ++k)
        drift->m_layers[k].corners[0] = {float(k) * 20 * m_unitsPerPixel, 0, 0};
    drift->m_layers[1].flag() = 1;
    drift->Render(m_view);
    const auto drift5 = Queued(kSpriteAdditive);
    ASSERT_EQ(drift5.size(), 4u * 2 * 2) << "every layer, each clip with its halo";
    EXPECT_EQ(drift5[0]->quad[0].diffuse, uint32_t(255 * 0.85f) << 24 | 0xFFFFFFu);
    EXPECT_EQ(drift5[1]->quad[0].diffuse, uint32_t(255 * 0.5f) << 24 | 0xFF3737u);
    EXPECT_EQ(drift5[4]->quad[0].diffuse, uint32_t(255 * 0.85f) << 24 | 0x3737FFu) << "layer 1 is blue";
    EXPECT_NEAR(drift5[1]->quad[0].y, drift5[0]->quad[0].y - 4, 1e-3f);

    m_renderer->ClearLists();
    CEffectPrim* echo = Launch(168, {40});
    echo->m_renderFlags = int32_t(kSpriteNormal);
    echo->m_layers[0].state = 1;
    echo->m_layers[2].state = 2;
    echo->m_alpha = 0;
    echo->Render(m_view);
    EXPECT_EQ(Queued(kSpriteNormal).size(), 0u) << "nothing at alpha 0";
    m_stage.effect.m_curAction = 9;
    echo->m_curAction = 0;
    m_stage.Run(1);
    EXPECT_EQ(echo->m_curAction, 1) << "the owner's action modulo 8";
    echo->m_curAction = 0;
    echo->Render(m_view);
    EXPECT_EQ(Queued(kSpriteNormal).size(), 2u * 2) << "each live layer draws the clips again";
}

TEST_F(SpriteDrawing, MissingActionPastImagesAndEmptyMotionsDrawNothing) {
    CEffectPrim* noAct = Launch(5, {0});
    noAct->SetAct("effect\\no_such_thing.act");
    noAct->m_loop = 0;
    noAct->m_duration = 30;
    noAct->Render(m_view);
    m_stage.Run(3);
    EXPECT_EQ(m_stage.Live().size(), 0u) << "one motion counted: a non-looping action has played out";

    CEffectPrim* past = Launch(46, {0});
    past->m_curAction = 1;
    past->Render(m_view);
    past->m_curMotion = 1;
    past->Render(m_view);
    EXPECT_EQ(Queued(1).size() + Queued(kSpriteNormal).size(), 0u);
}
