// The chat-line parser and the slash-command table behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/options.h"
#include "context/slash_commands.h"
#include "context_fixture.h"
#include "core/msg_string_table.h"

namespace {

// What the client's hooks were told during a test. The stat fields start at -1, a value no case
// expects, so a raise that never arrived can't pass for stat 0.
struct Seen {
    std::string chatText;
    std::vector<std::string> chatLines;
    int stat = -1, statCount = -1;
};
// The hook lambdas capture nothing and write here instead, so the fixture has to reset it before
// each test.
Seen g_seen;

class ChatLineParser : public ContextTest {
protected:
    // The order matters. The base fixture has already chosen service 3; this one switches to 0
    // before the message table loads, and the table must be loaded before InitSlashCommands,
    // because some command words are themselves message texts.
    ChatLineParser() {
        g_seen = Seen{};
        CContextOwners& o = g_clientContext.Owners();
        // 77 here and 55 for the music below differ on purpose: "/v" and "/bv" without a number
        // answer with the current volume, and the value shows which one was read.
        o.getEffectVolume = [] { return 77; };
        o.setChatText = [](const std::string& text) { g_seen.chatText = text; };
        // A wrong colour is appended to the recorded text, so comparing the lines checks the
        // colour too.
        o.showChatLine = [](const char* text, uint32_t colour) {
            g_seen.chatLines.push_back(text + std::string(colour == 0x64ffff ? "" : " (colour?)"));
        };
        o.setPendingStatRaise = [](int stat, uint8_t count) { g_seen.stat = stat, g_seen.statCount = count; };
        g_clientContext.Options().m_bgmVolume = 55;
        g_serviceSettings.serviceType = 0;  // the built-in Korean message texts supply the message words
        LoadMsgStringTable();
        g_clientContext.SlashCommands().InitSlashCommands();
    }
};

TEST_F(ChatLineParser, LinesAndTheirTalkTypesArgumentsAndMessageStart) {
    // The result is the byte offset where the message starts, or -1 where the line yields none.
    // "/B   text" gives 5, one slash, one letter and three blanks; "/ㅠ hi" gives 4, as the Korean
    // letter takes two bytes. Talk type 3 is the answer for unknown words and for a wrong number
    // of arguments, as in "/recruit now". Arguments not listed must be empty. Rejoined words each
    // keep a blank after them ("a b "), while "/gc" skips just one blank and keeps the rest.
    struct Case {
        const char* line;
        int talkType;
        int result;
        std::vector<std::string> args;
    } const cases[] = {
        {"hello there", 0, 0, {}},
        {" /b text", 0, 0, {}},
        {"/B   text", 1, 5, {}},
        {"/b", 1, 2, {}},
        {"/bx text", 3, -1, {}},
        {"/ㅠ hi", 1, 4, {}},
        {"/지역파란말 all", 103, 12, {}},
        {"/kill  x", 4, 7, {}},
        {"/v", 12, -1, {"77"}},
        {"/v 20", 12, -1, {"20"}},
        {"/bv", 13, -1, {"55"}},
        {"/gc  guild text", 57, -1, {" guild text"}},
        {"/guildchat hi all", 57, -1, {"hi all"}},
        {"/차단 Somebody", 18, -1, {"Somebody"}},
        {"/ex", 15, -1, {}},
        {"/red a b", 20, -1, {"a b "}},
        {"/red", 20, -1, {""}},
        {"/deal Bob", 25, -1, {"Bob"}},
        {"/guild a b", 3, -1, {}},
        {"/recruit", 195, -1, {}},
        {"/recruit now", 3, -1, {}},
        {"/item rose tonic", 48, -1, {"rose tonic"}},
        {"/item rose tonic x", 48, -1, {"rose"}},
        {"/mm seashore 10 20", 49, -1, {"seashore", "10", "20"}},
        {"/mm seashore", 49, -1, {"seashore", "0", "0"}},
        {"/mm", 3, -1, {}},
        {"/cmt 1 2 3", 63, -1, {"1", "2", "3"}},
        {"/shift a b", 96, -1, {"a", "b", ""}},
        {"/shift", 96, -1, {}},
        {"/shift a b c d e f", 96, -1, {"a", "b", "c"}},
        {"/showname", 107, 0, {}},
        {"/web page", 207, 0, {"page"}},
        {"/web http://x", 3, -1, {}},  // "//" ends the words
        {"/navi prt 10", 208, -1, {"prt", "10"}},
        {"/navi2 prt 10 20", 209, -1, {"prt", "10", "20"}},
        {"/help", 14, -1, {}},
        {"/HELP", 14, -1, {}},
        {"/ㅈ", 6, -1, {}},
        {"/sit", 22, -1, {}},
        {"/str+", 3, -1, {}},
        {"//b", 3, -1, {}},
        {"", 3, -1, {}},
        {"/nonsense", 3, -1, {}},
        {"/b \xB0", 1, 3, {}},  // a lead byte as the last byte
        {"/\xB0", 3, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string args[3];
        // No case expects -99, so a parser that left the talk type unset would be noticed.
        int talkType = -99;
        EXPECT_EQ(g_clientContext.SlashCommands().ParseSlashCommand(c.line, talkType, args), c.result);
        EXPECT_EQ(talkType, c.talkType);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(args[i], i < c.args.size() ? c.args[i] : "") << i;
    }
    std::string args[3];
    int talkType = -99;
    // A null line is answered like an unknown word: -1 with talk type 3.
    EXPECT_EQ(g_clientContext.SlashCommands().ParseSlashCommand(nullptr, talkType, args), -1);
    EXPECT_EQ(talkType, 3);
}

TEST_F(ChatLineParser, SideEffects) {
    std::string args[3];
    int talkType = 0;
    // The command is a toggle that sets both flags together, the one in effect and the user's own
    // choice. The second call, by its Korean word, must take both back to 0.
    EXPECT_EQ(g_clientContext.SlashCommands().ParseSlashCommand("/mineffect", talkType, args), 0);
    EXPECT_EQ(talkType, 20);
    EXPECT_EQ(g_clientContext.GameOptionFlags().m_isMinEffect, 1);
    EXPECT_EQ(g_clientContext.GameOptionFlags().m_isMinEffectUser, 1);
    EXPECT_EQ(g_clientContext.SlashCommands().ParseSlashCommand("/최소화", talkType, args),
              0);  // message 698
    EXPECT_EQ(g_clientContext.GameOptionFlags().m_isMinEffect, 0);
    EXPECT_EQ(g_clientContext.GameOptionFlags().m_isMinEffectUser, 0);
    EXPECT_EQ(g_seen.chatLines, (std::vector<std::string>{"이펙트 간략화 On", "이펙트 간략화 Off"}));

    // The first word becomes the argument, while the chat text receives all words after the
    // command, each followed by a blank, hence the one at the end.
    EXPECT_EQ(g_clientContext.SlashCommands().ParseSlashCommand("/hi Bob how are you", talkType, args), -1);
    EXPECT_EQ(talkType, 150);
    EXPECT_EQ(args[0], "Bob");
    EXPECT_EQ(g_seen.chatText, "Bob how are you ");

    // The count reaches the hook as one byte: 300 arrives as 300 - 256 = 44 and -1 as 255. Text
    // that is no number gives 0, and a number too long for an integer gives 255. Each row names
    // another stat, so a value left over from the row before can't satisfy the check.
    struct Stat {
        const char* line;
        int stat, count;
    } const stats[] = {
        {"/str+ 5", 0, 5},
        {"/DEX+ 3", 5, 3},
        {"/luk+ 300", 2, 44},
        {"/int+ many", 3, 0},
        {"/vit+ 99999999999999999999", 4, 0xFF},
        {"/agi+ -1", 1, 0xFF},
    };
    for (const Stat& s : stats) {
        EXPECT_EQ(g_clientContext.SlashCommands().ParseSlashCommand(s.line, talkType, args), 0) << s.line;
        EXPECT_EQ(talkType, 136);
        EXPECT_EQ(g_seen.stat, s.stat) << s.line;
        EXPECT_EQ(g_seen.statCount, s.count) << s.line;
    }
}

TEST_F(ChatLineParser, SlashTableOrderAndDoubledWords) {
    const auto& table = g_clientContext.SlashCommands().m_slashCommands;
    // Equal neighbours still count as sorted, which the doubled words below need.
    EXPECT_TRUE(std::is_sorted(
        table.begin(), table.end(),
        [](const SlashCommandEntry& a, const SlashCommandEntry& b) { return a.word < b.word; }));
    // both entries of each doubled word, the first one added first
    const auto numbersOf = [&](const std::string& word) {
        std::vector<uint32_t> numbers;
        for (const auto& e : table)
            if (e.word == word) numbers.push_back(e.number);
        return numbers;
    };
    EXPECT_EQ(numbersOf("/help"), (std::vector<uint32_t>{14, 77}));
    EXPECT_EQ(numbersOf("/ㅈ"), (std::vector<uint32_t>{6, 131}));
    // For a doubled word the lookup must return the entry added first, so 14 and not 77. A sort
    // that reordered equal words would break this.
    EXPECT_EQ(g_clientContext.SlashCommands().FindSlashCommand("/help"), 14);
    EXPECT_EQ(g_clientContext.SlashCommands().FindSlashCommand("/ㅈ"), 6);
    EXPECT_EQ(g_clientContext.SlashCommands().FindSlashCommand("/!"), 29);   // message 544
    EXPECT_EQ(g_clientContext.SlashCommands().FindSlashCommand("/응"), 85);  // message 573
    // The beginning of a word is no match; "/he" doesn't find "/help".
    EXPECT_EQ(g_clientContext.SlashCommands().FindSlashCommand("/he"), 3);
    EXPECT_EQ(g_clientContext.SlashCommands().FindSlashCommand("/noctrl"), 108);
    EXPECT_EQ(g_clientContext.SlashCommands().m_commandList.size(), 20u);
    EXPECT_EQ(g_clientContext.SlashCommands().m_commandList.front().word, "/haerang");
    // An assertion, as the lines below index into the list.
    ASSERT_EQ(g_clientContext.SlashCommands().m_windowShortcuts.size(), 17u);
    EXPECT_STREQ(g_clientContext.SlashCommands().m_windowShortcuts[3].name, "Option");
    EXPECT_EQ(g_clientContext.SlashCommands().m_windowShortcuts[3].keyCode, 79u);
    EXPECT_STREQ(g_clientContext.SlashCommands().m_windowShortcutKeyTexts[16], "Alt + J");

    // Copied now, because the table is held by reference and changes with the next
    // InitSlashCommands.
    const size_t all = table.size();
    g_serviceSettings.serverType = 3;
    g_serviceSettings.serviceType = 12;
    // Emptied by hand so that entry 3 below can only come from the second run. The command table
    // needs no such help: its smaller size shows that InitSlashCommands starts it afresh.
    g_clientContext.SlashCommands().m_windowShortcuts.clear();
    g_clientContext.SlashCommands().InitSlashCommands();
    EXPECT_EQ(table.size(), all - 4);
    EXPECT_EQ(g_clientContext.SlashCommands().FindSlashCommand("/noctrl"), 3);
    // The accented letters are single bytes, not code page 949, and are therefore written as
    // escapes.
    EXPECT_STREQ(g_clientContext.SlashCommands().m_windowShortcuts[3].name, "Configura\xE7\xE3o");
}

}  // namespace
