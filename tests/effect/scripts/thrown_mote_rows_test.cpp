// The rows that are one thrown picture or one light-mote launcher: each id's picture, primitive and
// the kind its flight or lights show.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "script_run_fixture.h"
#include "writers/bmp_writer.h"

namespace {

using ThrownMoteRows = script_run_testing::ScriptRun;

}  // namespace

// Each row is launched, run through its script and compared field by field on layer 0 of its first
// primitive. Row 600, for instance, must launch primitive 53 with mode 15, tilt 330 and speed 4,
// and make no sound.
TEST_F(ThrownMoteRows, EachThrownRowFliesItsOwnPictureItsOwnWay) {
    constexpr const char* kBoomerang = "effect\\tem_shield boomerang.wav";
    struct Row {
        int32_t id;
        const char* picture;
        int32_t prim;
        uint8_t mode;  // layer 0's drawing mode
        int16_t tilt;  // knives and stars fly tilted
        float speed;
        std::vector<std::string> heard;
    } rows[] = {
        {249, "effect\\shield_boomerang.bmp", 42, 0, 0, 7, {kBoomerang}},
        {494, "effect\\카샤.bmp", 42, 0, 0, 7, {kBoomerang}},
        {774, "유저인터페이스\\item\\무로칸테.bmp", 42, 0, 0, 7, {kBoomerang}},
        {298, "유저인터페이스\\item\\소키.bmp", 53, 8, 0, 3, {}},
        {299, "유저인터페이스\\item\\빈리케병.bmp", 53, 9, 0, 3, {}},
        {541, "유저인터페이스\\item\\카렌투리케.bmp", 53, 9, 0, 3, {}},
        {914, "유저인터페이스\\item\\쿠나베토시로.bmp", 53, 9, 0, 3, {}},
        {600, "유저인터페이스\\item\\토시카나벨.bmp", 53, 15, 330, 4, {}},
        {613, "유저인터페이스\\item\\하렌쿠.bmp", 53, 15, 330, 4, {}},
        {614, "유저인터페이스\\item\\미쿠텐_독.bmp", 53, 15, 330, 4, {}},
        {615, "유저인터페이스\\item\\세로_열화.bmp", 53, 15, 330, 4, {}},
        {616, "effect\\coin_a.bmp", 53, 15, 330, 4, {}},
    };
    // A picture of its own for each, so the textures differ.
    for (const Row& row : rows)
        PutData(std::string("texture\\") + row.picture,
                WriteBmp24(2, 2, std::vector<uint32_t>(4, 0x406080u)));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Heard() has to answer for this row alone. Row 298 expects silence right after 774 has
        // played the boomerang sound, so a list carried over would fail it.
        s_heard.clear();
        CQelEffect* effect = m_world.Launch(row.id, 200);
        effect->m_targetZ = 50;
        // Set before the script runs, and not zero, so that a copied level can be told from a byte
        // left at 0: rows 299, 541 and 914 expect 6 in bytes[3], the others 0.
        effect->m_scriptInt2 = 6;
        const Run run = RunScript(effect, 3);
        // An assertion that stops the test, because m_prims[0] is read next and needs at least one
        // primitive.
        ASSERT_EQ(run.launched, "0:" + std::to_string(row.prim));
        const CEffectPrim* prim = effect->m_prims[0];
        // Compares texture identity, not pixels: asking the cache again for the same name must
        // give the very texture the primitive holds.
        EXPECT_EQ(prim->m_textures[0], g_textureCache.GetTexture(row.picture));
        const PrimLayer& flight = prim->m_layers[0];
        EXPECT_EQ(flight.bytes[2], row.mode);
        // The potions and stars carry the effect's level as their look.
        EXPECT_EQ(flight.bytes[3], row.mode == 9 ? 6 : 0);
        EXPECT_EQ(flight.angle2, row.tilt);
        EXPECT_FLOAT_EQ(flight.radius, row.speed);
        EXPECT_EQ(Heard(), row.heard);
        m_world.host.DeleteOwnedObject(effect);
    }
}

// The kind is read from a different byte of layer 0 for each family, so every row names its own
// index. Row 713 expects primitive 130, four layers on and the value 8 in bytes[5].
TEST_F(ThrownMoteRows, EachMoteRowLaunchesItsKindOfLights) {
    // Marks rows 203 and 455, whose scale is not compared. It must stay a value that no row
    // expects as a real scale.
    constexpr float kAnyScale = -1;
    struct Row {
        int32_t id;
        int32_t prim;
        int layersOn;
        int modeByte;  // the byte that tells the kind apart: motes [0], stars [4], white motes [5]
        uint8_t mode;
        float scale;
        float burstKind;  // the light bursts' values[15]
    } rows[] = {
        {202, 29, 4, 0, 0, 0, 0},         {678, 29, 4, 0, 0, 7, 0},         {692, 29, 1, 0, 11, 0, 0},
        {713, 130, 4, 5, 8, 0, 0},        {714, 130, 1, 5, 8, 0, 0},        {946, 130, 4, 5, 10, 0, 0},
        {203, 35, 1, 4, 0, kAnyScale, 0}, {455, 35, 2, 4, 1, kAnyScale, 0}, {418, 99, 2, 4, 2, 0, 0},
        {485, 99, 2, 4, 1, 0, 0},         {486, 99, 2, 4, 0, 0, 0},         {506, 111, 2, 0, 0, 0, 0},
        {850, 111, 2, 0, 0, 0, 4},        {932, 111, 2, 0, 0, 0, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Restarts the shared draw counter, so a row's draws do not depend on how many the earlier
        // rows used.
        s_nextRand = 0;
        CQelEffect* effect = m_world.Launch(row.id, 200);
        const Run run = RunScript(effect, 3);
        ASSERT_EQ(run.launched, "0:" + std::to_string(row.prim));
        const CEffectPrim* prim = effect->m_prims[0];
        int on = 0;
        // Adding up the states counts the layers that are on only while a state is 0 or 1.
        for (const PrimLayer& layer : prim->m_layers) on += layer.state;
        EXPECT_EQ(on, row.layersOn);
        EXPECT_EQ(prim->m_layers[0].bytes[row.modeByte], row.mode);
        if (row.scale != kAnyScale) {
            EXPECT_EQ(prim->m_scale, row.scale);
        }
        // The burst kind means something for primitive 111 alone: 506 expects 0, 850 expects 4 and
        // 932 expects 2. The zeros in the other rows are filler and go unchecked.
        if (row.prim == 111) {
            EXPECT_EQ(prim->m_layers[0].values[15], row.burstKind);
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}
