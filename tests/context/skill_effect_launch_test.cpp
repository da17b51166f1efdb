// What a skill's use, and a ground skill's landing, launch and play: the Lua data first, else the
// built-in rows, recorded behind the hooks the game floor fills in the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "context/actor_id_param.h"
#include "context/skill_effects.h"
#include "context_fixture.h"
#include "core/mode_bridge.h"
#include "effect/qel_effect.h"
#include "main/floor_hooks.h"
#include "res/altitude_res.h"
#include "support/bare_actor.h"

namespace {

// %g keeps six significant digits and drops trailing zeros, so 30 prints as 30 and 37.5 as 37.5. A
// large value is rounded in the text, so a test that needs the exact number has to read it from
// the recorder and not from the log.
std::string PointText(const Vector3d& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g,%g,%g)", p.x, p.y, p.z);
    return text;
}

// The point that carries an actor id to an effect, as the recorder writes it.
std::string IdPointText(uint32_t id) { return PointText({0, ActorIdAsLaunchParam(id), 0}); }

// What the hooks were asked, one line each, in order. Launches read "C26", "T26" or "P26" by the
// object they went to; the messages to a launched effect follow it.
struct EffectRecorder {
    std::vector<std::string> log;
    std::set<int> registered;  // ids the effect manager makes
    std::set<int> noEffect;    // ids whose launch gives no effect
    // Filled by a test to pretend that an actor already carries an effect. Launches do not add to
    // it, so one skill's launches cannot change how the next one branches.
    std::map<const CGameActor*, std::set<int>> attached;
    // What the hook launchSkillEffectAt reports back after logging its line.
    bool launchAtAnswer = true;
    testing_support::BareActor caster, target, player;
    bool hasPlayer = true;
    C3dAttr altitude;
    // A deque because growing it at the end leaves earlier elements where they are. Pointers
    // handed out by launchEffect therefore stay valid while later launches add more; a vector
    // could move them.
    std::deque<CQelEffect> effects;
    // The last point sent to a launched effect, kept unrounded beside its printed form.
    Vector3d lastTarget;

    // Ids and positions differ between the three actors, so a logged id or point tells which one
    // it came from.
    EffectRecorder() {
        caster.m_gid = 1;
        caster.m_pos = {10, 0, 20};
        target.m_gid = 2;
        target.m_pos = {30, -5, 40};
        player.m_gid = 3;
        player.m_pos = {1, 2, 3};
        // 40 x 40 cells of 5 units around the origin, each as high as its column + 100 x its row.
        altitude.SetSize(40, 40);
        // All corners of a cell get the same height, so the ground is flat inside it. Column 27 of
        // row 28, for example, lies at 27 + 100 * 28 = 2827, a number that names the cell it was
        // read from.
        for (int row = 0; row < 40; ++row)
            for (int column = 0; column < 40; ++column)
                for (float& h : altitude.GetCell(column, row)->h) h = float(column + 100 * row);
    }

    // Actors are told apart by address, so a null or foreign pointer shows as "?" in the log and
    // is not dereferenced.
    std::string Name(const CGameActor* actor) const {
        if (actor == &caster) return "C";
        if (actor == &target) return "T";
        return actor == &player ? "P" : "?";
    }
};

// The hook lambdas capture nothing and reach the recorder through this pointer. The fixture sets
// it before installing them, and it must stay set as long as they can be called.
EffectRecorder* g_effectRecorder = nullptr;

void RecordLine(const std::string& line) { g_effectRecorder->log.push_back(line); }

SkillEffectHooks RecordingHooks() {
    SkillEffectHooks hooks;
    hooks.actorId = [](const CGameActor* actor) { return actor->m_gid; };
    hooks.actorPosition = [](const CGameActor* actor) { return actor->m_pos; };
    // Looking up an actor the test did not mention inserts an empty set for it, which answers that
    // nothing is attached.
    hooks.hasAttachedEffect = [](const CGameActor* actor, int id) {
        return g_effectRecorder->attached[actor].contains(id);
    };
    // The line is logged before the effect is refused, so a launch that yields no effect still
    // shows up. What tells the two cases apart is whether message lines follow it.
    hooks.launchEffect = [](CGameActor* object, int id) -> CQelEffect* {
        RecordLine(g_effectRecorder->Name(object) + std::to_string(id));
        if (g_effectRecorder->noEffect.contains(id)) return nullptr;
        return &g_effectRecorder->effects.emplace_back();
    };
    hooks.sendEffectTarget = [](CQelEffect*, const Vector3d& point) {
        g_effectRecorder->lastTarget = point;
        RecordLine("  14 " + PointText(point));
    };
    hooks.sendEffectCount = [](CQelEffect*, int count) { RecordLine("  44 " + std::to_string(count)); };
    hooks.isRegistered = [](int id) { return g_effectRecorder->registered.contains(id); };
    hooks.createEffect = [](uint32_t owner, int id, const Vector3d& at, uint32_t targetId) {
        RecordLine("create " + std::to_string(id) + " owner " + std::to_string(owner) + " at " +
                   PointText(at) + " target " + std::to_string(targetId));
    };
    // An invented duration that depends on the id, so a lifetime derived from it can be
    // recognised: effect 300 gives 30, and the ground test expects its dummy to live for 40.
    hooks.effectDuration = [](int id) { return id / 10; };
    hooks.playerActor = []() -> CGameActor* {
        return g_effectRecorder->hasPlayer ? &g_effectRecorder->player : nullptr;
    };
    hooks.altitudeMap = []() -> const C3dAttr* { return &g_effectRecorder->altitude; };
    hooks.spawnDummyEffectLauncher = [](const Vector3d& at, int id, int lifetime) {
        RecordLine("dummy " + std::to_string(id) + " at " + PointText(at) + " for " +
                   std::to_string(lifetime));
    };
    // Logs the owner and the target by letter, then hands back launchAtAnswer, so a test can
    // choose how the caller goes on.
    hooks.launchSkillEffectAt = [](int id, CGameActor* owner, CGameActor* target, int value) {
        RecordLine(std::string(1, 'A') + std::to_string(id) + " " + g_effectRecorder->Name(owner) +
                   g_effectRecorder->Name(target) + " " + std::to_string(value));
        return g_effectRecorder->launchAtAnswer;
    };
    hooks.makeSkillArrowEffect = [](const Vector3d& from, const Vector3d& to, float value) {
        char text[16];
        std::snprintf(text, sizeof text, " %g", value);
        RecordLine("arrow " + PointText(from) + " " + PointText(to) + text);
    };
    // The grid of the altitude map: 40 cells of 5 units, centred on the origin.
    hooks.worldToCell = [](float x, float z, int& cellX, int& cellY) {
        // The cast cuts towards zero, which equals rounding down as long as the sum is not
        // negative, that is from -100 upwards. The target at x 30, z 40 falls into cell (20 + 6,
        // 20 + 8) = (26, 28).
        cellX = int(20 + x / 5);
        cellY = int(20 + z / 5);
    };
    hooks.cellToWorld = [](int cellX, int cellY, float& x, float& z) {
        // The added 2.5 is half a cell and moves the point from the cell's edge to its centre:
        // cell 26 starts at 30 and gives 32.5.
        x = float(cellX - 20) * 5 + 2.5f;
        z = float(cellY - 20) * 5 + 2.5f;
    };
    hooks.playWave = [](const char* name, const Vector3d& at, int32_t farDistance, int32_t nearDistance,
                        float factor) {
        // Checked here for every wave the hook receives, so the log needs only the name. The name
        // is printed on failure to show which sound broke the rule.
        EXPECT_TRUE(at.x == 0 && at.y == 0 && at.z == 0 && farDistance == 250 && nearDistance == 40 &&
                    factor == 1.0f)
            << name;
        RecordLine(std::string("wave ") + name);
    };
    return hooks;
}

class SkillEffectLaunch : public ContextTest {
protected:
    // The recorder pointer is set first, since every hook installed after it writes through that
    // pointer. The mode hook logs the message number, adds "with values" if an argument is not
    // zero, and answers 0 as handled.
    SkillEffectLaunch() {
        g_effectRecorder = &m_recorder;
        g_clientContext.SkillEffects().m_skillEffectHooks = RecordingHooks();
        SetModeHooks({[](int message, intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t& result) {
                          RecordLine("mode " + std::to_string(message) +
                                     (a || b || c || d ? " with values" : ""));
                          result = 0;
                          return true;
                      },
                      [] { return true; }});
    }
    // The floor's hooks are registered again before the pointer is cleared, because the recording
    // hooks would dereference null after that.
    ~SkillEffectLaunch() override {
        RegisterFloorHooks();
        g_effectRecorder = nullptr;
    }

    // Clears the log first and returns a copy, so the result holds just the lines of this one use
    // and a later use does not change it.
    std::vector<std::string> Use(int skill, int hits = 1) {
        m_recorder.log.clear();
        g_clientContext.SkillEffects().PlaySkillUseEffects(skill, hits, &m_recorder.caster,
                                                           &m_recorder.target);
        return m_recorder.log;
    }
    // How often the scripts' functions were called, counted by the scripts themselves.
    int Calls() { return Host().GetGlobalNumber("calls"); }

    EffectRecorder m_recorder;
};

using Lines = std::vector<std::string>;

// No script is loaded here, so the rows alone decide. The hit count can be passed on (skill 14
// with 4 hits sends 4) or pick the effect: skill 8009 launches 565 for one hit, 566 for two and
// 567 for 3 as well as 36.
TEST_F(SkillEffectLaunch, BuiltInRows) {
    const struct {
        int skill, hits;
        Lines want;
    } cases[] = {
        {14, 4, {"T26", "  44 4"}},
        {271, 1, {"mode 122", "wave effect\\mon_나찰 멸천권.wav", "T266"}},
        {469, 1, {"T425", "C553", "  14 " + IdPointText(2), "T431", "T554"}},
        {523, 1, {"A613 CT -1", "wave effect\\닌자_던지기.wav"}},
        {2022,
         1,
         {"C768", "C834", "C836", "  14 (30,-5,40)", "C121", "  14 (30,-5,40)", "C143", "  14 (10,0,20)"}},
        {540, 6, {"C621", "  14 " + IdPointText(2), "  44 6"}},
        {2055, 6, {"C265", "  14 (30,-5,40)", "  44 3"}},
        {56, 2, {"C148", "  44 2", "  14 (10,0,20)"}},
        {2288, 1, {"P810", "  14 (10,0,20)", "P810", "  14 (30,-5,40)"}},
        {2323, 1, {"C886", "dummy 142 at (10,0,20) for 260", "wave effect\\CW_GROUNDRAM.wav"}},
        {490, 1, {"dummy 537 at (30,-5,40) for 100"}},
        {8009, 1, {"T565"}},
        {8009, 2, {"T566"}},
        {8009, 3, {"T567"}},
        {8009, 36, {"T567"}},
        {2320, 1, {"C886", "C890", "wave effect\\CW_LUNACLEAVER.wav", "C58", "C885"}},
        {2327, 1, {"C886", "C890", "wave effect\\OZ_HEAVENSNARE.wav", "T548", "T550"}},
        {8435, 1, {"T466", "T460"}},
        {2280, 1, {"C460"}},
        {1, 1, {}},  // no row
    };
    for (const auto& c : cases) EXPECT_EQ(Use(c.skill, c.hits), c.want) << "skill " << c.skill;
}

// 2^24 + 1 is the first whole number a float cannot hold; converted by value it would become
// 16777216. The id is read back from the stored point, since the printed one is rounded.
TEST_F(SkillEffectLaunch, ATargetIdAboveWhatAFloatHoldsReachesTheEffectExactly) {
    for (const uint32_t id : {2u, (1u << 24) + 1, 0xfffffffeu}) {
        m_recorder.target.m_gid = id;
        Use(469);
        EXPECT_EQ(ActorIdFromLaunchParam(m_recorder.lastTarget.y), id);
    }
}

// With 890 already on the caster, skills 2320 and 2327 drop their first two launches and the wave
// but keep the last two. With 460 attached, 2280 launches nothing, and 8435 still launches 466 on
// the target.
TEST_F(SkillEffectLaunch, BranchesOnAttachedEffectsAndTheGameModesAnswer) {
    m_recorder.attached[&m_recorder.caster] = {460, 890};
    m_recorder.attached[&m_recorder.target] = {460};
    EXPECT_EQ(Use(2280), Lines{});
    EXPECT_EQ(Use(2320), (Lines{"C58", "C885"}));
    EXPECT_EQ(Use(2327), (Lines{"T548", "T550"}));
    EXPECT_EQ(Use(8435), Lines{"T466"});
    // A false answer ends skill 526 after its one launch line.
    m_recorder.launchAtAnswer = false;
    EXPECT_EQ(Use(526), Lines{"A616 CT -1"});
}

// Effects 836 and 143 are refused, so the points that would follow them are missing, while 121
// between them still gets its own.
TEST_F(SkillEffectLaunch, ALaunchWithoutEffectSkipsOnlyItsOwnMessages) {
    m_recorder.noEffect = {836, 143};
    EXPECT_EQ(Use(2022), (Lines{"C768", "C834", "C836", "C121", "  14 (30,-5,40)", "C143"}));
    m_recorder.hasPlayer = false;
    EXPECT_EQ(Use(2202), Lines{"T730"});  // the player's launch has no actor to go to
}

// Nine arrows leave the caster's position. The first is the exception to the centre rule: it goes
// to the target's own point, (30,-5,40). The other eight end in the neighbours, such as cell (27,
// 28) with centre (37.5, 42.5) and height 2827.
TEST_F(SkillEffectLaunch, ArrowVolleyCoversTheTargetsCellAndItsNeighbours) {
    // The target stands in cell (26, 28); each arrow ends on its cell's centre at its height.
    const Lines want = {
        "arrow (10,0,20) (30,-5,40) 18",       "arrow (10,0,20) (37.5,2827,42.5) 18",
        "arrow (10,0,20) (37.5,2927,47.5) 18", "arrow (10,0,20) (37.5,2727,37.5) 18",
        "arrow (10,0,20) (27.5,2825,42.5) 18", "arrow (10,0,20) (27.5,2925,47.5) 18",
        "arrow (10,0,20) (27.5,2725,37.5) 18", "arrow (10,0,20) (32.5,2926,47.5) 18",
        "arrow (10,0,20) (32.5,2726,37.5) 18",
    };
    EXPECT_EQ(Use(47), want);
}

// The script counts its calls, so a count of 0 shows that the actors are checked before the Lua
// data is asked. Testing the log alone would not show a needless query.
TEST_F(SkillEffectLaunch, NoCasterOrTargetDoesNothingNotEvenAQuery) {
    ASSERT_TRUE(Run("calls = 0\nfunction HaveSkillEffectInfo(id) calls = calls + 1 return true end"));
    g_clientContext.SkillEffects().PlaySkillUseEffects(14, 1, nullptr, &m_recorder.target);
    g_clientContext.SkillEffects().PlaySkillUseEffects(14, 1, &m_recorder.caster, nullptr);
    EXPECT_FALSE(g_clientContext.SkillEffects().PlayLuaSkillEffect(14, 1, nullptr, &m_recorder.target));
    EXPECT_EQ(Calls(), 0);
    EXPECT_TRUE(m_recorder.log.empty());
}

// Each special id drives one path: 14 is unknown, 15 is on the target, 17 fails its target count,
// 19 has no wave text, 20 fails its count, 21 counts zero and 22 a negative number. Of three
// caster ids the second raises an error; of three target ids just the first is usable. Calls are
// counted in HaveSkillEffectInfo and GetEffectID.
constexpr char kLuaSkills[] =
    "calls = 0\n"
    "function HaveSkillEffectInfo(id) calls = calls + 1 return id ~= 14 end\n"
    "function GetEffectWaveFileName(id) if id == 19 then return {} end return 'a.wav' end\n"
    "function GetEffectNum(id)\n"
    "  if id == 20 then error('no count') end\n"
    "  if id == 21 then return 0 end\n"
    "  if id == 22 then return -3 end\n"
    "  return 3\n"
    "end\n"
    "function GetEffectID(id, i)\n"
    "  calls = calls + 1\n"
    "  if i == 2 then error('no id') end\n"
    "  if i == 1 then return 100 end\n"
    "  return 101\n"
    "end\n"
    "function IsOnTarget(id) return id == 15 end\n"
    "function GetTargetEffectWaveFileName(id) return '' end\n"
    "function GetTargetEffectNum(id)\n"
    "  if id == 17 then error('no target count') end\n"
    "  if id == 21 or id == 22 then return 0 end\n"
    "  return 3\n"
    "end\n"
    "function GetTargetEffectID(id, i)\n"
    "  if i == 1 then return 200 end\n"
    "  if i == 2 then return -1 end\n"
    "  error('no target id')\n"
    "end\n";

// A registered id is created through the manager, an unregistered one is launched on the actor.
// For skill 15 that means 100 is created with the target's id and 101 is launched and then sent
// the target's position. The failing second id is skipped without ending the loop.
TEST_F(SkillEffectLaunch, LuaSkillEffectsOnCasterAndTarget) {
    ASSERT_TRUE(Run(kLuaSkills));
    m_recorder.registered = {100, 200};
    EXPECT_EQ(Use(15), (Lines{"wave a.wav", "create 100 owner 1 at (10,0,20) target 2", "C101",
                              "  14 (30,-5,40)", "create 200 owner 2 at (30,-5,40) target 0"}));
    m_recorder.registered = {};
    // Not on the target; the target's ids launch on it.
    EXPECT_EQ(Use(16), (Lines{"wave a.wav", "C100", "C101", "T200"}));
}

TEST_F(SkillEffectLaunch, LuaFallbacks) {
    ASSERT_TRUE(Run(kLuaSkills));
    // Unknown to the Lua data: the built-in row.
    EXPECT_EQ(Use(14, 2), (Lines{"T26", "  44 2"}));
    // A failed effect count gives the skill back to the built-in row.
    EXPECT_EQ(Use(20), (Lines{"wave a.wav", "T29", "  44 1"}));
    // A failed target count still counts as handled.
    EXPECT_EQ(Use(17), (Lines{"wave a.wav", "C100", "C101"}));
    // Known with nothing to show: handled, no row.
    EXPECT_EQ(Use(21), (Lines{"wave a.wav"}));
    // No text for a wave name plays nothing.
    EXPECT_EQ(Use(19), (Lines{"C100", "C101", "T200"}));

    // The counter runs on from the earlier uses, so only the difference counts: one call for
    // HaveSkillEffectInfo and none for GetEffectID.
    const int before = Calls();
    EXPECT_EQ(Use(22), (Lines{"wave a.wav"}));
    EXPECT_EQ(Calls(), before + 1);  // a negative count asks for no id
}

// Of the three ids, 100 is registered and created without an owner, -1 is skipped, and 300 is not
// registered and goes to a dummy launcher at the landing point.
TEST_F(SkillEffectLaunch, LuaGroundEffects) {
    ASSERT_TRUE(
        Run("function HaveSkillEffectInfo(id) return id ~= 1 end\n"
            "function GetEffectWaveFileName(id) return 'ground.wav' end\n"
            "function GetGroundEffectNum(id) if id == 3 then error('no count') end return 3 end\n"
            "function GetGroundEffectID(id, i) return ({100, -1, 300})[i] end"));
    m_recorder.registered = {100};
    // An unknown skill returns false and leaves no line, while skill 3 plays its wave, fails its
    // count and still returns true. The single wave in the log covers both calls.
    EXPECT_FALSE(g_clientContext.SkillEffects().PlayLuaGroundSkillEffect(1, 1, 2, 3));
    EXPECT_TRUE(g_clientContext.SkillEffects().PlayLuaGroundSkillEffect(3, 1, 2, 3));
    EXPECT_EQ(m_recorder.log, Lines{"wave ground.wav"});
    m_recorder.log.clear();
    EXPECT_TRUE(g_clientContext.SkillEffects().PlayLuaGroundSkillEffect(2, 1, 2, 3));
    EXPECT_EQ(m_recorder.log, (Lines{"wave ground.wav", "create 100 owner 0 at (1,2,3) target 0",
                                     "dummy 300 at (1,2,3) for 40"}));
}

}  // namespace
