// The ids whose script is one ring or ground-picture routine with the id's own arguments: each
// launches its primitive with its texture on frame 0 only, its kind showing in the values it fills.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "script_run_fixture.h"
#include "support/log_capture.h"

namespace {

// It adds nothing to ScriptRun; the name of its own groups these tests.
class RingGroundRows : public script_run_testing::ScriptRun {};

// This phrase both filters the captured log lines and marks where the file name starts, so it has
// to match the logged text exactly, trailing space included.
constexpr const char* kMissingFile = "Can't find file ";

// Without a display no texture can be made: the names the script asked for show in the misses.
std::set<std::string> MissedNames(const testing_support::LogCapture& missing) {
    // A set folds repeated misses of one name together, so a script that asks for its texture
    // several times still gives a single entry.
    std::set<std::string> names;
    for (const testing_support::LogLine& line : missing.Lines()) {
        // The name is whatever follows the phrase. The line must contain it, which the capture's
        // filter below sees to; find would otherwise return npos and the cut would start at a
        // wrong place. Trailing line breaks and spaces are then stripped so that names compare
        // equal to the table's.
        std::string name = line.text.substr(line.text.find(kMissingFile) + std::string(kMissingFile).size());
        while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
        names.insert(name);
    }
    return names;
}

// Fields a row does not decide are not checked.
constexpr float kAny = -1;

// The speed is compared with the radius field of layer 0 and the hold with its angle field. The
// launched text reads frame:primitive id, so 0:30*2 means two launches of primitive 30 on frame 0.
struct ArgsCase {
    int32_t id;
    const char* launched;
    const char* texture;
    float scale, speed;  // the primitive's scale and layer 0's speed
    int16_t hold;        // layer 0's hold value (the ring wave's kind), -1 not checked
};

TEST_F(RingGroundRows, EachRowLaunchesWhatItsArgumentsSay) {
    // Ids that launch the same primitive are told apart by the other columns: 231 and 247 both
    // launch 41 with the same texture and scale and differ only in speed, 2 against 11, while 223
    // and 238 differ only in hold, 2 against 0.
    const ArgsCase cases[] = {
        // Ring rows.
        {200, "0:23", "effect\\ring_blue.tga", 4, 3.9f, 0},
        {397, "0:23", "effect\\ring_blue.tga", 4, 3.9f, 0},
        {679, "0:23", "effect\\ring_white.tga", 7, 3.9f, 0},
        {222, "0:24", "effect\\ring_black.tga", 0, 8, -1},
        {252, "0:24", "effect\\ring_yellow.tga", 0, 8, -1},
        {223, "0:31", "effect\\ring_white.tga", 0, 1, 2},
        {225, "0:31", "effect\\ring_red.tga", 0, 1, 0},
        {236, "0:31", "effect\\ring_blue.tga", 0, 1, 0},
        {237, "0:31", "effect\\magic_green.tga", 0, 1, 0},
        {238, "0:31", "effect\\ring_white.tga", 0, 1, 0},
        {263, "0:31", "effect\\ring_yellow.tga", 0, 1, 1},
        {773, "0:31", "effect\\ring_purple.tga", 0, 1, 1},
        {261, "0:31", "effect\\ring_yellow.tga", 0, 1, 0},
        {231, "0:41", "effect\\ring_blue.tga", 4, 2, 0},
        {247, "0:41", "effect\\ring_blue.tga", 4, 11, 0},
        {259, "0:41", "effect\\magic_green.tga", 7, 2, 0},
        {260, "0:41", "effect\\ring_red.tga", 6, 2, 0},
        {514, "0:113", "effect\\ring_blue.tga", 4, 20, -1},
        {513, "0:112", "effect\\magic_target.tga", kAny, kAny, -1},
        {564, "0:30*2", "effect\\ring_red.tga", kAny, kAny, -1},
        // Ground picture rows.
        {201, "0:28", "effect\\pikapika2.bmp", 4, 15, -1},
        {398, "0:28", "effect\\pikapika2.bmp", 4, 15, -1},
        {680, "0:28", "effect\\pikapika2.bmp", 15, 15, -1},
        {242, "0:39", "effect\\aaa copy.bmp", 5, 7, -1},
        {404, "0:39", "effect\\spiderweb.tga", 5, 12, -1},
        {671, "0:39", "effect\\hanmoon1.tga", 111, 10, -1},
        {672, "0:39", "effect\\hanmoon2.tga", 111, 10, -1},
        {447, "0:67", "effect\\foot_l2.tga", 100, 6, -1},
        {448, "0:67", "effect\\foot_r2.tga", 100, 6, -1},
        {517, "0:114", "effect\\white02.bmp", 5, 1.6f, -1},
        {410, "0:93", "effect\\alpha_center.tga", kAny, 50, -1},
    };
    for (const ArgsCase& c : cases) {
        SCOPED_TRACE(c.id);
        CQelEffect* effect = m_world.Launch(c.id, 300);
        // Both caches are emptied before each run, because many rows share a texture such as
        // ring_blue.tga and a name remembered from an earlier row might not be reported missing
        // again. It comes after Launch and before the capture starts, so the captured misses
        // belong to the script's run.
        g_textureCache.DestroyAll();
        CResourceCache::GetInstance().UnloadAll();
        const testing_support::LogCapture missing([](const testing_support::LogLine& line) {
            return line.text.find(kMissingFile) != std::string::npos;
        });
        // Four frames are run although the launch is on frame 0, so a repeat on frames 1 to 3
        // would lengthen the text and fail.
        EXPECT_EQ(RunScript(effect, 4).launched, c.launched);
        // Comparing with a set of one name also fails when the script asks for a second texture or
        // for none.
        EXPECT_EQ(MissedNames(missing), std::set<std::string>{c.texture});
        ASSERT_FALSE(effect->m_prims.empty());
        const CEffectPrim& prim = *effect->m_prims[0];
        // The texture list has its one entry even though the file was missing.
        EXPECT_EQ(prim.m_textures.size(), 1u);
        // The exact comparison works because an unchecked row holds this very constant and no row
        // expects a real value of -1.
        if (c.scale != kAny) {
            EXPECT_FLOAT_EQ(prim.m_scale, c.scale);
        }
        if (c.speed != kAny) {
            EXPECT_FLOAT_EQ(prim.m_layers[0].radius, c.speed);
        }
        // Zero is a real hold value that many rows expect, so only a negative one means not
        // checked.
        if (c.hold >= 0) {
            EXPECT_EQ(prim.m_layers[0].angle, c.hold);
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(RingGroundRows, TheSurgingWaveAndTheSpellCirclesKeepTheirExtras) {
    CQelEffect* surging = m_world.Launch(261, 300);
    RunScript(surging, 1);
    // at() throws when nothing was launched, which fails the test instead of reading past the end.
    EXPECT_FLOAT_EQ(surging->m_prims.at(0)->m_speedAccel, 99);
    // The @0 is the frame on which the sound was heard. With three frames run, the one-entry list
    // also shows that it is not repeated.
    const Run spell = RunScript(m_world.Launch(564), 3);
    EXPECT_EQ(spell.heard, std::vector<std::string>{"effect\\EF_BeginSpell.wav@0"});
}

}  // namespace
