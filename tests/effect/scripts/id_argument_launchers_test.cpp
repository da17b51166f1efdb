// Ids whose script is a shared launcher run with the id's own arguments: water curtains, cloud
// columns, torches and a thrown torch, the festive and banner sprites, leaping streaks and a floor
// glow. Each row shows its arguments in what the launcher makes of them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "render/texture_cache.h"
#include "script_run_fixture.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

namespace {

class ArgumentPlayer : public CGameActor {
public:
    bool OnProcess() override { return true; }
};

class IdArgumentLaunchers : public script_run_testing::ScriptRun {
protected:
    IdArgumentLaunchers() {
        m_world.owner.m_pos = {100, -20, 300};
        m_world.host.player = &m_player;
    }
    ~IdArgumentLaunchers() override {
        m_world.host.owned.clear();
        g_textureCache.DestroyAll();
    }
    // A sprite of one picture with its act, under "sprite\\" as the sprite launchers look for it.
    void PutSprite(const std::string& name) {
        SpriteFile sprite;
        sprite.rgba.push_back(SpriteRgbaImage{2, 2, std::vector<uint32_t>(4, 0xFF40A020u)});
        ActionFile act;
        act.actions.assign(8, {ActMotion{}});
        PutData("sprite\\" + name + ".spr", WriteSprite(sprite));
        PutData("sprite\\" + name + ".act", WriteAction(act));
    }
    static std::string Lower(std::string text) {
        for (char& ch : text) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return text;
    }
    static bool HasTexture(const CEffectPrim& prim, const char* name) {
        return !prim.m_textures.empty() && prim.m_textures[0] == g_textureCache.GetTexture(name);
    }

    ArgumentPlayer m_player;
};

}  // namespace

TEST_F(IdArgumentLaunchers, EachIdRunsItsLauncherWithItsArguments) {
    using Check = std::function<void(const CEffectPrim&)>;
    struct Row {
        int32_t id;
        std::string launched;
        Check check;
    } rows[] = {
        // The curtains: bit 0 of id - 557 the side, bit 1 the shape (1: narrowing layers).
        {557, "0:79",
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.m_layers[0].bytes[0], 0);
             EXPECT_FLOAT_EQ(p.m_layers[3].size, 41);
         }},
        {558, "0:79", [](const CEffectPrim& p) { EXPECT_EQ(p.m_layers[1].bytes[0], 1); }},
        {559, "0:79",
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.m_layers[0].bytes[0], 0);
             EXPECT_FLOAT_EQ(p.m_layers[3].size, 12);
         }},
        {560, "0:79",
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.m_layers[2].bytes[0], 1);
             EXPECT_FLOAT_EQ(p.m_layers[3].size, 12);
             EXPECT_TRUE(HasTexture(p, "effect\\waterfall11.tga"));
         }},
        // Cloud columns: 581 starts faint, 719 is the thin kind.
        {581, "0:66",
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.m_layers[0].alpha, 0);
             EXPECT_EQ(p.m_layers[0].bytes[0], 11);
         }},
        {719, "0:66",
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.m_layers[0].alpha, 30);
             EXPECT_EQ(p.m_layers[0].bytes[0], 12);
         }},
        // Dust, then red, green and violet torches.
        {689, "0:128",
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.m_layers[0].bytes[4], 0);
             EXPECT_TRUE(HasTexture(p, "effect\\dust01.bmp"));
         }},
        {690, "0:128", [](const CEffectPrim& p) { EXPECT_EQ(p.m_layers[0].bytes[4], 1); }},
        {691, "0:128",
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.m_layers[0].bytes[4], 2);
             EXPECT_TRUE(HasTexture(p, "effect\\torch_green01.bmp"));
         }},
        {696, "0:128",
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.m_layers[0].bytes[4], 3);
             EXPECT_TRUE(HasTexture(p, "effect\\torch_violet01.bmp"));
         }},
        {787, "0:133",
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.m_layers[0].bytes[4], 0);
             EXPECT_TRUE(HasTexture(p, "effect\\torch_red01.bmp"));
         }},
        // Three leaping streaks, one a frame; every other row launches once.
        {430, "0-2:100", [](const CEffectPrim& p) { EXPECT_TRUE(HasTexture(p, "effect\\white02.bmp")); }},
        // The white floor glow: kind 2's size and hold.
        {405, "0:64",
         [](const CEffectPrim& p) {
             EXPECT_FLOAT_EQ(p.m_layers[0].size, 32);
             EXPECT_EQ(p.m_layers[0].angle, 29999);
             EXPECT_TRUE(HasTexture(p, "effect\\ring_white.tga"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        s_nextRand = 0;
        s_heard.clear();
        CQelEffect* effect = m_world.Launch(row.id);
        const Run run = RunScript(effect, 4);
        EXPECT_EQ(run.launched, row.launched);
        EXPECT_TRUE(run.heard.empty());
        ASSERT_FALSE(effect->m_prims.empty());
        row.check(*effect->m_prims[0]);
    }
}

TEST_F(IdArgumentLaunchers, SpriteIdsLaunchTheirSpriteOnFrameZero) {
    struct Row {
        int32_t id;
        const char* sprite;
        int32_t frameDelay;
        uint8_t loop;
        std::vector<std::string> heard;
    } rows[] = {
        {509, "이팩트\\05sweetheart", 2, 0, {"effect\\sweetheart.wav@0"}},
        {519, "이팩트\\fast", 4, 0, {"effect\\sweetheart.wav@0"}},
        {545, "이팩트\\ql2effect", 4, 0, {"effect\\sweetheart.wav@0"}},
        {612, "이팩트\\합격_", 2, 0, {}},
        {1054, "이팩트\\burnt", 4, 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        PutSprite(row.sprite);
        s_heard.clear();
        CQelEffect* effect = m_world.Launch(row.id);
        const Run run = RunScript(effect, 3);
        EXPECT_EQ(run.launched, "0:5");
        EXPECT_EQ(run.heard, row.heard);
        const CEffectPrim* prim = effect->m_prims[0];
        ASSERT_NE(prim->GetSpriteName(), nullptr);
        EXPECT_EQ(prim->GetSpriteName(), Lower(std::string("sprite\\") + row.sprite + ".spr"));
        EXPECT_EQ(prim->m_frameDelay, row.frameDelay);
        EXPECT_EQ(prim->m_loop, row.loop);
    }
}

TEST_F(IdArgumentLaunchers, BannerStepsItsClipButLivesItsDuration) {
    // 612's clip ends at frame 5; the banner goes on to its table's 100 frames.
    clip_scripts_testing::WritePlainClip(*this, "itempangsu.str");
    CQelEffect* banner = m_world.Launch(612);
    ASSERT_NE(banner->m_strRes, nullptr);
    int lived = 0;
    while (m_world.Alive(banner) && lived < 200) {
        m_world.Pass();
        ++lived;
    }
    EXPECT_EQ(lived, 100);
}
