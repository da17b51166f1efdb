// The character record, the server and zone records, the user-count text and the connection lists.
#include <gtest/gtest.h>

#include <cstring>

#include "app/client_info.h"
#include "context/character_info.h"
#include "login/server_lists.h"
#include "login_fixture.h"
#include "support/game_folder.h"
#include "writers/login_packet_writer.h"

using login_test::LoginTest;

// Checks that records of fixed size are read correctly from raw bytes, that map names get their
// new extension, that user counts turn into texts, and that the connection lists come out of a
// client-info file. The record tests work on byte arrays, or on a record that is written out and
// read back. The list tests write the file into a game folder, reset and load the process-wide
// client info, and then let a login mode fill m_connections and m_subConnections from it. A mode
// reads its connections once, so a test that changes the file needs a new mode.
TEST(CharacterRecord, ReadsEveryFieldAtItsOffset) {
    CHARACTER_INFO written = DemoCharacter(5, "Hero", "seashore.gat");
    // Four different bytes, so that finding 0xAA at offset 128 proves both the place of the field
    // and that its low byte comes first.
    written.deleteDate = 0xDDCCBBAA;
    std::string bytes;
    WriteCharacterInfo(bytes, written);
    ASSERT_EQ(bytes.size(), kCharacterInfoSize);
    // Offsets the Parts of the character windows rely on.
    EXPECT_EQ(bytes[108], 5);
    EXPECT_EQ(bytes.substr(78, 4), "Hero");
    EXPECT_EQ(bytes.substr(112, 12), "seashore.gat");
    EXPECT_EQ(static_cast<uint8_t>(bytes[128]), 0xAA);
    const CHARACTER_INFO read = ReadCharacterInfo(reinterpret_cast<const uint8_t*>(bytes.data()));
    // Compares the whole struct, so the two records must agree in any padding as well as in the
    // fields.
    EXPECT_EQ(0, std::memcmp(&read, &written, sizeof read));
}

TEST(CharacterRecord, MapNamesTakeTheWorldExtension) {
    // Only the last three characters are replaced, without a look at the dot, and only in names
    // longer than four: "abcde" keeps "ab" and becomes "abrsw", while "abcd" stays as it is.
    struct Case {
        const char* name;
        const char* stored;
    } cases[] = {{"seashore.gat", "seashore.rsw"}, {"abcd", "abcd"}, {"abcde", "abrsw"}, {"", ""}};
    for (const Case& c : cases) {
        CHARACTER_INFO record = DemoCharacter(0, "x", c.name);
        RenameMapToRsw(record);
        EXPECT_STREQ(record.mapName, c.stored);
    }
    // A field without a terminator keeps its 16 bytes.
    CHARACTER_INFO full = DemoCharacter(0, "x", "0123456789ab.gat");
    RenameMapToRsw(full);
    // The length is given because the full field has no terminator to stop at.
    EXPECT_EQ(std::string(full.mapName, 16), "0123456789ab.rsw");
}

TEST(ServerRecords, ReadTheirFields) {
    // The layout is address 4 bytes, port 2, name 20, then users, state and the new mark with 2
    // each. Numbers have their low byte first: E9 17 is 0x17E9, or 6121, and E8 03 is 1000.
    const uint8_t server[32] = {127, 0, 0, 1, 0xE9, 0x17, 'W', 'o', 'r', 'l', 'd',  0,    0, 0, 0, 0,
                                0,   0, 0, 0, 0,    0,    0,   0,   0,   0,   0xE8, 0x03, 3, 0, 1, 0};
    const CharServerInfo s = ReadCharServerInfo(server);
    EXPECT_EQ(s.ip, 0x0100007Fu);
    EXPECT_EQ(s.port, 6121);
    EXPECT_STREQ(s.name, "World");
    EXPECT_EQ(s.userCount, 1000);
    EXPECT_EQ(s.state, 3);
    EXPECT_EQ(s.isNew, 1);
    uint8_t longName[32] = {};
    // The name takes up its whole field on the wire with no zero after it, and must still come out
    // as exactly 20 characters.
    std::memset(longName + 6, 'n', 20);
    EXPECT_EQ(std::string(ReadCharServerInfo(longName).name), std::string(20, 'n'));
    uint8_t zone[20] = {5, 0, 0, 0};
    // The same edge for a zone: 4 bytes of state, then a map name that fills all 16 of its bytes.
    std::memset(zone + 4, 'z', 16);
    const MapState m = ReadMapState(zone);
    EXPECT_EQ(m.state, 5u);
    EXPECT_EQ(std::string(m.mapName), std::string(16, 'z'));
}

TEST_F(LoginTest, UserCountTexts) {
    // The upper bounds belong to the lower step: 1000 still gives m825 and 1001 is the first with
    // m826, just as 10000 gives m828 and 10001 gives m829.
    const std::pair<uint16_t, const char*> cases[] = {{0, "m825"},     {1000, "m825"}, {1001, "m826"},
                                                      {3000, "m826"},  {6000, "m827"}, {10000, "m828"},
                                                      {10001, "m829"}, {65535, "m829"}};
    for (const auto& [count, text] : cases) EXPECT_STREQ(GetUserCountText(count), text) << count;
}

class ConnectionListTest : public LoginTest {
protected:
    // Replaces the file and then the loaded values. The reset comes before the load so that
    // connections of an earlier file do not mix with the new ones.
    void Load(const std::string& connections, bool hide = false) {
        testing_support::WriteFile(
            m_dir / "data/clientinfo.xml",
            "<?xml version=\"1.0\" ?>\n<clientinfo>\n<servicetype>america</servicetype>\n" +
                std::string(hide ? "<hideaccountlist/>\n" : "") + connections + "</clientinfo>\n");
        ResetClientInfo();
        LoadClientInfo("clientinfo.xml");
    }
    void TearDown() override {
        // The client info is process-wide and would otherwise reach the next test.
        ResetClientInfo();
        LoginTest::TearDown();
    }
    testing_support::GameFolder m_dir;
};

TEST_F(ConnectionListTest, ConnectionsAndTheirSubConnections) {
    Load(
        "<connection><display>One</display><desc>d1</desc><balloon>b1</balloon>"
        "<subconnection><display>One-a</display><address>10.0.0.1</address></subconnection>"
        "<subconnection><display>One-b</display><address>10.0.0.2</address></subconnection></connection>\n"
        "<connection><display>Two</display><address>10.0.0.3</address></connection>\n");
    ASSERT_TRUE(m_mode.ReadConnectionList());
    ASSERT_EQ(m_mode.m_connections.size(), 2u);
    EXPECT_EQ(m_mode.m_connections[0].desc, "d1");
    EXPECT_EQ(m_mode.m_connections[0].balloon, "b1");
    EXPECT_EQ(m_mode.m_connections[1].desc, "");
    EXPECT_TRUE(m_mode.ReadConnectionList());
    EXPECT_EQ(m_mode.m_connections.size(), 2u) << "read once per login mode";

    ASSERT_TRUE(m_mode.ReadSubConnectionList(0));
    ASSERT_EQ(m_mode.m_subConnections.size(), 2u);
    EXPECT_EQ(m_mode.m_subConnections[1].display, "One-b");
    // Emptied by hand, so that the next result holds entries of the newly chosen connection alone.
    m_mode.m_subConnections.clear();
    ASSERT_TRUE(m_mode.ReadSubConnectionList(1));
    ASSERT_EQ(m_mode.m_subConnections.size(), 1u) << "a connection without any offers itself";
    EXPECT_EQ(m_mode.m_subConnections[0].display, "Two");
    m_mode.m_subConnections.clear();
    // Index 5 lies beyond the two connections: the call still returns true and adds nothing.
    EXPECT_TRUE(m_mode.ReadSubConnectionList(5));
    EXPECT_TRUE(m_mode.m_subConnections.empty());
}

TEST_F(ConnectionListTest, HiddenOrMissingLists) {
    Load("<connection><display>One</display><address>10.0.0.1</address></connection>\n", true);
    // The result tells whether to offer a list, not whether entries were found: hidden, it is
    // false although the entry is stored.
    EXPECT_FALSE(m_mode.ReadConnectionList());
    EXPECT_EQ(m_mode.m_connections.size(), 1u) << "still read";
    // m_mode has already read its list, so the empty file needs a mode that has not.
    CLoginMode fresh;
    Load("");
    EXPECT_FALSE(fresh.ReadConnectionList());
}

// Only entries that name an address are listed: a file cut in the middle of its entries lists those
// before the cut, and one cut in its first entry offers no list at all.
TEST_F(ConnectionListTest, NoServerWithoutAnAddressIsListed) {
    const std::string whole =
        "<?xml version=\"1.0\" ?>\n<clientinfo>\n<servicetype>america</servicetype>\n"
        "<connection><display>One</display><address>10.0.0.1</address></connection>\n"
        "<connection><display>Two</display><address>10.0.0.2</address></connection>\n"
        "<connection><display>Three</display></connection>\n"
        "</clientinfo>\n";
    // cutAt is the number of bytes kept. Cutting before the second address leaves "Two" with a
    // name only, so "One" alone is listed. "Three" has no address even in the whole file.
    const struct {
        size_t cutAt;
        std::vector<std::string> listed;
    } cases[] = {
        {whole.size(), {"One", "Two"}},
        {whole.find("<address>10.0.0.2"), {"One"}},
        {whole.find("<address>10.0.0.1"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cutAt);
        testing_support::WriteFile(m_dir / "data/clientinfo.xml", whole.substr(0, c.cutAt));
        ResetClientInfo();
        LoadClientInfo("clientinfo.xml");
        CLoginMode mode;
        // A list without entries must return false, so the expected result follows from the
        // expected names.
        EXPECT_EQ(mode.ReadConnectionList(), !c.listed.empty());
        std::vector<std::string> listed;
        for (const ServerEntry& entry : mode.m_connections) listed.push_back(entry.display);
        EXPECT_EQ(listed, c.listed);
    }
}
