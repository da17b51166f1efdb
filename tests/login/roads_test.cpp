// Every road of the login against the scripted servers: account login, character list, the choice
// of a character and the map server's acceptance, with the bytes the client sent checked field by field.
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/client_info.h"
#include "app/mode_host.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "core/packet_id_generator.h"
#include "login/login_requests.h"
#include "login_fixture.h"
#include "net/connection.h"
#include "net/login_password.h"
#include "net/net_settings.h"
#include "writers/login_server_script.h"

using namespace login_test;
using Script = LoginServerScript;
using Road = LoginScriptSettings::ListRoad;

namespace {

// A peer that plays one leg of the script.
enum class Login { Password, Challenge, Token };

// Runs the login over real connections against scripted peers, one for each leg: account,
// character and map server. StartServers and Type prepare a run, LogIn and EnterCharServer play
// the first two legs, and the tests then read what each peer received and compare it byte by byte.
// The order is fixed, because each answer leaves values in m_mode and g_clientContext, such as
// ids, ports and the character list, that the next request needs. Waiting is done with PollUntil
// on a change of state, so m_nextState is set to -1 wherever an older value could end the wait
// early. Tests of a single request use a bare Peer instead.
class LoginRoadTest : public LoginTest {
protected:
    void StartServers(Road road) {
        // Started from the last leg to the first: the character script has to announce the map
        // server's port and the account script the character server's, and a port is known only
        // once its peer is up.
        m_map = Serve(Script::Leg::Map, {});
        LoginScriptSettings settings;
        settings.road = road;
        settings.mapPort = m_map->Address().port;
        m_char = Serve(Script::Leg::Character, settings);
        settings.charPort = m_char->Address().port;
        m_account = Serve(Script::Leg::Account, settings);
    }
    void Type(const char* account, const char* password) {
        std::snprintf(m_mode.m_accountName, sizeof m_mode.m_accountName, "%s", account);
        std::snprintf(m_mode.m_password, sizeof m_mode.m_password, "%s", password);
    }

    // The account leg up to the login answer.
    void LogIn(Login road) {
        Connect(*m_account);
        if (road == Login::Password) m_mode.SendAccountLogin();
        // Here the login itself follows later: this call only asks for a challenge, and the answer
        // goes out while PollUntil runs. That is why the login is looked for in the last packet
        // sent.
        if (road == Login::Challenge) m_mode.SendPasswordEncryptRequest();
        if (road == Login::Token) m_mode.SendTokenLogin();
        ASSERT_TRUE(PollUntil([&] { return m_mode.m_nextState == kStateCharServerList; }));
    }

    // The character leg up to the complete list.
    void EnterCharServer() {
        // Entry 0 is used right below, so the count has to be certain first.
        ASSERT_EQ(m_mode.m_serverCount, 1);
        const CharServerInfo& server = m_mode.m_charServers[0];
        EXPECT_STREQ(server.name, "Demo");
        EXPECT_EQ(server.ip, 0x0100007Fu);
        // The port was passed into the account script by StartServers and came back in the server
        // list, so this proves that the client will reach the right peer.
        ASSERT_EQ(static_cast<uint16_t>(server.port), m_char->Address().port);
        // LogIn leaves the server-list state here, and the wait below must see a new value.
        m_mode.m_nextState = -1;
        Connect(*m_char);
        // Set by hand, so that finding it false afterwards shows that the server's answer cleared
        // it.
        m_mode.m_isAwaitingAccountId = true;
        m_mode.SendEnterCharServer();
        ASSERT_TRUE(PollUntil([&] { return m_mode.m_nextState == kStateCharList; }));
        EXPECT_FALSE(m_mode.m_isAwaitingAccountId);
    }

    std::unique_ptr<Peer> m_map, m_char, m_account;
};

}  // namespace

TEST_F(LoginRoadTest, EveryLoginRoadReachesTheMapServer) {
    // Each row joins a way to log in, a form of the character list, a service type and the id of
    // the expected login packet. The challenge is run twice because service types 5 and 2 answer
    // it with different packets.
    struct Case {
        Login login;
        Road road;
        int serviceType;
        uint16_t answerId;
    } cases[] = {
        {Login::Password, Road::Paged, 1, 0x64},
        {Login::Challenge, Road::Plain, 5, 0x1fa},
        {Login::Challenge, Road::Page, 2, 0x27c},
        {Login::Token, Road::Paged, 0, 0x825},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer 0x" << std::hex << c.answerId);
        // The fixture is already set up when the body starts, so it is taken down first. A new one
        // for each row keeps connections and login values of the last row out of this one.
        TearDown();
        SetUp();
        g_serviceSettings.serviceType = c.serviceType;
        m_kept.Keep(g_clientInfoValues.version) = 77;
        g_clientInfoValues.passwordEncrypt = c.login == Login::Challenge;
        m_kept.Keep(g_startupState.tokenAccount) = "demo";
        m_kept.Keep(g_startupState.loginToken) = "a-token";
        m_mode.m_chosenConnection = 2;
        StartServers(c.road);
        Type("demo", "demo");

        LogIn(c.login);
        const auto sent = SplitPackets(m_account->Received());
        ASSERT_FALSE(sent.empty());
        const std::string& login = sent.back();
        const uint8_t clientType = GetClientTypeCode(0, c.serviceType);
        EXPECT_EQ(U16(login, 0), c.answerId);
        if (c.login == Login::Token) {
            // "a-token" has 7 characters after the 92 bytes of fixed fields, and the length counts
            // the whole packet.
            EXPECT_EQ(U16(login, 2), 92 + 7);
            EXPECT_EQ(U32(login, 4), 77u);
            EXPECT_EQ(static_cast<uint8_t>(login[8]), clientType);
            EXPECT_EQ(Text(login, 9, 51), "demo");
            EXPECT_EQ(login.substr(92), "a-token");
        } else {
            EXPECT_EQ(U32(login, 2), 77u);
            EXPECT_EQ(Text(login, 6, 24), "demo");
            // Both requests have the account name up to byte 30. A password field of 24 bytes puts
            // the client type at 54, a digest of 16 bytes puts it at 46.
            EXPECT_EQ(static_cast<uint8_t>(login[c.login == Login::Password ? 54 : 46]), clientType);
        }
        if (c.answerId == 0x1fa) {
            EXPECT_EQ(login[47], 2);  // the chosen connection
        }
        // These values come from the login acceptance and are sent again to the character server,
        // where the same constants are expected below.
        EXPECT_EQ(g_clientContext.PlayerStatus().m_accountId, Script::kAccountId);
        EXPECT_EQ(g_clientContext.LoginValues().m_loginId1, Script::kLoginId1);
        EXPECT_EQ(g_clientContext.LoginValues().m_loginId2, Script::kLoginId2);
        EXPECT_EQ(g_clientContext.PlayerName().GetSex(), Script::kSex);

        EnterCharServer();
        const auto enter = SplitPackets(m_char->Received());
        ASSERT_FALSE(enter.empty());
        // 17 bytes: id 2, account id 4, two login ids of 4 each, a two-byte zero and the sex in
        // the last byte.
        EXPECT_EQ(enter[0].size(), 17u);
        EXPECT_EQ(U16(enter[0], 0), 0x65);
        EXPECT_EQ(U32(enter[0], 2), Script::kAccountId);
        EXPECT_EQ(U32(enter[0], 6), Script::kLoginId1);
        EXPECT_EQ(U32(enter[0], 10), Script::kLoginId2);
        EXPECT_EQ(U16(enter[0], 14), 0);
        EXPECT_EQ(enter[0][16], Script::kSex);
        if (c.road == Road::Paged) {
            EXPECT_EQ(enter.size(), 2u) << "one page request";
        }
        ASSERT_EQ(m_mode.m_charCount, 2);
        EXPECT_STREQ(m_mode.m_characters[1].name, "Second");
        // Records that come on the Page road keep the map name as sent, while the other two list
        // forms have it changed to .rsw.
        EXPECT_STREQ(m_mode.m_characters[1].mapName, c.road == Road::Page ? "demo.gat" : "demo.rsw");

        g_clientContext.LoginValues().m_selectedSlot = 1;
        m_mode.SendChooseCharacter();
        ASSERT_TRUE(PollUntil([&] { return m_mode.m_nextState == kStateMapServerConnect; }));
        // The request is the id 0x66 and one byte for the slot, here 1.
        EXPECT_EQ(SplitPackets(m_char->Received()).back(), std::string("\x66\x00\x01", 3));
        EXPECT_EQ(g_clientContext.LoginValues().m_charId, 150001u);
        // The context holds the name without an extension; the change of mode further down expects
        // it with .rsw.
        EXPECT_STREQ(g_clientContext.LoginValues().m_curMapName, "demo_field");
        EXPECT_STREQ(g_clientContext.LoginValues().m_mapServer.address, "127.0.0.1");
        EXPECT_EQ(g_clientContext.LoginValues().m_mapServer.port, m_map->Address().port);

        // The seed goes to the connection before anything is sent on it and scrambles the packet
        // ids. Only the first two bytes are affected, so the other fields can be compared as plain
        // numbers.
        const PacketIdSeed seed = GetMapServerSeed();
        Connect(*m_map, seed.state, seed.multiplier, seed.increment);
        GetConnection()->SetHoldSends(false);
        // Must stand still before the server's time arrives, or the milliseconds that pass until
        // the check would make the exact comparison fail.
        g_clientContext.PlayerStatus().m_nowMs = [] { return 5000u; };  // the server clock stands still
        m_mode.SendEnterMap();
        ASSERT_TRUE(PollUntil([&] { return g_modeHost.m_nextModeNumber == 1; }));
        EXPECT_STREQ(g_modeHost.m_nextMapName, "demo_field.rsw");
        // The acceptance does two things: it names mode 1 as the next one and ends the loop of the
        // login mode.
        EXPECT_EQ(m_mode.m_loopCond, 0);
        // The clock is set 72 behind the time the server sent, and with the local clock fixed that
        // is the whole difference.
        EXPECT_EQ(g_clientContext.PlayerStatus().GetServerTime() + 72, Script::kServerTime);
        // The real clock returns here, ahead of the remaining checks and the next row.
        g_clientContext.PlayerStatus().m_nowMs = platform::NowMs;
        EXPECT_EQ(g_clientContext.PlayerStatus().GetStartX(), Script::kStartX);
        EXPECT_EQ(g_clientContext.PlayerStatus().GetStartY(), Script::kStartY);
        EXPECT_EQ(g_clientContext.PlayerStatus().GetStartDir(), Script::kStartDir);
        const std::string enterMap = m_map->Received();
        // 19 bytes: id 2, four numbers of 4 bytes each, and the sex at 18.
        ASSERT_EQ(enterMap.size(), 19u);
        EXPECT_NE(U16(enterMap, 0), 0x87c) << "the id goes scrambled";
        EXPECT_EQ(U32(enterMap, 2), Script::kAccountId);
        EXPECT_EQ(U32(enterMap, 6), 150001u);
        EXPECT_EQ(U32(enterMap, 10), Script::kLoginId1);
        EXPECT_EQ(enterMap[18], Script::kSex);
        EXPECT_TRUE(BoxTexts().empty());
        // The acceptance ended the loop, so both fields are put back before the fixture is taken
        // down and used again.
        m_mode.m_loopCond = 1;
        m_mode.m_nextState = -1;
    }
}

TEST_F(LoginRoadTest, TwoWrongPasswordsThenTheRightOneReachTheServerList) {
    for (const Login road : {Login::Password, Login::Challenge}) {
        SCOPED_TRACE(road == Login::Password ? "password" : "challenge");
        m_boxes.boxes.clear();
        // The count lasts beyond a single login, so the second road would otherwise begin with
        // what the first one left.
        g_clientContext.LoginValues().m_wrongPasswordCount = 0;
        g_clientInfoValues.passwordEncrypt = road == Login::Challenge;
        for (const char* password : {"wrong", "wrung", "demo"}) {
            m_mode.m_nextState = -1;
            // New peers for each try, because the connection is closed after every answer, be it a
            // refusal or an acceptance.
            StartServers(Road::Paged);
            Type("demo", password);
            Connect(*m_account);
            if (road == Login::Password)
                m_mode.SendAccountLogin();
            else
                m_mode.SendPasswordEncryptRequest();
            // Waits for any state at all, since a refusal and an acceptance lead to different
            // ones.
            ASSERT_TRUE(PollUntil([&] { return m_mode.m_nextState != -1; }));
            EXPECT_EQ(GetConnection()->m_socket, platform::net::kInvalidSocket);
            // Two refusals do not end the program.
            EXPECT_EQ(g_modeHost.m_isRunning, 1);
        }
        EXPECT_EQ(m_mode.m_nextState, kStateCharServerList);
        // One box for each wrong password, and none for the right one that follows.
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"m267(1)", "m267(1)"}));
        EXPECT_EQ(g_clientContext.LoginValues().m_wrongPasswordCount, 0) << "a login starts the count anew";
    }
}

TEST_F(LoginRoadTest, ServiceSevenSendsTheEncryptedPasswordField) {
    g_serviceSettings.serviceType = 7;
    // 55 is the full length of the account login: 30 bytes up to the password, 24 for the password
    // and 1 for the client type.
    Peer peer({Peer::Expect(55)});
    Connect(peer);
    Type("demo", "secret");
    m_mode.SendAccountLogin();
    // The packet may arrive in pieces, so the field is read only after all 55 bytes are there.
    ASSERT_TRUE(testing_support::PollUntil(*GetConnection(), [&] { return peer.ReceivedSize() >= 55; }));
    uint8_t expected[24];
    EncryptLoginPassword(reinterpret_cast<const uint8_t*>(m_mode.m_password), expected, 24);
    EXPECT_EQ(peer.Received().substr(30, 24), std::string(reinterpret_cast<char*>(expected), 24));
    // The field must not begin with the typed text either, which would mean that no encryption
    // took place.
    EXPECT_NE(peer.Received().substr(30, 6), "secret");
}

TEST_F(LoginRoadTest, CharactersAreMadeAndDeletedOnTheServer) {
    g_serviceSettings.serviceType = 3;  // the short deletion request
    StartServers(Road::Page);
    Type("demo", "demo");
    LogIn(Login::Password);
    EnterCharServer();
    CHARACTER_INFO& record = g_clientContext.LoginValues().m_newCharacter;
    std::strcpy(record.name, "Newbie");
    record.slot = 2;
    // All four bytes of the two values differ, so swapped fields or a swapped byte order would
    // show. The palette is sent first, at 27, and the head after it, at 29.
    record.head = 0x0105;
    record.headPalette = 0x0206;
    m_mode.SendMakeCharacter();
    ASSERT_TRUE(PollUntil([&] { return m_mode.m_charCount == 3; }));
    std::string make = SplitPackets(m_char->Received()).back();
    ASSERT_EQ(make.size(), 31u);
    EXPECT_EQ(U16(make, 0), 0x970);
    EXPECT_EQ(Text(make, 2, 24), "Newbie");
    EXPECT_EQ(make[26], 2);
    EXPECT_EQ(U16(make, 27), 0x0206);
    EXPECT_EQ(U16(make, 29), 0x0105);
    // The new record is added behind the two of the list, with the id given by the server, and the
    // count in the context follows.
    EXPECT_EQ(m_mode.m_characters[2].charId, 160000u);
    EXPECT_EQ(g_clientContext.LoginValues().m_charCount, 3);

    // A taken name is refused.
    m_mode.SendMakeCharacter();
    ASSERT_TRUE(PollUntil([&] { return !BoxTexts().empty(); }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m10"});

    g_clientContext.LoginValues().m_selectedSlot = 2;
    std::strcpy(m_mode.m_deleteAnswer, "a@b.cde");
    // Entering the character server left the character-list state here, so without this the check
    // after the deletion could pass with no change at all.
    m_mode.m_nextState = -1;
    m_mode.SendDeleteCharacter();
    // The count drops only when the server has confirmed, so this waits for the answer and not
    // just for the request to leave.
    ASSERT_TRUE(PollUntil([&] { return m_mode.m_charCount == 2; }));
    const std::string del = SplitPackets(m_char->Received()).back();
    ASSERT_EQ(del.size(), 12u);
    EXPECT_EQ(U16(del, 0), 0x829);
    EXPECT_EQ(U32(del, 2), 160000u);
    EXPECT_EQ(del.substr(6), "a@b.cd") << "six characters, no terminator";
    EXPECT_EQ(m_mode.m_nextState, kStateCharList);
    EXPECT_EQ(g_clientContext.LoginValues().m_charCount, 2);
}

TEST_F(LoginRoadTest, APageCountIsCappedAtFifteenRequests) {
    // 15 requests of 2 bytes make the 30 expected. The pause keeps the peer open a little longer,
    // so that a sixteenth would have time to arrive.
    Peer peer({Peer::Expect(30), Peer::Pause(100)});
    Connect(peer);
    // The id 0x09a0 is followed by the count in four bytes, low byte first: E8 03 00 00 is 1000.
    Dispatch(std::string("\xa0\x09\xe8\x03\x00\x00", 6));  // 1000 pages
    ASSERT_TRUE(testing_support::PollUntil(*GetConnection(), [&] { return peer.ScriptDone(); }));
    std::string fifteen;
    for (int i = 0; i < 15; ++i) fifteen += std::string("\xa1\x09", 2);
    // Comparing the whole stream checks the number of requests and also that nothing else was sent
    // in between.
    EXPECT_EQ(peer.Received(), fifteen);
}
