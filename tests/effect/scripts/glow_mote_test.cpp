// Glow motes and sparkles around the owner, the storm cloud, the tinted after-images and the
// black cloak: their beats, their drawn values, and which owners are copied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/hallu_pc.h"
#include "actor/render_flags.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/glow_mote_scripts.h"
#include "row_script.h"
#include "script_run_fixture.h"

namespace {

// The base fixture's owner is not a player character, so this one adds a CPc for the scripts that
// copy their owner, along with helpers that tell when a copy was made and gather the copies.
class OwnerDressing : public script_run_testing::ScriptRun {
protected:
    // The destructor's body runs before the members are destroyed, so the effects and copies go
    // while m_character, which they were launched on, still exists. Without it they would outlive
    // the character.
    ~OwnerDressing() override { m_world.host.owned.clear(); }

    // Does by hand what the world's Launch does for its own owner: it ties the effect to
    // m_character and gives it to the host, which owns it from then on. The pointer returned is
    // valid only until the host's list is cleared or the object is deleted.
    CQelEffect* LaunchOnCharacter(int32_t id) {
        auto* effect = new CQelEffect;
        effect->InitStrEffect(&m_character, id, {});
        m_world.host.AddOwnedObject(effect);
        return effect;
    }
    // Runs the script steps times as the frame driver would, wrap included; the frames (before the
    // script's own wrap) on which a copy joined the world.
    std::vector<int32_t> CopyFrames(CQelEffect* effect, int steps) {
        std::vector<int32_t> frames;
        const EffectScript script = ScriptOf(effect->m_effectId);
        // The counter goes up after the script, so a script that sets it to 0 leaves it at 1 for
        // the next step.
        for (int i = 0; i < steps; ++i, ++effect->m_frame) {
            const size_t before = m_world.host.owned.size();
            // Read before the call, as the script may set the counter back; a copy made at the
            // wrap is therefore listed under 9998 and not under 0.
            const int32_t frame = effect->m_frame;
            script(*effect, RowOf(*effect));
            // A longer list of owned objects is taken as a new copy. The effect itself joined the
            // list at launch, before the count, and is not mistaken for one.
            if (m_world.host.owned.size() > before) frames.push_back(frame);
        }
        return frames;
    }
    std::vector<CCharacterCopy*> Copies() const {
        std::vector<CCharacterCopy*> copies;
        // The host's list also holds the effect, so the cast picks out the copies.
        for (const auto& object : m_world.host.owned)
            if (auto* copy = dynamic_cast<CCharacterCopy*>(object.get())) copies.push_back(copy);
        return copies;
    }

    CPc m_character;
};

// "0:16|2:16|...|last:16".
std::string EveryOtherFrame(int last) {
    // EveryOtherFrame(4) gives "0:16|2:16|4:16"; the separator is left out only before the first
    // entry. An odd last frame ends at the even one below it.
    std::string out;
    for (int f = 0; f <= last; f += 2) out += (out.empty() ? "" : "|") + std::to_string(f) + ":16";
    return out;
}

}  // namespace

// A row without a launch function runs the script of its id; the others call the function directly
// on id 1060. In 100 frames, 0 to 99, the last even one is 98, which makes fifty motes but at most
// one sound, on frame 0.
TEST_F(OwnerDressing, MotesComeOnEvenFramesToTheEndAndSoundOnce) {
    m_world.owner.m_pos = {40, -3, 70};
    const struct {
        int32_t id;
        void (*launch)(CQelEffect&, uint8_t);
        uint8_t kind;
        std::vector<std::string> heard;
    } rows[] = {
        {456, nullptr, 0, {"effect\\EF_IncAlacrity.wav@0"}},
        {1060, &LaunchGlowMotes, 2, {"effect\\EF_IncAlacrity.wav@0"}},
        {1060, &LaunchGlowMotes, 3, {"effect\\벨라 모키센.wav@0"}},
        {1060, &LaunchFallingSparkles, 1, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.id) + "/" + std::to_string(row.kind));
        CQelEffect* effect = m_world.Launch(row.id, 100);
        const Run run = row.launch ? RunSteps(effect, 100, [&] { row.launch(*effect, row.kind); })
                                   : RunScript(effect, 100);
        EXPECT_EQ(run.launched, EveryOtherFrame(98));
        EXPECT_EQ(run.heard, row.heard);
        EXPECT_EQ(effect->m_pos.x, 40.0f);
        // m_lastPrim must follow the newest mote, not stay at the first.
        EXPECT_EQ(effect->m_lastPrim, effect->m_prims.back());
        EXPECT_EQ(effect->m_prims.back()->m_duration, 50);
    }
}

// Each case restarts the draws, so the differences between rows come from the kind alone: large
// motes are 0.2 faster, 2 wider and 0.2 higher than small ones, and the falling sparkles differ
// only in colour. Motes rise at a steady speed, while falling sparkles start at rest and gather
// speed through the acceleration.
TEST_F(OwnerDressing, MotesAndSparklesTakeTheirSizeSpeedAndColourFromTheirKind) {
    // Draws answer 0, 1, 2 ...: the direction 0 puts every mote on +z.
    const struct {
        const char* what;
        void (*launch)(CQelEffect&, uint8_t);
        uint8_t kind;
        float z, y, speed, accel, width, height, maxAlpha;
        int32_t red, green, blue;
    } cases[] = {
        {"small motes", &LaunchGlowMotes, 0, 3, 0, 0.22f, 0, 2.3f, 0.1f, 60, 255, 255, 255},
        {"large motes", &LaunchGlowMotes, 2, 3, 0, 0.42f, 0, 4.3f, 0.3f, 60, 255, 255, 255},
        {"red falling", &LaunchFallingSparkles, 1, 4, -5, 0, -0.015f, 3.2f, 0.18f, 200, 255, 3, 3},
        {"blue falling", &LaunchFallingSparkles, 2, 4, -5, 0, -0.015f, 3.2f, 0.18f, 200, 3, 3, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s_nextRand = 0;
        CQelEffect* effect = m_world.Launch(1060, 100);
        c.launch(*effect, c.kind);
        const CEffectPrim* mote = effect->m_prims.at(0);
        // The x and z offsets come out of a direction and a distance, so they are compared with a
        // small tolerance, while y is exact.
        EXPECT_NEAR(mote->m_ownerOffset.z, c.z, 1e-5);
        EXPECT_NEAR(mote->m_ownerOffset.x, 0, 1e-5);
        EXPECT_EQ(mote->m_ownerOffset.y, c.y);
        EXPECT_FLOAT_EQ(mote->m_speed, c.speed);
        EXPECT_FLOAT_EQ(mote->m_speedAccel, c.accel);
        EXPECT_FLOAT_EQ(mote->m_width, c.width);
        EXPECT_FLOAT_EQ(mote->m_height, c.height);
        // A mote starts unseen and gains a twentieth of its full alpha per frame: 60 / 20 = 3 for
        // the motes and 200 / 20 = 10 for the sparkles, so it is at its fullest after 20 frames.
        // The fade out begins at frame 30 of its 50.
        EXPECT_FLOAT_EQ(mote->m_alphaSpeed, c.maxAlpha / 20);
        EXPECT_EQ(mote->m_alpha, 0.0f);
        EXPECT_EQ(mote->m_fadeOutFrame, 30);
        EXPECT_EQ((std::vector<int32_t>{mote->m_red, mote->m_green, mote->m_blue}),
                  (std::vector<int32_t>{c.red, c.green, c.blue}));
    }
}

TEST_F(OwnerDressing, RisingSparklesArePastelsAboveTheOwnerAndRideTheClip) {
    CQelEffect* effect = m_world.Launch(813, 100);
    s_nextRand = 0;
    // No clip: the clip step never ends the effect.
    EXPECT_EQ(RunScript(effect, 4).launched, "0:16|2:16");
    const CEffectPrim* sparkle = effect->m_prims[0];
    // Above the owner means a negative y, as y grows downwards here.
    EXPECT_EQ(sparkle->m_ownerOffset.y, -20.0f);
    EXPECT_FLOAT_EQ(sparkle->m_speedAccel, 0.015f);
    // Colour draws 3, 4, 5: full red only.
    EXPECT_EQ((std::vector<int32_t>{sparkle->m_red, sparkle->m_green, sparkle->m_blue}),
              (std::vector<int32_t>{255, 140, 140}));
}

// The script float counts as a height only when it is over 1; 0 and 1 both fall back to 50, and
// 1.5 is already taken as it stands.
TEST_F(OwnerDressing, ThunderCloudHangsItsHeightAboveTheOwnerOnFrameZeroOnly) {
    const struct {
        float scriptFloat;
        float height;
    } cases[] = {{0, 50}, {1, 50}, {1.5f, 1.5f}, {300, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scriptFloat);
        CQelEffect* effect = m_world.Launch(665);
        effect->m_scriptFloat = c.scriptFloat;
        EXPECT_EQ(RunScript(effect, 5).launched, "0:127");
        CEffectPrim* cloud = effect->m_prims[0];
        EXPECT_EQ(cloud->m_duration, 200);
        EXPECT_EQ(cloud->m_layers[0].extra(7), -c.height);
        // The byte holds just the low eight bits of the whole number: 300 becomes 300 - 256 = 44
        // and 1.5 becomes 1. The full height is the one in extra(7).
        EXPECT_EQ(cloud->m_layers[0].bytes[4], uint8_t(int(c.height)));
        for (const PrimLayer& layer : cloud->m_layers) EXPECT_EQ(layer.state, 1);
    }
}

// Id 617 copies every 20 frames and id 752 every 10. Near the wrap, 9990 is a multiple of 10 but
// not of 20, so only 752 copies there; both copy at 9998, where the counter goes to 0 and meets
// the beat again within the same step.
TEST_F(OwnerDressing, AfterImagesCopyOnTheirBeatAndAgainWhereTheCounterWraps) {
    const struct {
        int32_t id;
        std::vector<int32_t> early, late;
        uint32_t rgb;
    } rows[] = {
        {617, {0, 20, 40}, {9998}, 0x9B9BFF},
        {752, {0, 10, 20, 30, 40}, {9990, 9998}, 0xE1E1FF},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        CQelEffect* effect = LaunchOnCharacter(row.id);
        EXPECT_EQ(effect->m_duration, 9999);
        // 41 steps cover frames 0 to 40, so that the beat on 40 is included.
        EXPECT_EQ(CopyFrames(effect, 41), row.early);
        effect->m_frame = 9990;
        EXPECT_EQ(CopyFrames(effect, 12), row.late);
        // Nine steps take the counter from 9990 through 9998, where it is set to 0 and then raised
        // to 1; the three steps left bring it to 4.
        EXPECT_EQ(effect->m_frame, 4);
        EXPECT_EQ(m_character.m_color & 0xFFFFFF, row.rgb);
        // Each copy carries the same tint as its owner, the one made on the very first frame
        // included.
        for (const CCharacterCopy* copy : Copies()) EXPECT_EQ(copy->m_color & 0xFFFFFF, row.rgb);
        // Otherwise the next row would also find this row's copies, which have the other tint. The
        // effect goes with them, so its pointer must not be used after this.
        m_world.host.owned.clear();
    }
}

TEST_F(OwnerDressing, AnOwnerThatIsNoCharacterIsTintedButNeverCopied) {
    for (int32_t id : {617, 752}) {
        SCOPED_TRACE(id);
        CQelEffect* effect = m_world.Launch(id);
        // 21 steps pass the beat at frame 20 for both ids, so an empty list shows that the copy
        // was refused and not just that it was not yet due.
        EXPECT_TRUE(CopyFrames(effect, 21).empty());
        EXPECT_NE(m_world.owner.m_color & 0xFFFFFF, 0xFFFFFFu);
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(OwnerDressing, CloakTurnsTheOwnerBlackAtAlphaFiftyEveryFrame) {
    CQelEffect* effect = m_world.Launch(809);
    for (int f = 0; f < 3; ++f) {
        // The colour is put back before each pass, so a script that set it only once would fail on
        // the second. In 0x32000000 the top byte is the alpha, 0x32 = 50, and the three colour
        // bytes are 0.
        m_world.owner.m_color = 0xFF102030;
        m_world.Pass();
        EXPECT_EQ(m_world.owner.m_color, 0x32000000u) << f;
    }
    EXPECT_EQ(Heard(), std::vector<std::string>{"effect\\shivman_cloaking.wav"});
    EXPECT_TRUE(m_world.Alive(effect));
}

// Three outcomes are told apart: a tint together with the additive bit, white without that bit,
// and an owner the step does not touch. The start colour (1, 2, 3) is none of the values the
// scripts set, so a missing write cannot pass for a reset to white.
TEST_F(OwnerDressing, BlinksTintTheOwnerInTheirWindowWhileSparklesComeOnEvenFrames) {
    // Before each step the owner is (1, 2, 3) with no bits; what the step leaves.
    constexpr uint32_t kUntouched = 0x010203, kWhite = 0xFFFFFF;
    const struct {
        int32_t id, frame;
        uint32_t rgb, flags;
        size_t launched;  // sparkles or motes this step
    } steps[] = {
        {777, 0, 0x9B9BFF, kFlagAdditive | kFlagGlow, 1},
        {777, 59, kWhite, kFlagGlow, 0},
        {779, 60, 0x9B9BFF, kFlagAdditive | kFlagGlow, 1},
        {779, 61, kUntouched, 0, 0},
        {847, 3, kUntouched, 0, 0},
        {847, 4, 0xFF59B6, kFlagAdditive, 1},
        {848, 5, kWhite, 0, 0},
        {848, 90, 0xB659FF, kFlagAdditive, 1},
        {864, 90, 0xB659FF, kFlagAdditive, 2},
        {864, 91, kUntouched, 0, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.id) + " at " + std::to_string(s.frame));
        // A new effect for each row, put straight on the frame in question and run for one step,
        // so m_prims counts only what that step launched. At frame 90, id 864 launches two where
        // 848 launches one.
        CQelEffect* effect = m_world.Launch(s.id, 100);
        m_world.owner.SetArgb(-1, 1, 2, 3);
        m_world.owner.m_renderFlags = 0;
        effect->m_frame = s.frame;
        EXPECT_TRUE(ScriptOf(s.id)(*effect, RowOf(*effect)));
        EXPECT_EQ(m_world.owner.m_color & 0xFFFFFF, s.rgb);
        EXPECT_EQ(m_world.owner.m_renderFlags, s.flags);
        EXPECT_EQ(effect->m_prims.size(), s.launched);
    }
}
