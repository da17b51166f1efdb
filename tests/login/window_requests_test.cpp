// The requests the login windows send from their own controls: the bytes each row of the login mode
// builds, which the windows built themselves before the rows held them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "core/mode_msgs.h"
#include "login_fixture.h"
#include "net/connection.h"
#include "platform/socket.h"
#include "support/sent_packets.h"

namespace {

class LoginWindowRequests : public login_test::LoginTest {
protected:
    // Mode messages carry addresses as plain integers, so whatever p points at must stay alive
    // until SendMsg returns. The arrays, strings and literals used below all outlive the loop.
    template <typename T>
    static intptr_t Ptr(const T* p) {
        return reinterpret_cast<intptr_t>(p);
    }
    testing_support::SentPackets m_sent;
};

TEST_F(LoginWindowRequests, EachRowSendsItsWindowsPacket) {
    // The four bytes all differ, so a wrong byte order shows: 0x11223344 must appear in a packet
    // as 44 33 22 11.
    g_clientContext.PlayerStatus().m_accountId = 0x11223344;
    g_clientContext.LoginValues().m_secondPasswordValue = 0xA1B2C3D4;
    const uint32_t chosen[2] = {0x01020304, 0x0A0B0C0D};
    const std::string longName = "a-name-longer-than-twenty-four";
    struct Case {
        ::ModeMsg message;
        std::vector<uint8_t> packet;
    };
    // The packet number, the account id, the count of 2 and then the two chosen ids, each low byte
    // first, 18 bytes in all.
    const std::vector<uint8_t> unified = {0x8c, 0x02, 0x44, 0x33, 0x22, 0x11, 2,    0,    0,
                                          0,    4,    3,    2,    1,    0x0d, 0x0c, 0x0b, 0x0a};
    std::vector<uint8_t> renamed = {0xfc, 0x08, 7, 0, 0, 0, 'T', 'a', 'm', 's', 'i', 'n'};
    // Two bytes of packet number, four of id and a name field of 24, padded with zeros after
    // "Tamsin".
    renamed.resize(30);
    std::vector<uint8_t> cutName = {0xfc, 0x08, 7, 0, 0, 0};
    // The 30 character name is cut to "a-name-longer-than-twent", which fills the field and leaves
    // no room for a terminating zero.
    cutName.insert(cutName.end(), longName.begin(), longName.begin() + 24);
    using namespace mode_msgs;
    const Case cases[] = {
        {{kLoginChooseUnifiedChars, Ptr(chosen), 2},
         [&] {
             std::vector<uint8_t> p = unified;
             // The packet has a fixed size: after the first 10 bytes there is room for nine ids,
             // so with two chosen the last 28 bytes stay zero.
             p.resize(46);
             return p;
         }()},
        {{kLoginRename, 7, Ptr("Tamsin")}, renamed},
        {{kLoginRename, 7, Ptr(longName.c_str())}, cutName},
        // The codes go unterminated; a short one is zero-padded.
        {{kLoginSecondPasswordCheck, Ptr("9021")}, {0xb8, 0x08, 0xd4, 0xc3, 0xb2, 0xa1, '9', '0', '2', '1'}},
        {{kLoginSecondPasswordEditCheck, Ptr("4321")},
         {0xbc, 0x08, 0xd4, 0xc3, 0xb2, 0xa1, '4', '3', '2', '1'}},
        {{kLoginSecondPasswordNewCode, Ptr("5555")},
         {0xba, 0x08, 0xd4, 0xc3, 0xb2, 0xa1, '5', '5', '5', '5'}},
        {{kLoginSecondPasswordHidden, Ptr("12")}, {0xc3, 0x08, 0xd4, 0xc3, 0xb2, 0xa1, '1', '2', 0, 0}},
        {{kLoginSecondPasswordChange, Ptr("0123"), Ptr("4567")},
         {0xbe, 0x08, 0xd4, 0xc3, 0xb2, 0xa1, '0', '1', '2', '3', '4', '5', '6', '7'}},
        {{kLoginReserveDelete, 0x01020304}, {0x27, 0x08, 4, 3, 2, 1}},
        {{kLoginCancelReservedDelete, 0x0A0B0C0D}, {0x2b, 0x08, 0x0d, 0x0c, 0x0b, 0x0a}},
        {{kLoginAskSecondPassword}, {0xc5, 0x08, 0x44, 0x33, 0x22, 0x11}},
        {{kLoginMoveCharacter, 0, 2, 0x00ABCDEF}, {0xd4, 0x08, 0, 0, 2, 0, 0xef, 0xcd}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.msg);
        // Without this the count of one below would include the packets of earlier rows.
        m_sent.Clear();
        EXPECT_EQ(m_mode.SendMsg(c.message.msg, c.message.a1, c.message.a2, c.message.a3, c.message.a4), 0);
        ASSERT_EQ(m_sent.packets.size(), 1u);
        EXPECT_EQ(m_sent.packets[0], c.packet);
        // The first two bytes give the packet number, low byte first: 0xfc, 0x08 is 0x08fc. The
        // expected bytes must agree with the connection's own size table, or the receiver would
        // split the stream in the wrong place.
        EXPECT_EQ(int(c.packet.size()), CConnection::GetPacketSize(c.packet[0] | c.packet[1] << 8));
    }
}

// The quit question's yes drops the connection before the mode quits.
TEST_F(LoginWindowRequests, TheHangUpDropsTheConnection) {
    login_test::Peer peer({});
    Connect(peer);
    // Makes sure there is a live connection to drop, since an invalid socket at the end would
    // otherwise prove nothing.
    ASSERT_NE(GetConnection()->m_socket, platform::net::kInvalidSocket);
    m_mode.SendMsg(mode_msgs::kLoginHangUp, 0, 0, 0, 0);
    EXPECT_EQ(GetConnection()->m_socket, platform::net::kInvalidSocket);
    EXPECT_TRUE(m_sent.packets.empty());
}

}  // namespace
