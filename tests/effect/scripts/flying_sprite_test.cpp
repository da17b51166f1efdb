// The flying and monster sprite effects: the volleys' frames, headings, colours and fading, the
// summoned sprites' places on flat and sloping ground, and the rows of the monster sprite ids.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "script_steps.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

namespace {

using FlyingSprites = clip_scripts_testing::ScriptSteps;

// Ground that rises to the east and falls to the south.
class SlopedHost : public testing_support::RecordingActorHost {
public:
    // Height depends on both axes, so a sprite given the height of any other place is likely to be
    // caught. At x 10, z 20 it is 5 - 5 = 0; at x 10, z 60 it is 5 - 15 = -10.
    float GetGroundHeight(float x, float z) const override { return 0.5f * x - 0.25f * z; }
};

// Height is left out, so this is the distance from the origin along the ground.
float FlyingFlatDistance(const Vector3d& p) { return std::hypot(p.x, p.z); }

}  // namespace

TEST_F(FlyingSprites, FireballVolleyFliesThreeFadingFlightsTurnedApart) {
    CQelEffect* effect = m_world.Launch(891);
    // The target is set after the launch and still counts, because the script reads it on its own
    // steps, not when the effect is initialised.
    effect->m_targetX = 100;  // due east of the owner: heading 90
    // Each entry is the effect's frame and the kind of primitive launched on it. Three flights of
    // four copies start at frames 0, 6 and 12, and the last four frames launch nothing.
    EXPECT_EQ(LaunchLog(effect, 20), "0:5 1:5 2:5 3:5 6:5 7:5 8:5 9:5 12:5 13:5 14:5 15:5");
    EXPECT_EQ(Heard(), std::vector<std::string>{"effect\\EF_FireBall.wav"});
    EXPECT_EQ(s_heard[0].at.x, 0);  // at the listener
    // Indices 0 to 3 are the first flight, 4 to 7 the second and 8 to 11 the third. Within a
    // flight alpha falls from 200 on the first copy to 80 on the fourth. From flight to flight red
    // drops by 25 (55, 30, 5), and the heading goes from 90 to 5 degrees more, then 5 degrees
    // less.
    const struct {
        int index;
        float alpha, angle;
        int32_t red;
    } shots[] = {{0, 200, 90, 55}, {3, 80, 90, 55}, {4, 200, 95, 30}, {7, 80, 95, 30}, {8, 200, 85, 5}};
    for (const auto& s : shots) {
        SCOPED_TRACE(s.index);
        const CEffectPrim* prim = effect->m_prims[size_t(s.index)];
        EXPECT_EQ(prim->m_alpha, s.alpha);
        EXPECT_EQ(prim->m_red, s.red);
        EXPECT_EQ(prim->m_blue, 255);
        EXPECT_NEAR(prim->m_angle, s.angle, 1e-3);
        EXPECT_EQ(prim->m_duration, 20);
        EXPECT_EQ(prim->m_flags & 0x120, 0x120u);
        EXPECT_FLOAT_EQ(prim->m_speed, -5.0f);  // 100 units in 20 frames
        EXPECT_EQ(prim->m_ownerOffset.y, -15);
    }
    // The effect's last primitive has to follow each launch, since later messages to the effect
    // can be passed on to it.
    EXPECT_EQ(effect->m_lastPrim, effect->m_prims.back());

    CQelEffect* pale = m_world.Launch(913);
    // One frame is enough, as only the colour of the first copy is compared: red is 155 where id
    // 891 has 55.
    LaunchLog(pale, 1);
    EXPECT_EQ(pale->m_prims[0]->m_red, 155);
}

TEST_F(FlyingSprites, RocketPunchKeepsOwnColoursOnlyForItsFirstCopy) {
    CQelEffect* effect = m_world.Launch(806);
    effect->m_targetZ = 80;
    EXPECT_EQ(LaunchLog(effect, 10), "0:5 2:5 4:5 6:5");
    const float alphas[] = {254, 60, 40, 20};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CEffectPrim* prim = effect->m_prims[i];
        // Only the first copy carries flag 0x200; the three trailing ones are without it and much
        // fainter, at 60, 40 and 20 against 254.
        EXPECT_EQ((prim->m_flags & 0x200) != 0, i == 0);
        EXPECT_EQ(prim->m_flags & 0x100, 0x100u);
        EXPECT_EQ(prim->m_alpha, alphas[i]);
        // The 80 units to the target at 4 a frame take 20 frames.
        EXPECT_FLOAT_EQ(prim->m_speed, -4.0f);
    }
}

// The last green copy's alpha of -40 packs as none, not as a wrapped 216.
TEST_F(FlyingSprites, GreenPunchPacksItsNegativeAlphaAsNone) {
    CQelEffect* effect = m_world.Launch(935);
    effect->m_targetX = 50;
    EXPECT_EQ(LaunchLog(effect, 7), "0:5 2:5 4:5 6:5");
    // Alpha drops by 80 a copy: 200, 120, 40 and then -40, which has to be held at 0 before it is
    // shifted into the top byte.
    const uint32_t packed[] = {200, 120, 40, 0};
    for (size_t i = 0; i < 4; ++i) {
        const CEffectPrim* prim = effect->m_prims[i];
        EXPECT_EQ(prim->m_renderFlags, 5);
        // The shift binds before the or, so the first copy gives 200 << 24 | 0x69FF69 =
        // 0xC869FF69.
        EXPECT_EQ(prim->m_elements[0].argb, packed[i] << 24 | 0x69FF69u) << i;
    }
}

TEST_F(FlyingSprites, SpriteSentToItsOwnPlaceStandsAndEndsOnItsFirstStep) {
    CQelEffect* effect = m_world.Launch(806);
    // No target is set, so it stays at the zero point where the owner stands. The distance is 0
    // and the speed comes out as 0 too.
    LaunchLog(effect, 1);
    CEffectPrim* punch = effect->m_prims[0];
    EXPECT_EQ(punch->m_speed, 0);
    EXPECT_FALSE(punch->OnProcess());
}

TEST_F(FlyingSprites, SummonKindTwoRingsTenSpritesAtRadiusForty) {
    CQelEffect* effect = m_world.Launch(866);
    // The effect is run for twelve frames to show that the launches stop after the tenth.
    EXPECT_EQ(LaunchLog(effect, 12), "0:153 1:153 2:153 3:153 4:153 5:153 6:153 7:153 8:153 9:153");
    for (int f = 0; f < 10; ++f) {
        const CEffectPrim* prim = effect->m_prims[size_t(f)];
        // The sprites are 36 degrees apart, starting on the z axis: sprite 0 is at (0, 40) and
        // sprite 1 at about (23.5, 32.4).
        EXPECT_NEAR(prim->m_pos.x, 40 * std::sin(f * 36 * M_PI / 180), 1e-3) << f;
        EXPECT_NEAR(prim->m_pos.z, 40 * std::cos(f * 36 * M_PI / 180), 1e-3) << f;
        EXPECT_EQ(prim->m_scale, 0.6f);
        // Each sprite is launched a frame later than the one before and lives a frame less, so the
        // whole ring ends together.
        EXPECT_EQ(prim->m_duration, effect->m_duration - f);
        EXPECT_EQ(prim->m_layers[0].bytes[0], 2);
        EXPECT_EQ(prim->m_layers[1].state, 0);
    }
}

TEST_F(FlyingSprites, SummonKindZeroScattersFiftySpritesWithinFifty) {
    CQelEffect* effect = m_world.Launch(853);
    // Ten frames more than the fifty launches show that the scattering stops by itself.
    LaunchLog(effect, 60);
    ASSERT_EQ(effect->m_prims.size(), 50u);
    for (const CEffectPrim* prim : effect->m_prims) {
        // The distance is worked out again from rounded coordinates, so the lower bound of 5 needs
        // a little slack.
        EXPECT_GE(FlyingFlatDistance(prim->m_pos), 5 - 1e-3);
        EXPECT_LT(FlyingFlatDistance(prim->m_pos), 50);
        EXPECT_EQ(prim->m_scale, 0.7f);
    }
}

TEST_F(FlyingSprites, SummonedSpritesStandOnTheGroundUnderTheirOwnPlace) {
    // The object is not passed to anything: the test relies on its construction alone to supply
    // the ground heights, so it must come before the launches and outlive them.
    SlopedHost sloped;
    // The owner's height of 3 is not the ground's, which is 0 at this place, so copying the
    // owner's height would fail the check.
    m_world.owner.m_pos = Vector3d{10, 3, 20};
    CQelEffect* effect = m_world.Launch(866);
    LaunchLog(effect, 10);
    ASSERT_EQ(effect->m_prims.size(), 10u);
    for (const CEffectPrim* prim : effect->m_prims)
        EXPECT_FLOAT_EQ(prim->m_pos.y, 0.5f * prim->m_pos.x - 0.25f * prim->m_pos.z);
}

// Random draws answer 0, 1, 2 ... from each effect's start.
TEST_F(FlyingSprites, MonsterRowsLaunchTheirPrimitiveKindAndPicture) {
    const struct {
        int32_t id;
        int frames;
        const char* launches;
        uint8_t look;
        float scale;
        const char* sprite;
    } rows[] = {
        {852, 11, "0:152 1:152 2:152 3:152 4:152 5:152 6:152 7:152 8:152 9:152", 2, 0.3f, "몬스터\\lumka"},
        {901, 3, "0:167 1:167", 0, 1, "이팩트\\m_ef03"},
        {941, 3, "0:167 1:167", 4, 1, "이팩트\\m_ef05"},
        {933, 3, "0:168", 0, 1, "이팩트\\charEffect"},
        {917, 1, "0:153", 6, 0.4f, "몬스터\\pyrel"},
        {929, 1, "0:153", 8, 1.5f, "몬스터\\pix"},
    };
    // A single 4 by 4 image and 64 actions of one default motion are enough for the primitives to
    // load; the pictures themselves are not compared.
    SpriteFile sprite;
    sprite.rgba.push_back(SpriteRgbaImage{4, 4, std::vector<uint32_t>(16, 0xFF20C040u)});
    ActionFile act;
    act.actions.assign(64, {ActMotion{}});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        // Both files must be in place before the launch below, because the primitives look their
        // sprite up when the script launches them.
        PutData(std::string("sprite\\") + row.sprite + ".spr", WriteSprite(sprite));
        PutData(std::string("sprite\\") + row.sprite + ".act", WriteAction(act));
        // Starting the draws over for each row keeps its expected picture independent of the rows
        // before it.
        s_nextRand = 0;
        CQelEffect* effect = m_world.Launch(row.id);
        EXPECT_EQ(LaunchLog(effect, row.frames), row.launches);
        const CEffectPrim* prim = effect->m_prims[0];
        EXPECT_EQ(prim->m_layers[0].bytes[0], row.look);
        EXPECT_FLOAT_EQ(prim->m_scale, row.scale);
        // This has to stop the test on null, as comparing a null character pointer with a
        // std::string below is undefined.
        ASSERT_NE(prim->GetSpriteName(), nullptr);
        // The resource names are kept in lower case.
        std::string name = std::string("sprite\\") + row.sprite;
        // The Korean names have bytes above 127, which may be negative as plain char and are then
        // not valid input for tolower; hence the cast.
        for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(prim->GetSpriteName(), name + ".spr");
        EXPECT_EQ(prim->GetActName(), name + ".act");
    }
}

TEST_F(FlyingSprites, SpriteRingPlacesEightCopiesFortyFiveDegreesApart) {
    CQelEffect* effect = m_world.Launch(923);
    LaunchLog(effect, 2);
    ASSERT_EQ(effect->m_prims.size(), 2u);
    for (int copy = 0; copy < 8; ++copy) {
        // Eight copies fill two primitives of four layers each. Copy 5 is layer 1 of the second
        // primitive, and its turn is 45 + 180 = 225, which is 5 times 45.
        const PrimLayer& layer = effect->m_prims[size_t(copy / 4)]->m_layers[copy % 4];
        EXPECT_EQ(layer.turn, copy % 4 * 45 + copy / 4 * 180);
        EXPECT_NEAR(std::hypot(layer.corners[0].x, layer.corners[0].z), 5, 1e-4);
        EXPECT_EQ(layer.corners[0].y, -5);
        EXPECT_EQ(layer.bytes[0], 1);
    }
}
