// The map's effect-tool script through a real Lua state: the names it is found under, the readers
// each version runs and what every slot of the natives writes into the map's effects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include <lua.hpp>

#include "core/lua_host.h"
#include "core/mode_bridge.h"
#include "data/data_hooks.h"
#include "effect/classes/emitter_effect.h"
#include "effect/classes/evils_paw_effect.h"
#include "effect/framework/effect_tool_script.h"
#include "effect_fixture.h"

namespace {

using effect_testing::FixedCameraHost;

// The common part every map script leans on: value look-ups and readers that feed each row of a
// table to its native, and a log of which readers ran.
constexpr const char* kCommonScript = R"(
readers = ""
function GetValue(name) return _G[name] end
function IsExistValue(name) return _G[name] ~= nil end
local function feed(tag, native, name)
  readers = readers .. tag .. ":" .. name .. ";"
  for _, row in ipairs(_G[name] or {}) do native(unpack(row)) end
end
function ReadEmitterInfoz(name) feed("E2", SetEmitterInfo, name) end
function ReadEmitterInfoz_ver_1_0(name) feed("E1", SetEmitterInfo, name) end
function ReadEffectInfoz(name) feed("X1", function(...) SetOtherEffectInfo(974, ...) end, name) end
function ReadMagicFloorInfoz(name) feed("M2", SetMagicFloorInfo, name) end
function ReadEvilsPawInfoz(name) feed("P2", SetMirksPawInfo, name) end
)";

// AnswerMapName hands this out as the current map. The fixture does not reset it, so a test that
// loads scripts sets its own name first.
const char* g_mapName = "";

// The name travels as a raw pointer inside an integer, so the string must outlive the call; the
// tests use literals for that. Any message but 9 is answered with 0, and true is returned either
// way.
bool AnswerMapName(int message, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t& result) {
    result = message == 9 ? reinterpret_cast<intptr_t>(g_mapName) : 0;
    return true;
}

// The script-host hook is a lambda without captures, so it can reach the running fixture's host
// only through this pointer.
CLuaHost* g_host = nullptr;

class EffectToolScript : public testing::Test {
protected:
    // The Lua state must be open before the chunk can run in it, and g_host is set before the hook
    // that returns it is installed. The manager is a singleton shared by the tests, so effects
    // left from earlier are cleared; the fixed seed makes the random draws repeat.
    EffectToolScript() {
        m_actors.player = &m_player;
        m_host.Open();
        g_host = &m_host;
        SetDataHooks({.scriptHost = [] { return g_host; }});
        SetModeHooks({&AnswerMapName, [] { return true; }});
        RegisterEffectToolNatives();
        Run(kCommonScript);
        Mgr()->Clear();
        SeedEffectRand(1);
    }
    // Clearing in the body lets the effects go while the actor host, camera and Lua host still
    // exist, as members are destroyed only after it. The hooks come off before g_host is emptied,
    // so the lambda is not left installed with a null host.
    ~EffectToolScript() override {
        Mgr()->Clear();
        SetModeHooks({});
        SetDataHooks({});
        g_host = nullptr;
    }

    static CEffectMgr* Mgr() { return CEffectMgr::GetInstance(); }
    bool Run(const std::string& chunk) {
        return m_host.RunChunk("test", reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size());
    }
    // The text is copied before the pop, because Lua may free a string that is no longer on its
    // stack. A nil or a table gives a null pointer here and so reads as an empty string, the same
    // as an empty log.
    std::string Global(const char* name) {
        lua_getglobal(m_host.GetState(), name);
        const char* text = lua_tostring(m_host.GetState(), -1);
        std::string value = text ? text : "";
        lua_pop(m_host.GetState(), 1);
        return value;
    }
    // The effect stands at the origin with owner 0. The cast gives null both when nothing was
    // created and when another class came back.
    CEmitterEffect* MakeEmitter() {
        return dynamic_cast<CEmitterEffect*>(Mgr()->CreateEffect(0, CEmitterEffect::kKind, 0, 0, 0, 0));
    }

    testing_support::RecordingActorHost m_actors;
    testing_support::BareActor m_player;
    FixedCameraHost m_camera;
    CLuaHost m_host;
};

TEST(EffectToolNames, MapNamesBecomeScriptAndValueNames) {
    struct Case {
        const char* map;
        const char* script;
        const char* version;
    };
    // A map name is cut at its first dot, so "town.old.rsw" gives "town". "1234@glade" keeps only
    // the last of the four characters before the @, while the two in "ab@c" stay. The value name
    // then drops the @ and puts an underscore in front: "4@glade" with "effect_version" becomes
    // "_4glade_effect_version".
    const Case cases[] = {
        {"meadow.rsw", "meadow", "_meadow_effect_version"},
        {"1234@glade.rsw", "4@glade", "_4glade_effect_version"},
        {"ab@c.rsw", "ab@c", "_abc_effect_version"},
        {"town.old.rsw", "town", "_town_effect_version"},
        {"plain", "plain", "_plain_effect_version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(ScriptNameOfMap(c.map), c.script);
        EXPECT_EQ(EffectScriptValueName(ScriptNameOfMap(c.map), "effect_version"), c.version);
    }
    EXPECT_EQ(EffectScriptEmitterName("4@glade"), "_4glade_emitterInfo");
    EXPECT_EQ(EffectScriptEffectName("4@glade"), "_4glade_Effect");
}

TEST_F(EffectToolScript, EachVersionRunsItsReadersAndOthersRunNone) {
    struct Case {
        const char* version;
        const char* readers;
    };
    // A version that is missing counts like 0 and 1: the old emitter reader runs, then the generic
    // one. Version 2 swaps these for the emitter, magic floor and paw readers, in that order.
    // Values outside this range, on either side, run none.
    const Case cases[] = {
        {"nil", "E1:_4glade_emitterInfo;X1:_4glade_Effect;"},
        {"0", "E1:_4glade_emitterInfo;X1:_4glade_Effect;"},
        {"1", "E1:_4glade_emitterInfo;X1:_4glade_Effect;"},
        {"2", "E2:_4glade_emitterInfo;M2:_4glade_magicfloorInfo;P2:_4glade_evilsPawInfo;"},
        {"3", ""},
        {"-1", ""},
    };
    g_mapName = "1234@glade.rsw";
    // Without a scripted effect on the map the readers would not run for any version.
    MakeEmitter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // All rows share one Lua state, so each row empties the log and overwrites the version
        // left by the row before. The tables for effects, floors and paws stay undefined; feed
        // logs the reader first and then treats a missing table as an empty one.
        ASSERT_TRUE(
            Run(std::string("readers = '' _4glade_emitterInfo = {} _4glade_effect_version = ") + c.version));
        Mgr()->LoadEffectScripts();
        EXPECT_EQ(Global("readers"), c.readers);
    }
}

TEST_F(EffectToolScript, NothingRunsWithoutScriptedEffectsOrWithoutTheFile) {
    g_mapName = "meadow.rsw";
    // The fixture has just cleared the manager and no effect is made yet, so the version alone
    // must not start a reader.
    ASSERT_TRUE(Run("_meadow_effect_version = 2"));
    Mgr()->LoadEffectScripts();
    EXPECT_EQ(Global("readers"), "");
    // The map's file is not in the archives: the step ends quietly.
    g_mapName = "unknown.rsw";
    // Now an effect is present, so an empty log can no longer be put down to the lack of one.
    MakeEmitter();
    Mgr()->LoadEffectScripts();
    EXPECT_EQ(Global("readers"), "");
}

TEST_F(EffectToolScript, EmitterSlotsReachTheirFields) {
    CEmitterEffect* emitter = MakeEmitter();
    ASSERT_NE(emitter, nullptr);
    // The arguments are the emitter's index, the slot and its values. Slots 15 and 42 and the
    // index 7 match nothing here; they have to be passed over without a script error, or Run would
    // return false.
    ASSERT_TRUE(Run(R"(
        SetEmitterInfo(0, 1, 1, 2, 3)  SetEmitterInfo(0, 2, 4, 5, 6)  SetEmitterInfo(0, 3, 7, 8, 9)
        SetEmitterInfo(0, 4, 10, 11, 12)  SetEmitterInfo(0, 5, 13, 14, 15)
        SetEmitterInfo(0, 6, 300, 10, -20, 255)  SetEmitterInfo(0, 7, 1, 2)  SetEmitterInfo(0, 8, 3, 4)
        SetEmitterInfo(0, 9, 5, 6)  SetEmitterInfo(0, 10, "a_rather_long_texture_name_of_forty_bytes.bmp")
        SetEmitterInfo(0, 12, 7)  SetEmitterInfo(0, 13, -1)  SetEmitterInfo(0, 43, 0)
        SetEmitterInfo(0, 15, 99)  SetEmitterInfo(0, 42, 99)  SetEmitterInfo(7, 1, 0, 0, 0)
    )"));
    // The values run on from slot to slot, so a swapped slot or axis shows up: 3 can only be the z
    // of slot 1, and 8 only the y of slot 3.
    EXPECT_EQ(emitter->m_velocityMin.z, 3);
    EXPECT_EQ(emitter->m_velocityMax.x, 4);
    EXPECT_EQ(emitter->m_acceleration.y, 8);
    EXPECT_EQ(emitter->m_pos.z, 12);
    EXPECT_EQ(emitter->m_spread.x, 13);
    // Red was sent as 300 and is capped at 255, but blue keeps its -20 below: the limit works at
    // the top and not at zero.
    EXPECT_EQ(emitter->m_red, 255);
    EXPECT_EQ(emitter->m_green, 10);
    EXPECT_EQ(emitter->m_blue, -20);
    EXPECT_EQ(emitter->m_fourth, 255);
    EXPECT_EQ(emitter->m_rateMax, 2);
    EXPECT_EQ(emitter->m_sizeMin, 3);
    EXPECT_EQ(emitter->m_lifeMax, 6);
    EXPECT_EQ(emitter->m_textureName, "a_rather_long_texture_name_of_forty_bytes.bmp");
    EXPECT_EQ(emitter->m_srcBlend, 7);
    EXPECT_EQ(emitter->m_destBlend, -1);
    EXPECT_FALSE(emitter->m_keepDepth);
}

TEST_F(EffectToolScript, SpeedReachesEveryParticleAndOnlyANewCountRebuilds) {
    CEmitterEffect* emitter = MakeEmitter();
    ASSERT_NE(emitter, nullptr);
    // A copy of the pointers, so that a rebuild behind the emitter's back would show as a
    // difference.
    const std::vector<CParticle*> before = emitter->Particles();
    ASSERT_EQ(before.size(), 40u);
    // Slot 11 is written through to particles that already exist. Slot 14 gets 40, the count the
    // emitter already has, so the same particles must stay.
    ASSERT_TRUE(Run("SetEmitterInfo(0, 11, 2.5)  SetEmitterInfo(0, 14, 40)"));
    EXPECT_EQ(emitter->Particles(), before);
    for (const CParticle* particle : emitter->Particles()) EXPECT_EQ(particle->m_speed, 2.5f);
    ASSERT_TRUE(Run("SetEmitterInfo(0, 14, 3)"));
    EXPECT_EQ(emitter->Particles().size(), 3u);
    // The rebuilt set starts with all three particles free, so none flies until it is emitted.
    EXPECT_EQ(emitter->UseSet().InUseCount(), 0u);
    // A count no pool should be asked for is bounded, and a negative one gives none.
    ASSERT_TRUE(Run("SetEmitterInfo(0, 14, 1e9)"));
    EXPECT_EQ(emitter->Particles().size(), size_t(CEmitterEffect::kMaxParticleCount));
    ASSERT_TRUE(Run("SetEmitterInfo(0, 14, -5)"));
    EXPECT_TRUE(emitter->Particles().empty());
}

TEST_F(EffectToolScript, GenericSlotsWriteScriptWordsByTheirKinds) {
    MakeEmitter();
    CEffect* emitter = Mgr()->GetEffectByKindIndex(CEmitterEffect::kKind, 0);
    // The arguments are kind, index, slot and value. The index -1, the index 3, the kind 1056 and
    // the floor call find no effect; had one of them reached the emitter, word 18 would hold 5
    // instead of 2. Slot 14 is not writable this way, so its 99 is dropped.
    ASSERT_TRUE(Run(R"(
        SetOtherEffectInfo(974, 0, 16, 1.25)  SetOtherEffectInfo(974, 0, 17, -3.9)
        SetOtherEffectInfo(974, 0, 18, 2.7)   SetOtherEffectInfo(974, 0, 19, 1e30)
        SetOtherEffectInfo(974, 0, 20, 0/0)   SetOtherEffectInfo(974, 0, 41, -7.5)
        SetOtherEffectInfo(974, 0, 42, 0.5)   SetOtherEffectInfo(974, 0, 14, 99)
        SetOtherEffectInfo(974, -1, 18, 5)    SetOtherEffectInfo(974, 3, 18, 5)
        SetOtherEffectInfo(1056, 0, 18, 5)    SetMagicFloorInfo(0, 18, 5)
    )"));
    // Slot and word numbers do not always agree: slot 16 lands in word 15, and slot 42 in word 16.
    EXPECT_EQ(emitter->GetScriptFloat(15), 1.25f);
    // Whole-number slots cut toward zero, so -3.9 gives -3. Slot 18 cuts as well but stores a
    // float: 2.7 becomes 2.0. A value too large for the type stops at its maximum, and 0/0, which
    // is NaN, becomes 0.
    EXPECT_EQ(emitter->GetScriptInt(17), -3);
    EXPECT_EQ(emitter->GetScriptFloat(18), 2.0f);
    EXPECT_EQ(emitter->GetScriptInt(19), INT32_MAX);
    EXPECT_EQ(emitter->GetScriptInt(20), 0);
    EXPECT_EQ(emitter->GetScriptFloat(41), -7.0f);
    EXPECT_EQ(emitter->GetScriptFloat(16), 0.5f);
    EXPECT_EQ(emitter->GetScriptInt(14), 0);
}

TEST_F(EffectToolScript, PawSlotsSizeTimeAndMoveTheImage) {
    auto* paw = dynamic_cast<CEvilsPawEffect*>(Mgr()->CreateEffect(0, CEvilsPawEffect::kKind, 0, 0, 0, 0));
    ASSERT_NE(paw, nullptr);
    // Slot 0 carries no value; it runs the set-up again, which is how the size of 30 gets to the
    // particle as its scale. It therefore has to come after slot 8. Slot 9 and the paw index 1 are
    // ignored.
    ASSERT_TRUE(Run(R"(
        SetMirksPawInfo(0, 8, 30.9)  SetMirksPawInfo(0, 11, 1e30)  SetMirksPawInfo(0, 44, 1, -2, 3)
        SetMirksPawInfo(0, 9, 99)  SetMirksPawInfo(1, 8, 99)  SetMirksPawInfo(0, 0)
        SetOtherEffectInfo(1039, 0, 18, 2.7)
    )"));
    EXPECT_EQ(paw->m_size, 30);
    EXPECT_EQ(paw->m_frameInterval, INT32_MAX);
    EXPECT_EQ(paw->m_offset.y, -2.0f);
    EXPECT_EQ(paw->Particles().front()->m_scale, 30.0f);
    EXPECT_EQ(paw->GetScriptFloat(18), 2.0f);
}

TEST_F(EffectToolScript, AWrongArgumentIsAScriptErrorNotAWrite) {
    CEmitterEffect* emitter = MakeEmitter();
    // The missing text and the word in place of a number both end the chunk with an error that Run
    // reports as false. The fields must still hold the values the emitter was made with.
    EXPECT_FALSE(Run("SetEmitterInfo(0, 10)"));
    EXPECT_FALSE(Run("SetEmitterInfo(0, 1, 'up', 2, 3)"));
    EXPECT_EQ(emitter->m_velocityMin.x, -2.0f);
    EXPECT_EQ(emitter->m_textureName, "smoke2.bmp");
}

}  // namespace
