// The masked player name and the two sex copies, the hot-key lists' hidden rows, the layer frame
// on a fake clock, and the chat macros from a registry of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "context/chat_macros.h"
#include "context/context_owners.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context_fixture.h"
#include "core/msg_string_table.h"
#include "platform/registry.h"
#include "res/action_res.h"

namespace {

namespace reg = platform::registry;

using HotKeys = ContextTest;

TEST_F(HotKeys, TheNameIsStoredMaskedAndReadBackWhole) {
    CClientContext& c = g_clientContext;
    char full[CPlayerName::kPlayerNameSize];
    // Fills the whole buffer with letters, the longest name that can be stored.
    for (size_t i = 0; i < sizeof full; ++i) full[i] = static_cast<char>('A' + i % 26);
    c.PlayerName().SetPlayerName(full);  // all 64 bytes, no terminator
    // The name read back has to end after 64 characters although the input had no terminator.
    EXPECT_EQ(std::string(c.PlayerName().GetPlayerName()), std::string(full, sizeof full));
    // Compared as raw bytes over the full size, because masked data need not be a proper string.
    EXPECT_NE(std::memcmp(c.PlayerName().GetMaskedPlayerName(), full, sizeof full), 0) << "kept masked";

    // A name from a 24-byte packet field: nothing past the field is read (ASan watches).
    auto field = std::make_unique<char[]>(24);
    std::strcpy(field.get(), "Tamsin");
    c.PlayerName().SetPlayerName(field.get());
    EXPECT_STREQ(c.PlayerName().GetPlayerName(), "Tamsin");
    // A null name is accepted and reads back as an empty one.
    c.PlayerName().SetPlayerName(nullptr);
    EXPECT_STREQ(c.PlayerName().GetPlayerName(), "");
}

// SetSex stores 3 as 1 and passes it on to m_playerSex. GetSex follows that field, so writing 0 to
// it directly changes the answer without another SetSex.
TEST_F(HotKeys, TheAccountsSexFollowsThePlayerState) {
    CClientContext& c = g_clientContext;
    c.PlayerName().SetSex(3);
    EXPECT_EQ(c.PlayerName().GetSex(), 1);
    EXPECT_EQ(c.PlayerName().m_playerSex, 1);
    c.PlayerName().m_playerSex = 0;
    EXPECT_EQ(c.PlayerName().GetSex(), 0);
}

TEST_F(HotKeys, ListOneHidesRowsThirtyAndThirtySix) {
    CClientContext& c = g_clientContext;
    EXPECT_EQ(c.ChatMacros().GetOriginalHotKeyListSize(1), 0) << "no script";
    // Lists count from 0 in the program and from 1 in the script, so list 1 asks the script for
    // list 2 and gets Size. Other lists report 40 rows.
    ASSERT_TRUE(
        Run("Size = 0\nfunction GetOriginalHotKeyListSize(list) if list == 2 then return Size end "
            "return 40 end"));
    struct Case {
        int scriptCount, shown;
    };
    // With 30 rows the list ends before the first hidden row and nothing is taken off. With 33 one
    // row is hidden and 32 are shown; with 40 both are hidden and 38 are shown.
    for (const Case& k : {Case{30, 30}, Case{33, 32}, Case{35, 34}, Case{36, 34}, Case{40, 38}}) {
        SCOPED_TRACE(k.scriptCount);
        ASSERT_TRUE(Run("Size = " + std::to_string(k.scriptCount)));
        EXPECT_EQ(c.ChatMacros().GetOriginalHotKeyListSize(1), k.shown);
    }
    EXPECT_EQ(c.ChatMacros().GetOriginalHotKeyListSize(0), 40);

    // Shown rows back to the script's rows, Size now 40 on list 1.
    struct RowCase {
        int list, shown, row;
    };
    // A shown row moves up by one for each hidden row it passes: 30 becomes 31, while 35 passes
    // both and becomes 37. List 0 hides nothing, so 30 stays 30. A row past the end of the shown
    // list gives -1.
    for (const RowCase& k : {RowCase{1, 29, 29}, RowCase{1, 30, 31}, RowCase{1, 34, 35}, RowCase{1, 35, 37},
                             RowCase{1, 38, -1}, RowCase{0, 30, 30}, RowCase{0, 40, -1}}) {
        SCOPED_TRACE(std::to_string(k.list) + "/" + std::to_string(k.shown));
        EXPECT_EQ(c.PlayerName().GetOriginalHotKeyRow(k.list, k.shown), k.row);
    }
}

TEST_F(HotKeys, TheTwoResetKeysGoToTheScript) {
    CClientContext& c = g_clientContext;
    // The script joins the arguments of each call and closes them with a semicolon, so the one
    // string shows how many calls came, in which order and with what values.
    ASSERT_TRUE(
        Run("Resets = ''\n"
            "function ResetTheHotKey(...) Resets = Resets .. table.concat({...}, ',') .. ';' end\n"
            "function ResetText() return Resets end"));
    EXPECT_TRUE(c.PlayerName().ResetTheHotKey());
    const char* resets = nullptr;
    ASSERT_TRUE(CallLuaFunction(&Host(), "ResetText", ">s", &resets));
    EXPECT_STREQ(resets, "1,132,192,18;1,135,36,18;");
}

TEST_F(HotKeys, HotKeyRecordsAndEmotionWordsFromTheScripts) {
    CClientContext& c = g_clientContext;
    EXPECT_EQ(c.ChatMacros().GetHotKey(0, 1).firstText, "") << "no script: an empty record";
    ASSERT_TRUE(Run(
        "function GetHotKey(list, position) return list * 10 + position, 17, 'Alt', 'F1' end\n"
        "Asked = ''\n"
        "function ReqEmotionByMsgStr(word) Asked = word if word == '/ok' then return 3 end return -1 end\n"
        "function AskedWord() return Asked end"));
    // The script receives list 3 and position 5, as the list is raised by one and the position is
    // not: 3 * 10 + 5 gives 35.
    const HotKeyInfo key = c.ChatMacros().GetHotKey(2, 5);
    EXPECT_EQ(key.first, 35);
    EXPECT_EQ(key.second, 17);
    EXPECT_EQ(key.firstText, "Alt");
    EXPECT_EQ(key.secondText, "F1");

    // Leading spaces are skipped, the first word alone is taken and it is lowered before the
    // script sees it, as AskedWord confirms. The script's 3 counts as found and its -1 as not
    // found.
    EXPECT_TRUE(c.ChatMacros().ReqEmotionByMsgStr("  /OK everyone"));
    const char* asked = nullptr;
    ASSERT_TRUE(CallLuaFunction(&Host(), "AskedWord", ">s", &asked));
    EXPECT_STREQ(asked, "/ok");
    EXPECT_FALSE(c.ChatMacros().ReqEmotionByMsgStr("/no"));
    EXPECT_FALSE(c.ChatMacros().ReqEmotionByMsgStr("   "));
    EXPECT_FALSE(c.ChatMacros().ReqEmotionByMsgStr(nullptr));
}

// The layer has twice the body's motions, so each body frame owns a pair of layer frames; body
// frame 3 owns 6 and 7. The clock picks within the pair: 48 ms after the start moves from 6 to 7,
// and 96 ms returns to 6.
TEST_F(HotKeys, TheLayerFrameStepsWithTheBodyOnTheClock) {
    CClientContext& c = g_clientContext;
    // Static so that the clock lambda can read it without a capture.
    static uint32_t s_now = 0;
    c.PlayerStatus().m_nowMs = [] { return s_now; };
    CActRes body, layer, oddLayer;
    body.SetActionCount(1);
    layer.SetActionCount(1);
    oddLayer.SetActionCount(1);
    body.m_actions[0].resize(4);
    layer.m_actions[0].resize(8);
    oddLayer.m_actions[0].resize(6);
    layer.m_delays[0] = 2.5f;  // truncated to 2: a layer frame every 48 ms
    struct Case {
        uint32_t start, now;
        int frame;
    };
    for (const Case& k :
         {Case{1000, 1000, 6}, Case{1000, 1047, 6}, Case{1000, 1048, 7}, Case{1000, 1096, 6}}) {
        SCOPED_TRACE(k.now);
        s_now = k.now;
        int frame = -1;
        EXPECT_EQ(c.PlayerName().GetAnimFrame(&body, &layer, 0, 3, k.start, frame),
                  &layer.GetMotion(0, k.frame));
        EXPECT_EQ(frame, k.frame);
    }
    // A start after now wraps to a long elapsed time, still a frame of the body frame's pair.
    int frame = -1;
    // The unsigned difference 999 - 1000 becomes 4294967295 ms, so the frame must still be brought
    // into the pair and not run past the layer's motions.
    s_now = 999;
    EXPECT_NE(c.PlayerName().GetAnimFrame(&body, &layer, 0, 3, 1000, frame), nullptr);
    EXPECT_TRUE(frame == 6 || frame == 7) << frame;
    // Six layer motions can't be shared evenly among four body frames, so there is no frame to
    // give.
    EXPECT_EQ(c.PlayerName().GetAnimFrame(&body, &oddLayer, 0, 3, 0, frame), nullptr);
    EXPECT_EQ(c.PlayerName().GetAnimFrame(&layer, &body, 0, 3, 0, frame), nullptr) << "fewer layer motions";
    layer.m_delays[0] = -1.0f;  // no delay: one frame every four ticks
    // Four ticks of 24 ms make 96 ms, exactly one step, so body frame 0 shows the second frame of
    // its pair.
    s_now = 96;
    EXPECT_NE(c.PlayerName().GetAnimFrame(&body, &layer, 0, 0, 0, frame), nullptr);
    EXPECT_EQ(frame, 1);
}

class ChatMacros : public ContextTest {
protected:
    ChatMacros() {
        // The directory is set before the reload, so the registry is read from the temporary
        // folder and not from the user's own settings.
        setenv("XDG_CONFIG_HOME", m_config.path().c_str(), 1);
        reg::Reload();
        // The hook returns a reference, so the key has to be a static string that outlives the
        // call.
        g_clientContext.Owners().getProgramKey = []() -> const std::string& { return s_programKey; };
    }
    ~ChatMacros() override { reg::Reload(); }
    // Stores the bytes exactly as given, adding no terminator, so a test can cover embedded zeros
    // and unterminated text. The value's name is the macro's position.
    static void Store(int position, const std::string& bytes) {
        reg::Set(reg::Root::LocalMachine, "Software\\MacroTest\\ShortCutList", std::to_string(position),
                 {reg::kString, std::vector<uint8_t>(bytes.begin(), bytes.end())});
    }
    static inline const std::string s_programKey = "Software\\MacroTest";
    testing_support::TempDir m_config;
};

TEST_F(ChatMacros, DefaultsStoredValuesAndOwnCommands) {
    CClientContext& c = g_clientContext;
    c.ChatMacros().InitEmotionWords();
    ASSERT_EQ(c.ChatMacros().m_chatMacros.size(), 10u);
    // The message numbers don't run evenly with the positions: position 2 uses 546 but position 4
    // uses 549, so the default can't be found by adding a fixed offset.
    EXPECT_EQ(c.ChatMacros().m_chatMacros[0], GetMsgStr(544));
    EXPECT_EQ(c.ChatMacros().m_chatMacros[4], GetMsgStr(549));
    EXPECT_EQ(c.ChatMacros().m_chatMacros[9], GetMsgStr(554));

    // The length is given because a string built from the literal alone would stop at the zero
    // byte.
    Store(0, std::string("/!\0", 3));      // its own command: the default again
    Store(1, "/!");                        // another position's command stays
    Store(2, std::string("\0hidden", 7));  // an empty first byte keeps the default
    Store(3, std::string(60, 'x'));        // no terminator: 50 bytes at most
    Store(5, "/\xB1\xE2\xBB\xDD hello");   // stored text replaces the default
    // Stored values are read when the words are initialised, so the call is repeated after each
    // change to the registry.
    c.ChatMacros().InitEmotionWords();
    EXPECT_EQ(c.ChatMacros().m_chatMacros[0], GetMsgStr(544));
    EXPECT_EQ(c.ChatMacros().m_chatMacros[1], "/!");
    EXPECT_EQ(c.ChatMacros().m_chatMacros[2], GetMsgStr(546));
    EXPECT_EQ(c.ChatMacros().m_chatMacros[3], std::string(50, 'x'));
    EXPECT_EQ(c.ChatMacros().m_chatMacros[5], "/\xB1\xE2\xBB\xDD hello");
    Store(2, "/기쁨");  // position 2's own command, as the program holds it
    c.ChatMacros().InitEmotionWords();
    EXPECT_EQ(c.ChatMacros().m_chatMacros[2], GetMsgStr(546));
}

}  // namespace
