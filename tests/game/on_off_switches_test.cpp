// The on/off commands: the switch of every on/off talk type, the words that reach them, and the
// scripts' road that sets and reads them and keeps a copy of each word it lists.
#include <gtest/gtest.h>

#include <string>

#include <lua.hpp>

#include "context/client_context.h"
#include "context/on_off_switches.h"
#include "context/options.h"
#include "context/slash_commands.h"
#include "context/sound_effect_option.h"
#include "core/lua_host.h"
#include "main/floor_hooks.h"
#include "render/scene_renderer.h"
#include "support/fresh_state.h"

namespace {

// The tests compare addresses: a talk type number or a command word is looked up, and the switch
// found must point at the very field the game reads. Switches come in two widths, a wide int and a
// narrow byte, and OnOffSwitch carries a pointer for either. Setting a word from a script also
// enters it in m_onOffList, which has to outlive the script's own strings. The setup registers the
// slash commands first, since words are resolved through them, and then the floor hooks.
class OnOffSwitches : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        g_clientContext.SlashCommands().InitSlashCommands();
        RegisterFloorHooks();
    }
};

// One expected switch. Exactly one of the two pointers is set; the other is null and must be null
// in the lookup's result as well.
struct Row {
    int number;
    const char* word;  // null: no command word
    int* wide;
    uint8_t* narrow;
};

// Built from the live objects' addresses on each call, so the table must be made after the setup
// and not kept from one test to the next.
std::vector<Row> Rows() {
    CGameOptionFlags& f = g_clientContext.GameOptionFlags();
    GameSwitches& s = f.m_switches;
    COptions& o = g_clientContext.Options();
    return {
        {7, "/bgm", &f.m_isBgmOn, nullptr},
        {8, "/effect", &f.m_isEffectOn, nullptr},
        {11, "/sound", &g_soundEffectOption.isSoundOn, nullptr},
        {45, "/skillsnap", &o.m_monsterSnapOn_Skill, nullptr},
        {46, "/snap", &o.m_monsterSnapOn_NoSkill, nullptr},
        {47, "/itemsnap", &o.m_isItemSnap, nullptr},
        {53, "/miss", &s.miss, nullptr},
        {54, "/camera", &s.fixedCamera, nullptr},
        {60, "/fog", &f.m_isFogOn, nullptr},
        {105, "/noshift", &s.noShift, nullptr},
        {106, "/aura", &s.aura, nullptr},
        {107, nullptr, nullptr, &f.m_serviceFeature},
        {108, "/noctrl", &s.noCtrl, nullptr},
        {112, "/skillfail", &s.skillFail, nullptr},
        {113, "/notalkmsg", &s.noTalkMsg, nullptr},
        {118, "/lightmap", &g_sceneRendererState.lightMapOn, nullptr},
        {119, "/quickspell", &s.quickSpell, nullptr},
        {120, "/quickspell2", &s.quickSpell2, nullptr},
        {135, "/notrade", &s.noTrade, nullptr},
        {140, "/window", &f.m_isWindowDock, nullptr},
        {147, "/notalkmsg2", &s.noTalkMsg2, nullptr},
        {163, "/hoai", &s.homunUserAi, nullptr},
        {164, "/loginout", &s.loginOut, nullptr},
        {166, "/shopping", &s.shopping, nullptr},
        {173, "/merai", &s.mercUserAi, nullptr},
        {196, nullptr, &s.switch196, nullptr},
        {200, "/stateinfo", &f.m_isShowStateInfo, nullptr},
        {212, "/monsterhp", &s.monsterHp, nullptr},
    };
}

TEST_F(OnOffSwitches, EveryOnOffTalkTypeAddressesItsOwnSwitch) {
    const std::vector<Row> rows = Rows();
    // Guards the table itself: a row dropped by accident would otherwise pass unnoticed.
    ASSERT_EQ(rows.size(), 28u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        const OnOffSwitch setting = OnOffSwitchOf(row.number);
        EXPECT_EQ(setting.wide, row.wide);
        EXPECT_EQ(setting.narrow, row.narrow);
        // 107 and 196 have no command word and can be reached by number alone.
        if (row.word) {
            const OnOffLookup found = GetOnOffSwitch(row.word);
            EXPECT_EQ(found.number, row.number);
            EXPECT_EQ(found.setting.wide, row.wide);
        }
    }
    // Each switch is written by its own width: the byte beside the narrow one stays.
    CGameOptionFlags& flags = g_clientContext.GameOptionFlags();
    // 0x1FF needs nine bits. The narrow switch keeps the low eight, 0xFF, while the wide one holds
    // the whole value; FirstByte then reads just 0xFF of it.
    OnOffSwitchOf(107).Set(0x1FF);
    EXPECT_EQ(flags.m_serviceFeature, 0xFF);
    OnOffSwitchOf(105).Set(0x1FF);
    EXPECT_EQ(flags.m_switches.noShift, 0x1FF);
    EXPECT_EQ(OnOffSwitchOf(105).FirstByte(), 0xFF);
}

TEST_F(OnOffSwitches, WordsWithoutASwitchAreNotListed) {
    // 3 is the number given for a word that matches nothing; null and the empty string get the
    // same answer.
    EXPECT_EQ(GetOnOffSwitch("").number, 3);
    EXPECT_EQ(GetOnOffSwitch(nullptr).number, 3);
    EXPECT_EQ(GetOnOffSwitch("/nothing").number, 3);
    EXPECT_FALSE(GetOnOffSwitch("/nothing").setting);
    // A known command can lack a switch, so the number alone does not tell whether there is
    // something to set. The setting itself has to be tested.
    const OnOffLookup tip = GetOnOffSwitch("/tip");
    EXPECT_EQ(tip.number, 42);
    EXPECT_FALSE(tip.setting) << "a command without a switch";
    // None of the three may be listed, not even "/tip" with its valid number 42.
    for (const char* word : {"", "/nothing", "/tip"}) AddOnOffOption(word, 1);
    EXPECT_TRUE(g_clientContext.GameOptionFlags().m_onOffList.empty());
    // The alias resolves to the same number as "/noshift".
    AddOnOffOption("/ns", 1);
    ASSERT_EQ(g_clientContext.GameOptionFlags().m_onOffList.size(), 1u);
    EXPECT_EQ(g_clientContext.GameOptionFlags().m_onOffList[0].number, 105) << "an alias";
}

TEST_F(OnOffSwitches, AScriptSetsAndReadsTheSwitchesAndItsWordsOutliveACollection) {
    CLuaHost host;
    host.Open();
    // The word is joined at run time and then dropped, so after the chunk nothing in the script
    // needs to hold it. Of the three set calls only the first names a switch: "/xxx" is unknown
    // and 105 is not a word. The values read back are left in globals for the checks below.
    const std::string source = R"(
        local word = "/no" .. "shift"
        c_SetCmdOnOffList(word, 1)
        c_SetCmdOnOffList("/" .. string.rep("x", 3), 1)
        c_SetCmdOnOffList(105, 1)
        word = nil
        noshift = c_GetCmdOnOffValue("/noshift")
        nothing = c_GetCmdOnOffValue("/nothing")
        number = c_GetCmdOnOffValue(105)
        tip = c_GetCmdOnOffValue("/tip")
    )";
    ASSERT_TRUE(host.RunChunk("test", reinterpret_cast<const uint8_t*>(source.data()), source.size()));
    // A full collection frees the strings the chunk no longer uses. An entry that merely pointed
    // at the script's text would now dangle.
    lua_gc(host.GetState(), LUA_GCCOLLECT, 0);
    // A string of the same length made afterwards would take the freed text's place.
    const std::string after = "x = string.rep('z', 8) .. string.rep('y', 0)";
    ASSERT_TRUE(host.RunChunk("after", reinterpret_cast<const uint8_t*>(after.data()), after.size()));
    lua_gc(host.GetState(), LUA_GCCOLLECT, 0);

    EXPECT_EQ(g_clientContext.GameOptionFlags().m_switches.noShift, 1);
    EXPECT_EQ(GetOnOffSwitch("/noshift").setting.FirstByte(), 1);
    EXPECT_EQ(host.GetGlobalNumber("noshift"), 1);
    // -1 tells "no such switch" apart from a switch that is off.
    EXPECT_EQ(host.GetGlobalNumber("nothing"), -1);
    EXPECT_EQ(host.GetGlobalNumber("number"), -1) << "a number is no command word";
    EXPECT_EQ(host.GetGlobalNumber("tip"), -1);
    const std::vector<OnOffEntry>& list = g_clientContext.GameOptionFlags().m_onOffList;
    // Three set calls leave one entry, so the two that named no switch added nothing.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text, "/noshift");
    EXPECT_EQ(list[0].number, 105);
    EXPECT_EQ(list[0].setting.wide, &g_clientContext.GameOptionFlags().m_switches.noShift);
}

}  // namespace
