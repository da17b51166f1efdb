// Player-character looks: the weapon word's halves, the bits that keep weapon and shield, two
// weapons and their glow, the listed accounts' operator files, the body palette, the shown classes
// by job and the attack-speed cap.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/resource_names.h"
#include "pc_fixture.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

namespace {

CResourceNames& Names() { return g_clientContext.ResourceNames(); }

constexpr uint32_t kShieldAndDagger = 2124u << 16 | 1201u;
constexpr int32_t kMale = 1, kSwordsman = 1, kTwoWeaponJob = 12;

class PcAppearance : public PcTest {
protected:
    // Every file a swordsman with head 3 and the shield and dagger shows, and the knight's body.
    void PutSwordsmanFiles() {
        int head = 3;
        PutLayerFiles({Names().GetBodySprPath(kSwordsman, kMale), Names().GetBodySprPath(22, kMale),
                       Names().GetHeadSprPath(head, kMale),
                       Names().GetWeaponSprPath(kSwordsman, kMale, 1, -1),
                       Names().GetWeaponGlowSprPath(kSwordsman, kMale, 1, -1, 0),
                       Names().GetShieldSprPath(kSwordsman, kMale, 3)});
    }
    void Dress(CPc& pc, uint32_t word, int32_t effectState) {
        pc.SetAppearance2(kSwordsman, kMale, 3, word, 0, 0, 0, 0, 0, 0, effectState);
    }
};

TEST_F(PcAppearance, TheWeaponWordGivesTheShieldFromItsHighHalfAndTheDaggerFromItsLow) {
    PutSwordsmanFiles();
    CPc pc;
    Dress(pc, kShieldAndDagger, 0);
    EXPECT_EQ(pc.m_weapon, 1201);  // as the weapon refresh was given it
    EXPECT_EQ(pc.m_shield, 3);     // the view id of item 2124
    EXPECT_EQ(pc.GetLayerSprite(CPc::kShieldLayer), Res(Names().GetShieldSprPath(kSwordsman, kMale, 3)));
    EXPECT_EQ(pc.GetLayerAction(CPc::kShieldLayer), Res(Names().GetShieldActPath(kSwordsman, kMale, 3)));
    // Only the dagger went to the weapon: its class files and the class glow.
    EXPECT_EQ(pc.GetLayerSprite(CPc::kWeaponLayer), Res(Names().GetWeaponSprPath(kSwordsman, kMale, 1, -1)));
    EXPECT_EQ(pc.GetLayerSprite(CPc::kGlow), Res(Names().GetWeaponGlowSprPath(kSwordsman, kMale, 1, -1, 0)));
    EXPECT_EQ(pc.GetLayerSprite(CPc::kBody), Res(Names().GetBodySprPath(kSwordsman, kMale)));
    EXPECT_EQ(pc.GetSpr(), pc.GetLayerSprite(CPc::kBody));
    EXPECT_EQ(pc.GetAct(), pc.GetLayerAction(CPc::kBody));
}

TEST_F(PcAppearance, BitsThatKeepWeaponAndShield) {
    PutSwordsmanFiles();
    struct Case {
        const char* name;
        int32_t effectState, altOutfit;
        bool kept;
    } cases[] = {
        {"bit 12", 1 << 12, 0, true}, {"bit 16", 1 << 16, 0, true},     {"bit 18", 1 << 18, 0, true},
        {"bit 27", 1 << 27, 0, true}, {"alternate outfit", 0, 1, true}, {"none", 0, 0, false},
    };
    for (const Case& c : cases) {
        CPc pc;
        Dress(pc, kShieldAndDagger, 0);
        const CSprRes* weapon = pc.GetLayerSprite(CPc::kWeaponLayer);
        const CSprRes* shield = pc.GetLayerSprite(CPc::kShieldLayer);
        ASSERT_TRUE(weapon && shield);
        pc.m_altOutfit = c.altOutfit;
        Dress(pc, 0, c.effectState);
        EXPECT_EQ(pc.GetLayerSprite(CPc::kWeaponLayer) == weapon, c.kept) << c.name;
        EXPECT_EQ(pc.GetLayerSprite(CPc::kShieldLayer) == shield, c.kept) << c.name;
        pc.m_effectState = c.effectState;
        pc.RefreshWeapon(0);
        EXPECT_EQ(pc.GetLayerSprite(CPc::kWeaponLayer) == weapon, c.kept) << c.name;
        EXPECT_EQ(pc.m_weapon, 0) << c.name;
    }
    // Bit 12 shows the body of job 22; with bit 15 the later bits leave the body alone.
    CPc pc;
    Dress(pc, 0, 1 << 12);
    EXPECT_EQ(pc.GetLayerSprite(CPc::kBody), Res(Names().GetBodySprPath(22, kMale)));
    Dress(pc, 0, 1 << 15 | 1 << 16);
    EXPECT_EQ(pc.GetLayerSprite(CPc::kBody), Res(Names().GetBodySprPath(kSwordsman, kMale)));
}

TEST_F(PcAppearance, TwoWeaponsShowTheirPairsClassWithItsGlow) {
    struct Case {
        uint32_t word;
        int32_t shownClass;
    } cases[] = {
        {1301u << 16 | 1101u, 30},  // a sword, then an axe
        {1101u << 16 | 1301u, 6},   // an axe first shows as an axe
        {1201u << 16, 1},           // a dagger alone in the high half is the first weapon
        {1201u << 16 | 1201u, 25},  // two daggers
    };
    for (const Case& c : cases) {
        const std::string weapon = Names().GetWeaponSprPath(kTwoWeaponJob, kMale, c.shownClass, -1);
        const std::string glow = Names().GetWeaponGlowSprPath(kTwoWeaponJob, kMale, c.shownClass, -1, 0);
        PutLayerFiles({weapon, glow});
        CPc pc;
        pc.SetAppearance2(kTwoWeaponJob, kMale, 3, c.word, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(pc.GetLayerSprite(CPc::kWeaponLayer), Res(weapon)) << c.word;
        EXPECT_EQ(pc.GetLayerSprite(CPc::kGlow), Res(glow)) << c.word;
    }
}

TEST_F(PcAppearance, TheFloatingJobsShowOnlyTheLightGlow) {
    const std::string glow = Names().GetWeaponGlowSprPath(4047 - 3950, kMale, 0, -1, 1);
    PutLayerFiles({glow});
    CPc pc;
    pc.SetSex(kMale);
    pc.SetJobId(4047);
    pc.RefreshWeapon(1201);
    EXPECT_EQ(pc.GetLayerSprite(CPc::kGlow), Res(glow));
    EXPECT_EQ(pc.GetLayerSprite(CPc::kWeaponLayer), nullptr);
}

TEST_F(PcAppearance, AListedAccountKeepsTheOperatorBodyAndWeapon) {
    const std::string body = "인간족\\몸통\\남\\운영자_남.Spr", weapon = "인간족\\운영자\\운영자_남_검.Spr";
    PutSwordsmanFiles();
    PutLayerFiles({body, weapon});
    g_clientContext.Owners().isYellowAid = [](uint32_t id) { return id == 77; };
    CPc pc;
    pc.m_gid = 77;
    Dress(pc, kShieldAndDagger, 0);
    EXPECT_EQ(pc.GetLayerSprite(CPc::kBody), Res(body));
    EXPECT_EQ(pc.GetLayerAction(CPc::kBody), Res(PcTest::ActOf(body)));
    pc.RefreshWeapon(0);  // empties the weapon layers of every other character
    EXPECT_EQ(pc.GetLayerSprite(CPc::kWeaponLayer), Res(weapon));
    EXPECT_EQ(pc.GetLayerSprite(CPc::kGlow), nullptr);
    // The copy classes clone the layers by name.
    CPc copy;
    copy.SetAllLayerSprites(pc.GetLayerSpriteNames());
    copy.SetAllLayerActions(pc.GetLayerActionNames());
    EXPECT_EQ(copy.GetLayerSpriteNames(), pc.GetLayerSpriteNames());
    EXPECT_EQ(copy.GetLayerActionNames(), pc.GetLayerActionNames());
    EXPECT_EQ(copy.GetLayerSpriteName(CPc::kGlow), "");
}

// Every appearance packet applies the whole look again: the layers keep what they hold, held once,
// while a name answered through its alias follows the alias table.
TEST_F(PcAppearance, ALookAppliedAgainKeepsItsLayersAndAnAliasedNameFollowsItsTable) {
    PutSwordsmanFiles();
    CPc pc;
    Dress(pc, kShieldAndDagger, 0);
    const CSprRes* body = pc.GetLayerSprite(CPc::kBody);
    ASSERT_NE(body, nullptr);
    const int32_t bodyUses = body->GetUseCount();
    const int32_t headUses = pc.GetLayerAction(CPc::kHead)->GetUseCount();
    for (int again = 0; again < 3; ++again) Dress(pc, kShieldAndDagger, 0);
    EXPECT_EQ(pc.GetLayerSprite(CPc::kBody), body);
    EXPECT_EQ(pc.GetSpr(), body);
    EXPECT_EQ(body->GetUseCount(), bodyUses);
    EXPECT_EQ(pc.GetLayerAction(CPc::kHead)->GetUseCount(), headUses);

    PutLayerFiles({"first.spr", "second.spr"});
    PutData("ResNameTable.txt", "gone.spr#first.spr#\r\n");
    CResourceCache::GetInstance().LoadResNameTable();
    pc.SetLayerSprite(CPc::kAccessory1, "gone.spr");
    EXPECT_EQ(pc.GetLayerSprite(CPc::kAccessory1), Res("first.spr"));
    PutData("ResNameTable.txt", "gone.spr#second.spr#\r\n");
    CResourceCache::GetInstance().LoadResNameTable();
    pc.SetLayerSprite(CPc::kAccessory1, "gone.spr");
    EXPECT_EQ(pc.GetLayerSprite(CPc::kAccessory1), Res("second.spr"));
    EXPECT_EQ(Res("first.spr")->GetUseCount(), 0);
}

TEST_F(PcAppearance, BodyPaletteOneIsTheJobsOwnOnlyForTheFirstAdvancedJobs) {
    struct Case {
        int32_t job, stored;
    } cases[] = {{4003, 1}, {7, 0}};
    for (const Case& c : cases) {
        CPc pc;
        pc.SetJobId(c.job);
        pc.m_paletteName = "kept.pal";
        pc.SetBodyPalette(1);
        EXPECT_EQ(pc.m_usePaletteName, c.stored) << c.job;
        EXPECT_EQ(pc.m_paletteName, c.stored ? Names().GetBodyPalettePath(c.job, pc.m_sex, 1) : "kept.pal")
            << c.job;
    }
}

TEST_F(PcAppearance, ShownWeaponClassesByJob) {
    struct Case {
        int32_t job, asked, shown;
    } cases[] = {
        {2, 5, 10},   {4039, 5, 10}, {2, 6, 6},  {6, 6, 2},    {4029, 8, 2}, {6, 5, 5}, {12, 7, 2},
        {4101, 8, 2}, {12, 6, 6},    {17, 6, 1}, {4040, 6, 1}, {17, 7, 2},   {1, 7, 7}, {4108, 5, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(CPc::MapWeaponClassForJob(c.job, c.asked), c.shown) << c.job;
}

TEST_F(PcAppearance, AttackSpeedIsCappedExceptForClass11) {
    struct Case {
        int32_t weapon, speed;
        float factor;
    } cases[] = {{1, 600, 1.0f}, {11, 600, 600 / 432.0f}, {1, 216, 0.5f}};
    for (const Case& c : cases) {
        CPc pc;
        pc.m_weapon = c.weapon;
        pc.SetAttackMotion(c.speed);
        EXPECT_FLOAT_EQ(pc.m_speedFactor, c.factor) << c.weapon;
        EXPECT_FLOAT_EQ(pc.m_attackSpeed, c.factor) << c.weapon;
    }
}

}  // namespace
