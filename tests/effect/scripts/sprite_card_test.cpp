// Sprite cards sized by the effect's size or their kind's default, and floating icons that draw their
// own picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/sprite_card_scripts.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "writers/bmp_writer.h"

using clip_scripts_testing::ClipWorld;

namespace {

using SpriteCardScripts = ClipWorld;

// Calls the card and icon launch functions directly on an effect and checks the one primitive each
// call makes. The launched ids 681 and 284 merely supply an effect to work on: their own rows are
// never run, so they add no primitives. Inputs must be in place before the call, m_scriptFloat for
// a card's size and s_nextRand for an icon's picture, since both are read during it.
TEST_F(SpriteCardScripts, CardSizesFollowTheEffectsSizeOrTheKindsDefault) {
    // Kind 13 shows the size rule: 0 and -4 both give the default 300, while 50 gives 300 * 50 /
    // 100 = 150. Kind 4 is stored as kind 1 yet keeps its own size, 6 against 8.
    const struct {
        int8_t kind;
        float scriptFloat, size;
        uint8_t mode, storedKind;
        float lift;
    } cases[] = {
        {13, 0, 300, 12, 13, 0},   {13, 50, 150, 12, 13, 0},  {13, -4, 300, 12, 13, 0},
        {17, 0, 8.075f, 5, 17, 0}, {17, 10, 7.65f, 5, 17, 0}, {4, 50, 6, 0, 1, -30},
        {1, 50, 8, 0, 1, -30},     {22, 0, 4, 16, 22, -30},   {9, 0, 5, 2, 9, -10},
    };
    m_world.owner.m_pos = {5, -20, 7};
    for (const auto& c : cases) {
        CQelEffect* effect = m_world.Launch(681, 300);
        effect->m_scriptFloat = c.scriptFloat;
        LaunchSpriteCard(*effect, "effect\\card.bmp", c.kind);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim* prim = effect->m_prims[0];
        const PrimLayer& card = prim->m_layers[0];
        EXPECT_EQ(prim->m_primId, 82);
        EXPECT_FLOAT_EQ(card.radius, c.size) << int(c.kind) << " at " << c.scriptFloat;
        EXPECT_EQ(card.bytes[2], c.mode) << int(c.kind);
        EXPECT_EQ(card.bytes[4], c.storedKind) << int(c.kind);
        // The lift is added to the owner's height: -20 with a lift of -30 puts the card at -50.
        EXPECT_EQ(card.corners[2].y, -20 + c.lift) << int(c.kind);
        EXPECT_EQ(card.corners[0].x, 5);
        // Layer 0 carries the whole card; layer 1 must stay unstarted.
        EXPECT_EQ(prim->m_layers[1].state, 0);
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(SpriteCardScripts, IconsOfTheDrawingKindsPickTheirOwnPicture) {
    // Kind 6 draws the picture it is handed. For kinds 5, 2 and 8 the draw decides, so draw 7 of
    // kind 8 gives spell_08.bmp.
    const struct {
        int8_t kind;
        int draw;
        const char* picture;
    } cases[] = {
        {5, 0, "effect\\레드키루몬.bmp"}, {5, 2, "effect\\옐로우키루몬.bmp"},
        {2, 1, "effect\\melody_b.bmp"},   {2, 0, "effect\\melody_a.bmp"},
        {8, 7, "effect\\spell_08.bmp"},   {6, 0, "effect\\vela_apple.bmp"},
    };
    // A picture of its own for each, so the textures differ.
    for (const auto& c : cases)
        PutData(std::string("texture\\") + c.picture, WriteBmp24(2, 2, std::vector<uint32_t>(4, 0x808080u)));
    for (const auto& c : cases) {
        // Set just before the launch, so that the icon's first draw is this value.
        s_nextRand = c.draw;
        CQelEffect* effect = m_world.Launch(284, 300);
        LaunchFloatingIcon(*effect, c.kind == 6 ? "effect\\vela_apple.bmp" : "", c.kind);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        ASSERT_EQ(effect->m_prims[0]->m_textures.size(), 1u);
        EXPECT_EQ(effect->m_prims[0]->m_textures[0], g_textureCache.GetTexture(c.picture)) << c.picture;
        m_world.host.DeleteOwnedObject(effect);
    }
}

}  // namespace
