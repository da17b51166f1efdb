// Each card, icon, twirl and flare id launches its own launcher with its picture and kind, through its
// row of the dispatch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "render/texture_cache.h"
#include "row_script.h"
#include "script_run_fixture.h"
#include "writers/bmp_writer.h"

using script_run_testing::ScriptRun;

namespace {

using SpriteCardRows = ScriptRun;

// Runs each listed launch id for three frames and checks that it makes one primitive, on frame 0,
// with the listed picture and kind; id 681, which makes four spheres, has a test of its own. The
// table drives the work: its pictures are first written as tiny bitmaps, then each effect is
// launched, run and compared, with MarkOf reading back the one field its kind shows in. The draw
// counter s_nextRand is shared between cases, so it is set back before each launch.
struct CardCase {
    int32_t id;
    int32_t primId;
    std::string picture;
    // What tells the kind apart: a card's stored kind, an icon's speed, a twirl's size, a flare's alpha.
    float mark;
};

// The kind lands in a different field for each primitive id, so the id picks the field; primitive
// 48 takes the default branch. Bytes come back as float too, which lets one table column hold them
// all.
float MarkOf(const CEffectPrim& prim) {
    const PrimLayer& layer = prim.m_layers[0];
    switch (prim.m_primId) {
        case 82: return layer.bytes[4];
        case 47: return layer.radius;
        case 50: return prim.m_scale;
        default: return layer.alpha;
    }
}

TEST_F(SpriteCardRows, EveryIdLaunchesItsPictureWithItsKindOnFrameZeroOnly) {
    std::vector<CardCase> cases = {
        {277, 48, "effect\\ring_blue.tga", 15},
        {287, 48, "effect\\ring_red.tga", 50},
        {290, 48, "effect\\ring_red.tga", 15},
        {292, 48, "effect\\magic_green.tga", 50},
        {294, 48, "effect\\safeline.bmp", 100},
        {278, 47, "effect\\zz.bmp", 5},
        {279, 47, "effect\\pocket.bmp", 3},
        {282, 47, "effect\\twirl.bmp", 3},
        {286, 47, "effect\\melody_b.bmp", 3},
        {289, 47, "effect\\vela_apple.bmp", 8},
        {291, 47, "effect\\melody_a.bmp", 3},
        {293, 47, "effect\\kiss.bmp", 15},
        {674, 47, "effect\\curse.bmp", 8},
        // The drawing kinds pick by the first draw, here 0.
        {281, 47, "effect\\melody_a.bmp", 3},
        {284, 47, "effect\\레드키루몬.bmp", 3},
        {288, 47, "effect\\spell_01.bmp", 3},
        {280, 50, "effect\\twirl.bmp", 8},
        {285, 50, "effect\\twirl.bmp", 4},
        {783, 50, "effect\\slash01.tga", 8},
        {784, 50, "effect\\썬더스톰파티클.tga", 8},
        {554, 82, "effect\\freeze_a.bmp", 2},
        {610, 82, "effect\\success.bmp", 3},
        {611, 82, "effect\\failed.bmp", 3},
        {676, 82, "effect\\boom_snare##clock.bmp", 1},
        {693, 82, "effect\\glow01.bmp", 14},
        {694, 82, "effect\\glow02.bmp", 14},
        {701, 82, "effect\\glow11.bmp", 15},
        {702, 82, "effect\\glow12b .bmp", 14},
        {755, 82, "effect\\마법진1-3.bmp", 19},
        {788, 82, "effect\\베놈_상태.bmp", 22},
        {789, 82, "effect\\빙결_상태.bmp", 22},
        {790, 82, "effect\\발화_상태.bmp", 22},
        {940, 82, "effect\\얼음결정체1.tga", 22},
        {902, 82, "pe_fur1_01.bmp", 1},
    };
    // The fourteen ids run from 523 to 536. Names below ten need the leading zero: card 9 is id
    // 531 with Tarot09.tga, card 10 is id 532 with Tarot10.tga.
    for (int card = 1; card <= 14; ++card) {
        const std::string number = (card < 10 ? "0" : "") + std::to_string(card);
        cases.push_back({522 + card, 82, "effect\\Tarot" + number + ".tga", 1});
    }
    // A picture of its own for each name, so that a wrong name shows as the default texture.
    uint32_t shade = 0x101010;
    // Each row adds 3, 2 and 1 to the three channels. The 48 rows take the largest channel from 16
    // to 160, so none carries into its neighbour and the shades stay distinct.
    for (const CardCase& c : cases)
        PutData("texture\\" + c.picture, WriteBmp24(2, 2, std::vector<uint32_t>(4, shade += 0x030201)));

    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Draws count up from here. Left alone, the draws of an earlier case would change the
        // picture that 281, 284 and 288 pick.
        s_nextRand = 0;
        CQelEffect* effect = m_world.Launch(c.id, 300);
        const Run run = RunScript(effect, 3);
        // The text is the frame, a colon and the primitive id, so "0:48" with nothing after it
        // also proves that frames 1 and 2 launched nothing.
        EXPECT_EQ(run.launched, "0:" + std::to_string(c.primId));
        // 610 and 611 may sound here; which sound they play, and when, is checked in
        // EachIdLaunchesAndPlaysOnItsFrames.
        EXPECT_TRUE(run.heard.empty() || c.id == 610 || c.id == 611);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim& prim = *effect->m_prims[0];
        ASSERT_EQ(prim.m_textures.size(), 1u);
        EXPECT_EQ(prim.m_textures[0], g_textureCache.GetTexture(c.picture.c_str())) << c.picture;
        EXPECT_FLOAT_EQ(MarkOf(prim), c.mark);
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(SpriteCardRows, FourSpheresStackInTheirOrderAndScaleWithTheEffectsSize) {
    const char* const spheres[] = {"effect\\구체2.bmp", "effect\\구체3.bmp", "effect\\구체4.bmp",
                                   "effect\\구체5.bmp"};
    uint32_t shade = 0x204060;
    for (const char* sphere : spheres)
        PutData(std::string("texture\\") + sphere, WriteBmp24(2, 2, std::vector<uint32_t>(4, shade += 0x10)));
    // A size of 0 gives each sphere the default radius of its kind, and another size works as a
    // percentage of it: 300 at 50 becomes 150.
    const struct {
        float size;
        float radii[4];
    } cases[] = {{0, {120, 300, 70, 70}}, {50, {60, 150, 35, 35}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        CQelEffect* effect = m_world.Launch(681, 300);
        // Has to be set before the row runs, because the radii are worked out when the spheres are
        // launched.
        effect->m_scriptFloat = c.size;
        EXPECT_TRUE(RunRowScript(*effect));
        ASSERT_EQ(effect->m_prims.size(), 4u);
        // Launch order, not number order: 11 comes before 10, and each kind belongs to the picture
        // at the same index in spheres.
        const uint8_t kinds[] = {12, 13, 11, 10};
        for (size_t i = 0; i < 4; ++i) {
            const CEffectPrim& prim = *effect->m_prims[i];
            EXPECT_EQ(prim.m_layers[0].bytes[4], kinds[i]);
            EXPECT_FLOAT_EQ(prim.m_layers[0].radius, c.radii[i]);
            EXPECT_EQ(prim.m_textures[0], g_textureCache.GetTexture(spheres[i]));
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

}  // namespace
