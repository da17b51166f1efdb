// The login mode's message operation: records by slot, choices, typed texts and the pop-up menu.
#include <cstring>
#include <tuple>

#include "app/client_info.h"
#include "app/language.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "login_fixture.h"
#include "net/connection.h"
#include "platform/registry.h"
#include "ui/ui_shell_port.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "writers/login_packet_writer.h"

using login_test::LoginTest;
namespace lp = login_packets;

namespace {

// Sends numbered messages to a login mode through SendMsg and checks what they leave behind:
// fields of the mode, login values in the client context, or a returned value that is cast back to
// a pointer. Packets that must come first, such as a character list or a login acceptance, are
// built in memory and passed to Dispatch. The tests work on process-wide objects, so several of
// them keep the old values through m_kept or put them back by hand. Pointers cross SendMsg as
// intptr_t, so a text or buffer has to live until the call returns.
intptr_t Arg(const void* p) { return reinterpret_cast<intptr_t>(p); }

class MessageTest : public LoginTest {
protected:
    // Goes through the list packet instead of filling the mode's fields, so the records looked up
    // later have been written to bytes and read back.
    void List(std::vector<CHARACTER_INFO> records) { Dispatch(lp::CharacterList(records)); }
};

}  // namespace

TEST_F(MessageTest, RecordsBySlot) {
    // Before any list has arrived there is no record to return, and -1 keeps "no character" apart
    // from a character in slot 0.
    EXPECT_EQ(m_mode.SendMsg(259, 0, 0, 0, 0), 0);
    EXPECT_EQ(m_mode.GetHighestSlot(), -1);
    CHARACTER_INFO twin = DemoCharacter(4, "Twin");
    // The twin shares slot 4 with First but stands last in the list, which tells the lookup by
    // slot apart from message 259.
    twin.charId = 9;
    List({DemoCharacter(4, "First"), DemoCharacter(7, "Other"), twin});
    const auto* byFour = reinterpret_cast<CHARACTER_INFO*>(m_mode.SendMsg(8, 4, 0, 0, 0));
    ASSERT_NE(byFour, nullptr);
    EXPECT_STREQ(byFour->name, "First") << "the first of two records of the same slot";
    EXPECT_EQ(m_mode.SendMsg(8, 5, 0, 0, 0), 0);
    // Message 259 returns the third record of the list, although its slot 4 is lower than Other's
    // 7. GetHighestSlot goes by the slot numbers instead and gives 7.
    EXPECT_STREQ(reinterpret_cast<CHARACTER_INFO*>(m_mode.SendMsg(259, 0, 0, 0, 0))->name, "Twin");
    EXPECT_EQ(m_mode.GetHighestSlot(), 7);
}

TEST_F(MessageTest, CancelActsOnlyWhereItMeansSomething) {
    for (const int state : {kStateNotice, kStateCharServerConnect, kStateCharList, kStateMapServerConnect}) {
        m_mode.m_curState = state;
        // -1 means that no change of state is asked for, so it has to survive the message in these
        // four states.
        m_mode.m_nextState = -1;
        m_mode.SendMsg(10006, 0, 0, 0, 0);
        EXPECT_EQ(m_mode.m_nextState, -1) << state;
    }
    m_mode.m_curState = kStateZoneList;
    m_mode.SendMsg(10006, 0, 0, 0, 0);
    EXPECT_EQ(m_mode.m_nextState, kStateCharList);
    m_mode.m_curState = kStateCharServerList;
    // Set beforehand, so that the check below shows the cancel itself ending the wait for the
    // account id.
    m_mode.m_isAwaitingAccountId = true;
    m_mode.SendMsg(10006, 0, 0, 0, 0);
    EXPECT_EQ(m_mode.m_nextState, kStateLoginDecision);
    EXPECT_FALSE(m_mode.m_isAwaitingAccountId);
}

TEST_F(MessageTest, TypedTextsAreCutToTheirFields) {
    // Of 50 characters 23 remain, in the mode and in the login values alike. With a terminator
    // they fill 24 bytes, the width of the account name in the login request.
    const std::string longId(50, 'i');
    m_mode.SendMsg(10008, Arg(longId.c_str()), 0, 0, 0);
    EXPECT_EQ(std::string(m_mode.m_accountName), std::string(23, 'i'));
    EXPECT_EQ(std::string(g_clientContext.LoginValues().m_accountName), std::string(23, 'i'));
    m_mode.SendMsg(10007, Arg("pw"), 0, 0, 0);
    EXPECT_STREQ(m_mode.m_password, "pw");
    const std::string longAnswer(200, 'a');
    // The messages work in pairs, with the numbers the other way round in the second: 10012 stores
    // and 10013 returns, 10015 stores and 10014 returns. The same 200 characters are cut to 127 in
    // the first field and 63 in the second.
    m_mode.SendMsg(10012, Arg(longAnswer.c_str()), 0, 0, 0);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(m_mode.SendMsg(10013, 0, 0, 0, 0))), 127u);
    m_mode.SendMsg(10015, Arg(longAnswer.c_str()), 0, 0, 0);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(m_mode.SendMsg(10014, 0, 0, 0, 0))), 63u);
    // No count goes with the pointer, so the caller must supply eight values. The last one is read
    // back because a copy that stops early would lose it.
    const int32_t params[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    m_mode.SendMsg(10017, Arg(params), 0, 0, 0);
    EXPECT_EQ(reinterpret_cast<const int32_t*>(m_mode.SendMsg(10016, 0, 0, 0, 0))[7], 8);
}

TEST_F(MessageTest, ChoosingACharacterServer) {
    Dispatch(lp::LoginAccept(1, 2, 3, 0,
                             {{0x0401A8C0, 6121, "Open", 1, 0, 0}, {0x0100007F, 6122, "Shut", 1, 3, 0}}));
    // The login acceptance can itself ask for a state, so the field is cleared before the choices
    // are tested.
    m_mode.m_nextState = -1;
    // An index of -1 is stored as the choice but starts nothing.
    m_mode.SendMsg(10003, -1, 0, 0, 0);
    EXPECT_EQ(m_mode.m_chosenServer, -1);
    EXPECT_EQ(m_mode.m_nextState, -1);
    // Server 1 has state 3: the player gets a message box and returns to the server list instead
    // of connecting.
    m_mode.SendMsg(10003, 1, 0, 0, 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m764"});
    EXPECT_EQ(m_mode.m_nextState, kStateCharServerList);
    m_mode.SendMsg(10003, 0, 0, 0, 0);
    EXPECT_EQ(m_mode.m_nextState, kStateCharServerConnect);
    // The address number is read from its low byte up: 0x0401A8C0 gives C0, A8, 01, 04, which are
    // the four parts of this text in order.
    EXPECT_STREQ(g_clientContext.LoginValues().m_charServer.address, "192.168.1.4");
    EXPECT_EQ(g_clientContext.LoginValues().m_charServer.port, 6121);
    EXPECT_EQ(g_clientContext.LoginValues().m_serverName, "Open");
}

TEST_F(MessageTest, TheChosenCharacterGoesToTheClientContext) {
    CHARACTER_INFO first = DemoCharacter(3, "First");
    first.bodyPalette = 0;
    CHARACTER_INFO other = DemoCharacter(4, "Other");
    // This record differs in job and palette: its -2 must arrive unchanged, while the 0 of the
    // first record becomes 1.
    other.job = 4008;
    other.bodyPalette = -2;
    List({first, other});
    // The choice is a slot number and not an index into the list: slot 3 is the first record here.
    g_clientContext.LoginValues().m_selectedSlot = 3;
    // The chosen character's stored shortcut bar comes with it.
    g_clientContext.LoginValues().m_serverName = "Chosen";
    // The server name is the last part of the key, so it has to be set before message 10009 looks
    // for the stored bar.
    const std::string shortcutKey = g_uiShell.ProgramKey() + "\\ShortcutItem\\Chosen";
    platform::registry::SetString(platform::registry::Root::LocalMachine, shortcutKey, "SITEM213", "Apple");
    m_mode.SendMsg(10009, 0, 0, 0, 0);
    // The key goes away before the checks, so the text compared below can only come from the
    // client context.
    platform::registry::DeleteKey(platform::registry::Root::LocalMachine, shortcutKey);
    const CClientContext& c = g_clientContext;
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(2), "Apple");
    EXPECT_EQ(c.LoginValues().m_charId, first.charId);
    EXPECT_EQ(c.PlayerStatus().GetJob(), 4001);
    EXPECT_EQ(c.PlayerStatus().m_bodyPalette, 1) << "the first jobs have no palette 0";
    EXPECT_EQ(c.PlayerStatus().GetHp(), first.hp);
    EXPECT_EQ(c.PlayerStatus().GetMaxSp(), first.maxSp);
    EXPECT_EQ(c.PlayerStatus().m_param4, first.param4);
    EXPECT_EQ(c.PlayerStatus().m_stats[5], first.stats[5]);
    EXPECT_EQ(c.PlayerStatus().m_stateValues[2], first.stateValue3);
    EXPECT_EQ(c.PlayerStatus().m_extraLook, first.extraLook);
    g_clientContext.LoginValues().m_selectedSlot = 4;
    m_mode.SendMsg(10009, 0, 0, 0, 0);
    EXPECT_EQ(c.PlayerStatus().m_bodyPalette, -2);
}

TEST_F(MessageTest, TheMenuStaysOnTheScreen) {
    // Id 99 yields no entry and returns false, yet the call still leaves a menu window behind.
    EXPECT_FALSE(m_mode.AddCharacterMenuItem(99, false));
    ASSERT_NE(g_windowMgr.GetWindow(18), nullptr) << "rebuilt, though empty";
    g_windowMgr.GetWindow(18)->Create(100, 60);
    // The pointer is so far to the right and down that a menu opened there would not fit. It is
    // moved back until its right and lower edges meet those of the screen.
    m_kept.Keep(g_mouse.m_x) = 600;
    m_kept.Keep(g_mouse.m_y) = 470;
    EXPECT_TRUE(m_mode.AddCharacterMenuItem(45, true));
    // The same window object is read again after the second entry is added.
    UIWindow* menu = g_windowMgr.GetWindow(18);
    // The menu sizes itself to its entries.
    EXPECT_EQ(menu->GetX(), g_windowMgr.GetScreenWidth() - menu->GetWidth());
    EXPECT_EQ(menu->GetY(), g_windowMgr.GetScreenHeight() - menu->GetHeight());
    // A pointer beyond the upper left corner puts the menu at 1, not at 0.
    g_mouse.m_x = g_mouse.m_y = -10;
    EXPECT_TRUE(m_mode.AddCharacterMenuItem(47, true));
    EXPECT_EQ(menu->GetX(), 1);
    // Only accepted ids are recorded, in the order they were added, so 99 is missing.
    EXPECT_EQ(m_mode.m_menuCommands, (std::vector<int>{45, 47}));
}

TEST_F(MessageTest, BillingTexts) {
    struct Case {
        uint32_t kind, a, b;
        std::string text;
    } cases[] = {{100, 120, 0, "m533"},
                 {300, 0, 0, "m535"},
                 {500, 0, 5, "m538"},
                 {800, 0, 0, "m541"},
                 {7, 0, 0, "m100"}};
    for (const Case& c : cases) {
        // Byte 0 stays zero, and three four-byte numbers follow at 1, 5 and 9. Kind 300 is 0x12C,
        // so bytes 1 to 4 become 00 00 01 2C.
        std::string block(20, '\0');
        for (int i = 0; i < 4; ++i) {
            block[1 + i] = static_cast<char>(c.kind >> (24 - 8 * i));  // network byte order on the wire
            block[5 + i] = static_cast<char>(c.a >> (24 - 8 * i));
            block[9 + i] = static_cast<char>(c.b >> (24 - 8 * i));
        }
        Dispatch(lp::Variable(0x6b, block + std::string(3, '\0')));
        // Message 10020 writes into the caller's buffer and is given no size, so the buffer must
        // be large enough for the text.
        char text[256];
        m_mode.SendMsg(10020, Arg(text), 0, 0, 0);
        EXPECT_EQ(std::string(text), c.text);
    }
}

TEST_F(MessageTest, ServerListLabels) {
    // For service type 1 the state picks the ending: 0 gives m483, 1 gives m484, 4 gives m763, and
    // 9 adds nothing. A nonzero isNew puts m482 in front. Service type 7 has words in brackets for
    // some rows but still uses m484 for state 1.
    struct Case {
        int serviceType;
        uint16_t users, state, isNew;
        std::string label;
    } cases[] = {
        {1, 5, 0, 0, "Worldm483"},
        {1, 5, 1, 1, "m482Worldm484"},
        {1, 5, 4, 0, "Worldm763"},
        {1, 5, 9, 0, "World"},
        {7, 100, 0, 0, "World(Ok)"},
        {7, 1501, 2, 0, "World(High)"},
        {7, 4001, 4, 0, "World(Extreme)"},
        {7, 9, 1, 0, "Worldm484"},
        {7, 9, 5, 0, "World"},
    };
    for (const Case& c : cases) {
        g_serviceSettings.serviceType = c.serviceType;
        CharServerInfo server{0, 0, "World", c.users, c.state, c.isNew};
        EXPECT_EQ(m_mode.ServerLabel(server), c.label);
    }
    // A name that fills its field keeps all 20 characters.
    CharServerInfo full{0, 0, {}, 0, 9, 0};
    std::memset(full.name, 'n', 20);
    EXPECT_EQ(m_mode.ServerLabel(full), std::string(20, 'n'));
}

TEST_F(MessageTest, TheSecondLanguageIsChosenWithTheConnection) {
    // Message 10019 replaces the global language object, and the test changes the service type, so
    // both are saved here and put back at the end.
    const int service = g_serviceSettings.serviceType;
    CLanguage* const previous = GetLanguage();
    g_serviceSettings.serviceType = 19;
    SelectLanguageObject(LanguageClass::Base);
    // English last: the language objects outlive the test, and English is what they start with.
    for (const auto& [index, second, number, name] :
         {std::tuple{1, 1, 1, "uae\\"}, std::tuple{0, 0, 9, "english\\"}, std::tuple{2, 0, 9, "english\\"}}) {
        // Index 1 turns the second language on, while 0 and 2 turn it off. Running 0 right after 1
        // shows the flag going back from 1 to 0.
        m_mode.SendMsg(10019, index, 0, 0, 0);
        EXPECT_EQ(g_windowMgr.m_isSecondLanguage, second) << index;
        ASSERT_NE(GetLanguage(), nullptr);
        EXPECT_EQ(GetLanguage()->GetUserLanguage(), number) << index;
        EXPECT_EQ(GetLanguage()->GetLanguageFolder(), name) << index;
        EXPECT_EQ(m_mode.m_nextState, kStateLoginDecision);
    }
    g_languageStateObject.Object().language = previous;
    g_serviceSettings.serviceType = service;
    LoadTestMessages();  // the switch reloaded the message table from the data folder
}
