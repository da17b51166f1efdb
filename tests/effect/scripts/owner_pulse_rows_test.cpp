// The high-id scripts from 800 on: which waves sound where and when the view shakes, what they
// do to their owner frame by frame, the dance turn, the illusion trail and the clips that end them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actor/ground_objects.h"
#include "actor/hallu_pc.h"
#include "actor/render_flags.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"
#include "res/resource_cache.h"
#include "row_script.h"
#include "script_run_fixture.h"

namespace {

// The colour the owner is given before each frame: a frame that leaves it has not tinted.
constexpr uint32_t kPulseUntinted = 0x010203;
// Any colour but the one given before the frame.
constexpr uint32_t kPulseNewTint = 0xFFFFFFFF;

struct LatePulseProbe {
    int32_t frame;
    uint32_t rgb;
    uint32_t flags;
};

struct LatePulseRow {
    int32_t id;
    std::vector<LatePulseProbe> probes;
};

class LateHighIds : public script_run_testing::ScriptRun {
protected:
    ~LateHighIds() override { m_world.host.owned.clear(); }

    // Runs frames 0 to frames - 1 with the owner one unit further along x each frame: the waves as
    // "name@frame" followed by "listener", "owner" or "stays" (heard where the effect stood), and
    // the shakes as "shake@frame".
    std::vector<std::string> Events(int32_t id, int frames) {
        CQelEffect* effect = m_world.Launch(id, 5000);
        const EffectScript script = ScriptOf(id);
        std::vector<std::string> events;
        for (int f = 0; f < frames; ++f) {
            m_world.owner.m_pos = {float(f + 1), 0, 50};
            const Vector3d before = effect->m_pos;
            const size_t heard = s_heard.size(), told = m_world.host.modeMessages.size();
            effect->m_frame = f;
            script(*effect, RowOf(*effect));
            for (size_t h = heard; h < s_heard.size(); ++h) {
                const Vector3d at = s_heard[h].at;
                const char* where = at.x == 0 && at.z == 0 ? "listener"
                                    : at.x == float(f + 1) ? "owner"
                                    : at.x == before.x     ? "stays"
                                                           : "elsewhere";
                events.push_back(s_heard[h].name + "@" + std::to_string(f) + " " + where);
            }
            for (size_t m = told; m < m_world.host.modeMessages.size(); ++m)
                if (m_world.host.modeMessages[m].message == 122)
                    events.push_back("shake@" + std::to_string(f));
        }
        m_world.host.DeleteOwnedObject(effect);
        return events;
    }

    // Runs frames 0 to the last probe's, the owner untinted and without bits before each, and checks
    // the owner after each probed frame.
    void CheckOwner(const LatePulseRow& row) {
        CQelEffect* effect = m_world.Launch(row.id, 5000);
        const EffectScript script = ScriptOf(row.id);
        s_nextRand = 0;
        size_t next = 0;
        for (int f = 0; next < row.probes.size(); ++f) {
            m_world.owner.SetArgb(-1, 1, 2, 3);
            m_world.owner.m_renderFlags = 0;
            effect->m_frame = f;
            EXPECT_TRUE(script(*effect, RowOf(*effect)));
            const LatePulseProbe& probe = row.probes[next];
            if (probe.frame != f) continue;
            ++next;
            const uint32_t rgb = m_world.owner.m_color & 0xFFFFFF;
            if (probe.rgb == kPulseNewTint)
                EXPECT_NE(rgb, kPulseUntinted) << row.id << " frame " << f;
            else
                EXPECT_EQ(rgb, probe.rgb) << row.id << " frame " << f;
            EXPECT_EQ(m_world.owner.m_renderFlags, probe.flags) << row.id << " frame " << f;
        }
        m_world.host.DeleteOwnedObject(effect);
    }

    // An effect of the id on another owner, handed to the world.
    CQelEffect* LaunchOn(CRenderObject& owner, int32_t id, int32_t duration) {
        auto* effect = new CQelEffect;
        effect->InitStrEffect(&owner, id, {});
        effect->m_duration = duration;
        m_world.host.AddOwnedObject(effect);
        return effect;
    }

    std::vector<CHalluPC2*> Illusions() const {
        std::vector<CHalluPC2*> copies;
        for (const auto& object : m_world.host.owned)
            if (auto* copy = dynamic_cast<CHalluPC2*>(object.get())) copies.push_back(copy);
        return copies;
    }

    CPc m_character;
    CItem m_item;
};

constexpr uint32_t kLateAddGlow = kFlagAdditive | kFlagGlow;

}  // namespace

TEST_F(LateHighIds, WavesAndShakesOfTheEightHundreds) {
    struct Row {
        int32_t id;
        int frames;
        std::vector<std::string> events;
    };
    const std::string chime = "effect\\자르텐.wav", dragon = "effect\\asc_쿠르반토.wav";
    const Row rows[] = {
        {800, 10, {}},
        {802, 10, {"effect\\hx_ivorydungeon.wav@6 listener"}},
        // Shakes of the storm's own among the sounds of its meteors.
        {804,
         90,
         {"effect\\vizrel_meteo.wav@0 owner", "effect\\fowler_boomsnare.wav@0 owner", "shake@0",
          "effect\\hx_quadcyclone.wav@10 owner", "effect\\hx_quadcyclone.wav@20 owner", "shake@40",
          "effect\\hx_quadcyclone.wav@50 owner", "effect\\hx_quadcyclone.wav@80 owner", "shake@80"}},
        {805, 10, {"effect\\EF_BeginSpell.wav@0 listener"}},
        // The intimidation sounds where the smite left the effect.
        {807, 40, {"effect\\EF_Smite.wav@0 owner", "effect\\rav_intimidate.wav@35 stays"}},
        {810, 30, {"effect\\triangle.wav@25 stays"}},
        {820, 40, {chime + "@1 owner", chime + "@11 owner", chime + "@21 owner", chime + "@31 owner"}},
        {825, 5, {"effect\\dimension.wav@1 listener"}},
        {830, 5, {"effect\\EF_BeginSpell.wav@1 listener"}},
        // The heavy blow without its own sound.
        {835, 50, {"shake@44"}},
        {869, 40, {chime + "@1 owner", chime + "@11 owner", chime + "@21 owner", chime + "@31 owner"}},
        {885, 10, {dragon + "@5 owner"}},
        {889, 10, {dragon + "@5 owner"}},
    };
    for (const Row& row : rows) EXPECT_EQ(Events(row.id, row.frames), row.events) << row.id;
}

// Forty frames of each launcher row: the primitives each frame launched, runs of one id as "id*n".
TEST_F(LateHighIds, LaunchesOfTheEightHundreds) {
    struct Row {
        int32_t id;
        const char* launched;
    };
    const Row rows[] = {
        {800, "0:137*3"},    {899, "0:137*6"},
        {802, "0:90*2"},     {804, "0:140,137*7|25:140"},
        {807, "0:43*20"},    {810, "0:43*10"},
        {820, "0:43*8"},     {869, "0:43*4"},
        {822, "0:39,63"},    {825, "0:66,39,63"},
        {827, "0:143,63"},   {828, "0:39,63"},
        {829, "0:143*3,63"}, {830, "0:144*2"},
        {831, "0:149,161"},  {834, "5:75*2"},
        {880, "0:158*2"},    {836, "0:56*8"},
        {893, "0:56*8"},     {846, "0:150*40"},
        {881, "0:28*2"},     {883, "0:160,63,60|30:60"},
        {885, "0:89*8"},     {889, "0:44*20"},
        {894, "0:88"},
    };
    for (const Row& row : rows) {
        s_nextRand = 0;
        EXPECT_EQ(RunScript(m_world.Launch(row.id, 5000), 40).launched, row.launched) << row.id;
    }
}

TEST_F(LateHighIds, OwnerLooksOfTheEightHundreds) {
    constexpr uint32_t kUn = kPulseUntinted, kNew = kPulseNewTint, kWhite = 0xFFFFFF;
    const LatePulseRow rows[] = {
        // Random colours every frame, drawn blue first; the glow on two frames of five.
        {805,
         {{0, 0x020100, kFlagAdditive},
          {1, kNew, kFlagAdditive},
          {2, kNew, 0},
          {4, kNew, 0},
          {5, kNew, kFlagAdditive},
          {6, kNew, kFlagAdditive},
          {7, kNew, 0},
          {10, kNew, kFlagAdditive}}},
        // Black and white without a bit; black after the window's even last frame.
        {812, {{5, kUn, 0}, {6, 0, 0}, {7, kWhite, 0}, {60, 0, 0}, {61, kUn, 0}}},
        {823, {{0, kUn, kFlagTilt}, {90, kUn, kFlagTilt}}},
        {832,
         {{3, kUn, 0},
          {4, 0x0505FF, kLateAddGlow},
          {5, kWhite, 0},
          {52, 0x0505FF, kLateAddGlow},
          {53, kUn, 0}}},
        {835, {{19, kUn, 0}, {20, 0xFFFF96, kFlagGlow}, {100, 0xFFFF96, kFlagGlow}, {101, kUn, 0}}},
        {886,
         {{0, 0x0000FF, kLateAddGlow | kFlagAfterImages},
          {30, 0x0000FF, kLateAddGlow | kFlagAfterImages},
          {31, kUn, kFlagAfterImages}}},
    };
    for (const LatePulseRow& row : rows) CheckOwner(row);

    // The after-images follow the frame, set whether or not the bit was already there.
    CQelEffect* wave = m_world.Launch(886, 300);
    m_world.owner.m_renderFlags = kFlagAfterImages;
    wave->m_frame = 57;
    RunRowScript(*wave);
    EXPECT_EQ(m_world.owner.m_effectTick, 57);
}

TEST_F(LateHighIds, TheDanceTurnRisesFallsAndStopsAfterNineHundredFiftyFourDegrees) {
    CQelEffect* effect = m_world.Launch(890, 100);
    m_world.owner.m_state = 1;  // the turn does not look at the state
    m_world.owner.m_angle = 0;
    std::vector<float> steps;
    float last = 0;
    for (int f = 0; f < 60; ++f) {
        effect->m_frame = f;
        RunRowScript(*effect);
        const float angle = m_world.owner.m_angle;
        ASSERT_LE(angle, 360.0f) << "frame " << f;
        steps.push_back(angle < last ? angle + 360 - last : angle - last);
        last = angle;
    }
    EXPECT_FLOAT_EQ(steps[7], 12);
    EXPECT_FLOAT_EQ(steps[20], 24) << "rising";
    EXPECT_FLOAT_EQ(steps[23], 48) << "the fastest";
    EXPECT_FLOAT_EQ(steps[40], 12) << "falling";
    float turned = 0;
    for (int f = 0; f <= 45; ++f) turned += steps[size_t(f)];
    EXPECT_FLOAT_EQ(turned, 954);
    for (size_t f = 46; f < steps.size(); ++f) EXPECT_EQ(steps[f], 0) << "frame " << f;
    EXPECT_FLOAT_EQ(m_world.owner.m_angle, 954 - 720);
}

TEST_F(LateHighIds, TheMeteorStormOfItsTwinsIsTheSameScript) {
    m_world.owner.m_pos = {12, 0, -8};
    s_nextRand = 0;
    const Run storm = RunScript(m_world.Launch(804, 600), 90);
    EXPECT_FALSE(storm.launched.empty());
    for (int32_t twin : {970, 971, 972, 973}) {
        s_nextRand = 0;
        EXPECT_EQ(RunScript(m_world.Launch(twin, 600), 90).launched, storm.launched) << twin;
    }
    // 904's thrown streaks are 836's.
    s_nextRand = 0;
    const Run streaks = RunScript(m_world.Launch(836, 300), 20);
    EXPECT_FALSE(streaks.launched.empty());
    s_nextRand = 0;
    EXPECT_EQ(RunScript(m_world.Launch(904, 300), 20).launched, streaks.launched);
}

TEST_F(LateHighIds, WavesOfTheNineHundredsAndTheResultClips) {
    struct Row {
        int32_t id;
        int frames;
        std::vector<std::string> events;
    };
    const std::string drop = "effect\\게른달.wav";
    const Row rows[] = {
        {906, 30, {drop + "@3 owner", "effect\\VG_BUCKLERSLAM.wav@25 owner"}},
        {907, 30, {"effect\\VG_NEEDLETHRUSTER.wav@26 owner"}},
        {930, 30, {drop + "@3 owner", "effect\\S노키멘다루센.wav@22 owner"}},
        {944, 5, {"effect\\루멘 파스톨.wav@1 listener"}},
        {1015, 3, {"effect\\p_success.wav@0 owner"}},
        {1016, 3, {"effect\\p_failed.wav@0 owner"}},
        {1018, 3, {"effect\\p_failed.wav@0 owner"}},
    };
    for (const Row& row : rows) EXPECT_EQ(Events(row.id, row.frames), row.events) << row.id;

    // The result clips end with their clip: its layers run to frame 6, the step of frame 7 ends it.
    clip_scripts_testing::WritePlainClip(*this, "rune_success.str", 6);
    CResourceCache::GetInstance().UnloadAll();
    CQelEffect* success = m_world.Launch(1015, 100);
    int lived = 0;
    while (m_world.Alive(success) && lived < 50) {
        m_world.Pass();
        ++lived;
    }
    EXPECT_EQ(lived, 8);
}

TEST_F(LateHighIds, LaunchesOfTheNineHundreds) {
    struct Row {
        int32_t id;
        const char* launched;
    };
    const Row rows[] = {
        {905, "0:88"},    {906, "0:87,88"},  {930, "0:87*3,88"}, {907, "0:43*8"},
        {921, "0:5*2"},   {931, "0:151*2"},  {939, "0-3:169"},   {944, "0:157|10:157|20:157|30:157"},
        {945, "0:33*65"}, {1045, "0:33*30"},
    };
    for (const Row& row : rows) {
        s_nextRand = 0;
        EXPECT_EQ(RunScript(m_world.Launch(row.id, 5000), 40).launched, row.launched) << row.id;
    }
}

TEST_F(LateHighIds, OwnerLooksOfTheNineHundreds) {
    constexpr uint32_t kUn = kPulseUntinted, kWhite = 0xFFFFFF;
    const LatePulseRow rows[] = {
        {907,
         {{0, kUn, kFlagRedCopies},
          {1, kUn, kFlagRedCopies},
          {2, kUn, 0},
          {3, kUn, 0},
          {4, kUn, kFlagRedCopies}}},
        // Blue on even frames 6 to 40, white on the odd ones between.
        {928,
         {{5, kUn, 0},
          {6, 0x0000FF, kLateAddGlow},
          {7, kWhite, kFlagGlow},
          {39, kWhite, kFlagGlow},
          {40, 0x0000FF, kLateAddGlow},
          {41, kUn, 0}}},
        // Bits only, on frames 10 to 34 whose number modulo 4 is 0 or 1.
        {934,
         {{9, kUn, 0},
          {10, kUn, 0},
          {12, kUn, kLateAddGlow},
          {13, kUn, kLateAddGlow},
          {14, kUn, 0},
          {32, kUn, kLateAddGlow},
          {33, kUn, kLateAddGlow},
          {34, kUn, 0},
          {36, kUn, 0}}},
        {936, {{0, 0xFF0000, kLateAddGlow | kFlagAfterImages}, {31, kUn, kFlagAfterImages}}},
        {937, {{30, 0xFFFF00, kLateAddGlow | kFlagAfterImages}}},
        {938, {{30, 0x502800, kLateAddGlow | kFlagAfterImages}}},
        {943, {{4, 0x37FF37, kLateAddGlow}, {5, kWhite, 0}, {53, kUn, 0}}},
        {963, {{0, 0x696969, 0}, {500, 0x696969, 0}}},
    };
    for (const LatePulseRow& row : rows) CheckOwner(row);

    // The blue copies keep the age they found clear.
    CQelEffect* copies = m_world.Launch(1003, 100);
    m_world.owner.m_renderFlags = 0;
    RunRowScript(*copies);
    EXPECT_EQ(m_world.owner.m_renderFlags, uint32_t(kFlagBlueFlash));
    EXPECT_EQ(m_world.owner.m_fadeStep, 20);
    m_world.owner.m_fadeStep = 33;
    RunRowScript(*copies);
    EXPECT_EQ(m_world.owner.m_fadeStep, 33);
}

TEST_F(LateHighIds, TheIllusionTrailLeavesOneGreyCopyAFrameBehindACharacter) {
    m_character.m_pos = {100, 4, 200};
    CQelEffect* trail = LaunchOn(m_character, 1004, 99999999);
    struct Step {
        float heading;
        float dx, dz;  // where the copy stands from the character
    };
    const Step steps[] = {{0, 0, 5}, {90, -5, 0}, {180, 0, -5}, {270.9f, 5, 0}};
    size_t made = 0;
    for (const Step& s : steps) {
        m_character.m_angle = s.heading;
        m_world.Pass();
        // Copies made earlier may still be in the list: the newest is the last.
        const std::vector<CHalluPC2*> copies = Illusions();
        ASSERT_EQ(copies.size(), ++made) << s.heading;
        const CHalluPC2* copy = copies.back();
        EXPECT_NEAR(copy->m_pos.x, 100 + s.dx, 1e-3) << s.heading;
        EXPECT_FLOAT_EQ(copy->m_pos.y, 4) << s.heading;
        EXPECT_NEAR(copy->m_pos.z, 200 + s.dz, 1e-3) << s.heading;
    }
    EXPECT_TRUE(m_world.Alive(trail));
    // Ending the trail leaves its copies with the world.
    m_world.host.DeleteOwnedObject(trail);
    EXPECT_EQ(Illusions().size(), made);

    // Translucent grey on the frame it is made.
    CQelEffect* another = LaunchOn(m_character, 1004, 99999999);
    RunRowScript(*another);
    EXPECT_EQ(Illusions().back()->m_color, 0x64C0C0C0u);
}

TEST_F(LateHighIds, OwnersThatAreNoActorMakeNoCopyAndLiftNoClip) {
    // An item on the ground: no copies, no head offset, nothing read past it.
    CQelEffect* trail = LaunchOn(m_item, 1004, 99999999);
    for (int i = 0; i < 5; ++i) m_world.Pass();
    EXPECT_TRUE(m_world.Alive(trail));
    EXPECT_TRUE(Illusions().empty());

    // Without its clip it ends at once.
    EXPECT_FALSE(RunRowScript(*LaunchOn(m_item, 1057, 9999)));

    clip_scripts_testing::WritePlainClip(*this, "EH_OBLATIONEX_ring.str", 4);
    CResourceCache::GetInstance().UnloadAll();
    CQelEffect* onItem = LaunchOn(m_item, 1057, 9999);
    ASSERT_TRUE(RunRowScript(*onItem));
    const float itemY = onItem->m_screenY;
    ASSERT_TRUE(onItem->ProcessStrClip(0, 0, 0));
    EXPECT_FLOAT_EQ(itemY - onItem->m_screenY, -5);

    // A character in its other outfit lifts the clip by its head offset of 30.
    m_character.m_pos = m_item.m_pos;
    m_character.SetAltOutfit(1);
    ASSERT_EQ(m_character.GetHeadOffset(), 30);
    CQelEffect* onActor = LaunchOn(m_character, 1057, 9999);
    ASSERT_TRUE(RunRowScript(*onActor));
    EXPECT_FLOAT_EQ(onActor->m_screenY - onItem->m_screenY, -35);
}
