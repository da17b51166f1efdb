// NPCs drawn: the portal picks without a sprite and hides its shadow with effects off; a mercenary's
// layered passes, aligned on their attach points, and a standing NPC beside a standing and a walking
// monster, against golden images.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "actor/actor_states.h"
#include "actor/npc.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/job_name_tables.h"
#include "context/player_status.h"
#include "pc_fixture.h"
#include "render/scene_renderer.h"
#include "support/golden_image.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

namespace {

constexpr int32_t kLancer = 6029, kKeeper = 80, kPuddlet = 1002;

// A solid block of one colour with a darker rim.
SpriteFile SolidBlock(uint16_t w, uint16_t h, uint8_t r, uint8_t g, uint8_t b) {
    SpriteFile sprite;
    sprite.palette = SamplePalette();
    SetPaletteEntry(sprite.palette, 1, r, g, b);
    SetPaletteEntry(sprite.palette, 2, uint8_t(r / 2), uint8_t(g / 2), uint8_t(b / 2));
    SpriteIndexedImage image{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.pixels.push_back(x == 0 || y == 0 || x == w - 1 || y == h - 1 ? 2 : 1);
    sprite.indexed.push_back(image);
    return sprite;
}

// Eight standing actions of one motion: the block centred at (x, y) from the anchor, one attach
// point of kind 0.
ActionFile OneLayer(uint16_t w, uint16_t h, int32_t x, int32_t y, std::array<int32_t, 3> attach) {
    ActLayer layer;
    layer.x = x;
    layer.y = y;
    layer.width = w;
    layer.height = h;
    ActionFile file;
    for (int a = 0; a < 8; ++a) {
        file.actions.push_back({ActMotion{{}, {}, {layer}, -1, {attach}}});
        file.delays.push_back(4.0f);
    }
    return file;
}

// Sixteen actions: eight standing ones showing the sprite's first image, eight walking ones of two
// motions showing its second image, stepped up and down.
ActionFile StandAndWalk(uint16_t w, uint16_t h) {
    ActionFile file;
    for (int a = 0; a < 16; ++a) {
        const bool walk = a >= 8;
        std::vector<ActMotion> motions;
        for (int m = 0; m < (walk ? 2 : 1); ++m) {
            ActLayer layer;
            layer.sprIndex = walk ? 1 : 0;
            layer.y = -h / 2 - (walk ? 3 * m : 0);
            layer.width = w;
            layer.height = h;
            motions.push_back(ActMotion{{}, {}, {layer}, -1, {}});
        }
        file.actions.push_back(motions);
        file.delays.push_back(4.0f);
    }
    return file;
}

class NpcDrawing : public PcStage {
protected:
    void SetUp() override {
        PcStage::SetUp();
        m_host.Register();
        NameTable& names = g_clientContext.JobNameTables().m_jobNames;
        names.assign(kLancer + 1, "");
        names.Set(45, "portal");
        names.Set(kLancer, "lancer");
        names.Set(kKeeper, "keeper");
        names.Set(kPuddlet, "puddlet");
        for (const int32_t disguise : {1312, 1389, 1272}) names.Set(disguise, "mask");
        m_host.distance = 100;
        m_view.m[11] = 120;
    }
};

// The portal has no sprite of its own: it is picked by a square about its anchor.
TEST_F(NpcDrawing, PortalIsPickedWithoutASprite) {
    const std::vector<uint32_t> empty = Frame({});
    CNpc portal;
    portal.m_gid = 90;
    portal.m_job = 45;
    g_clientContext.GameOptionFlags().m_isEffectOn = 0;
    EXPECT_EQ(Frame({&portal}), empty);
    ASSERT_EQ(m_host.picks.size(), 1u);
    const PickInfo& pick = m_host.picks[0];
    EXPECT_EQ(pick.id, 90u);
    EXPECT_GT(pick.right - pick.left, 0);
    EXPECT_FLOAT_EQ(pick.right - pick.left, pick.bottom - pick.top);
    EXPECT_FLOAT_EQ((pick.left + pick.right) / 2, float(portal.m_screenX));
    // Its large shadow shows with effects on; a hidden body leaves neither shadow nor pick.
    g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    EXPECT_NE(Frame({&portal}), empty);
    m_host.picks.clear();
    portal.m_showBody = 0;
    EXPECT_EQ(Frame({&portal}), empty);
    EXPECT_TRUE(m_host.picks.empty());
}

// Body, head, spear, its glow and the headgear: each pass moved by its attach point onto the body's.
TEST_F(NpcDrawing, MercenaryPassesStackOnTheBody) {
    PutLayer("인간족\\몸통\\lancer", OneLayer(16, 28, 0, -14, {0, -24, 0}), SolidBlock(16, 28, 200, 60, 40));
    PutLayer("인간족\\머리통\\남\\4_남", OneLayer(14, 14, 0, 0, {0, 6, 0}), SolidBlock(14, 14, 60, 90, 220));
    PutLayer("인간족\\용병\\창용병_창", OneLayer(4, 40, 12, 10, {0, -24, 0}), SolidBlock(4, 40, 70, 200, 70));
    PutLayer("인간족\\용병\\창용병_창_검광", OneLayer(8, 8, 12, -10, {0, -24, 0}),
             SolidBlock(8, 8, 240, 240, 80));
    PutLayer("악세사리\\남\\남_보그린가면4호", OneLayer(18, 6, 0, -4, {0, -24, 0}),
             SolidBlock(18, 6, 220, 80, 220));
    CNpc lancer;
    lancer.m_gid = 91;
    lancer.SetJobId(kLancer);
    ASSERT_NE(lancer.GetSpr(), nullptr);
    lancer.m_hasShadow = 0;
    const std::vector<uint32_t> screen = Frame({&lancer});
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/actor/golden/npc_mercenary.png", screen, kWidth, kHeight));
    EXPECT_EQ(m_host.picks.size(), 1u);
}

// The NPC stands on its one action; of two monsters of one sprite, the walking one shows its walk.
TEST_F(NpcDrawing, StandingNpcAndStandingAndWalkingMonsters) {
    PutLayer("NPC\\keeper", OneLayer(14, 30, 0, -15, {0, 0, 0}), SolidBlock(14, 30, 90, 170, 230));
    SpriteFile puddlet = SolidBlock(20, 16, 120, 200, 80);
    // The walking image in colours of its own: entries 3 and 4.
    SpriteIndexedImage walk = SolidBlock(24, 12, 0, 0, 0).indexed[0];
    for (uint8_t& pixel : walk.pixels) pixel = uint8_t(pixel + 2);
    puddlet.indexed.push_back(walk);
    SetPaletteEntry(puddlet.palette, 3, 230, 150, 40);
    SetPaletteEntry(puddlet.palette, 4, 115, 75, 20);
    PutLayer("몬스터\\puddlet", StandAndWalk(20, 16), puddlet);
    CNpc keeper, standing, walking;
    const std::pair<CNpc*, int32_t> actors[] = {
        {&keeper, kKeeper}, {&standing, kPuddlet}, {&walking, kPuddlet}};
    float x = -4;
    for (auto [actor, job] : actors) {
        actor->m_gid = uint32_t(100 + job);
        actor->SetJobId(job);
        ASSERT_NE(actor->GetSpr(), nullptr) << job;
        actor->m_pos = {x, 0, 0};
        actor->m_hasShadow = 0;
        actor->SetState(actor == &walking ? kStateWalk : kStateStand, 0);
        x += 4;
    }
    EXPECT_EQ(walking.m_curAction / 8, 1);
    const std::vector<uint32_t> screen = Frame({&keeper, &standing, &walking});
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/actor/golden/npc_and_monsters.png", screen, kWidth, kHeight));
}

// While the player is disguised every monster shows the disguise's sprite; an NPC stays itself.
TEST_F(NpcDrawing, MonstersTakeTheDisguiseWhileThePlayerWearsIt) {
    PutLayer("NPC\\keeper", OneLayer(14, 30, 0, -15, {0, 0, 0}), SolidBlock(14, 30, 40, 40, 230));
    PutLayer("몬스터\\puddlet", OneLayer(20, 16, 0, -8, {0, 0, 0}), SolidBlock(20, 16, 40, 230, 40));
    PutLayer("몬스터\\mask", OneLayer(20, 16, 0, -8, {0, 0, 0}), SolidBlock(20, 16, 230, 40, 40));
    CNpc keeper, monster;
    keeper.m_gid = 180;
    keeper.SetJobId(kKeeper);
    monster.m_gid = 181;
    monster.SetJobId(kPuddlet);
    for (CNpc* actor : {&keeper, &monster}) actor->m_hasShadow = 0;
    // How many pixels each actor draws in its own colour (blue for the NPC, green for the monster),
    // and how many in the disguise's red.
    struct Drawn {
        int own = 0, disguise = 0;
        bool operator==(const Drawn&) const = default;
    };
    const auto drawn = [this](CNpc& actor, int ownShift) {
        const auto leads = [](uint32_t pixel, int shift) {
            const int c = int(pixel >> shift & 0xFF);
            for (const int other : {0, 8, 16})
                if (other != shift && c < int(pixel >> other & 0xFF) + 60) return false;
            return true;
        };
        Drawn d;
        for (const uint32_t pixel : Frame({&actor})) {
            d.own += leads(pixel, ownShift);
            d.disguise += leads(pixel, 16);
        }
        return d;
    };
    constexpr int kBlue = 0, kGreen = 8;
    const Drawn keeperAlone = drawn(keeper, kBlue), monsterAlone = drawn(monster, kGreen);
    ASSERT_GT(keeperAlone.own, 0);
    ASSERT_GT(monsterAlone.own, 0);
    EXPECT_EQ(monsterAlone.disguise, 0);

    g_clientContext.PlayerStatus().m_monsterDisguise = 1;
    EXPECT_EQ(drawn(keeper, kBlue), keeperAlone);
    const Drawn disguised = drawn(monster, kGreen);
    EXPECT_EQ(disguised.own, 0);
    EXPECT_EQ(disguised.disguise, monsterAlone.own);
}

}  // namespace
