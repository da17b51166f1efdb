// The address texts, the web pages and the log datagram of the login.
#include "login/login_web.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <regex>

#include "app/client_info.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "login_fixture.h"
#include "platform/registry.h"

using login_test::LoginTest;

namespace {

constexpr const char* kNetworkKey = "Software\\Solvane Soft\\Quarnell\\Network";

}  // namespace

TEST(LoginAddresses, TextsHaveTheirShape) {
    // The values differ by machine, so only the form is checked: regex_match must cover the whole
    // text, here six pairs of uppercase hex digits joined by dashes.
    EXPECT_TRUE(std::regex_match(GetMacAddressText(), std::regex("([0-9A-F]{2}-){5}[0-9A-F]{2}")));
    EXPECT_TRUE(std::regex_match(GetLocalAddressText(), std::regex("([0-9]{1,3}\\.){3}[0-9]{1,3}")));
}

TEST(LoginAddresses, TimeHexTextFillsItsLength) {
    for (const size_t length : {size_t{0}, size_t{1}, size_t{8}, size_t{20}}) {
        char buffer[24];
        // 'Z' is no hex digit, so an unwritten byte inside the text fails the pattern below, and
        // an untouched one after it proves that the write stopped in time.
        std::memset(buffer, 'Z', sizeof buffer);
        MakeTimeHexText(buffer, length);
        // The length counts the terminating zero: 8 gives seven digits and 1 gives an empty text.
        // A length of 0 is treated as 4, giving three digits.
        const size_t used = length == 0 ? 4 : length;
        EXPECT_EQ(std::strlen(buffer), used - 1);
        EXPECT_TRUE(std::regex_match(std::string(buffer), std::regex("[0-9a-f]*")));
        EXPECT_EQ(buffer[used], 'Z') << "nothing past the length";
    }
}

TEST_F(LoginTest, ServiceWebPages) {
    struct Case {
        int serviceType, portal;
        std::vector<std::string> pages;
    } cases[] = {{0, 0, {"m528"}}, {0, 1, {"m1308"}}, {2, 0, {}}, {9, 0, {"m528"}}};
    for (const Case& c : cases) {
        m_pages.clear();
        g_serviceSettings.serviceType = c.serviceType;
        g_clientContext.LoginValues().m_isPortal = c.portal;
        OpenServiceWebPage();
        EXPECT_EQ(m_pages, c.pages);
    }
    m_pages.clear();
    // For this service type only the number of pages opened is checked, not which page it is.
    g_serviceSettings.serviceType = 1;
    OpenServiceWebPage();
    EXPECT_EQ(m_pages.size(), 1u);
}

TEST_F(LoginTest, TheLogDatagramGoesOnlyToASetHost) {
    g_clientContext.PlayerStatus().m_accountId = 2000001;
    m_mode.m_logText = "log text";
    EXPECT_EQ(SendLoginLogUdp(), 0) << "no log host by default";

    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    // The sender takes just a host from the registry, so the listener has to sit on the port it
    // sends to, 6001.
    at.sin_port = htons(6001);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        ::close(s);
        GTEST_SKIP() << "the log port is taken on this machine";
    }
    namespace reg = platform::registry;
    reg::SetString(reg::Root::LocalMachine, kNetworkKey, "LoginLogHost", "127.0.0.1");
    EXPECT_EQ(SendLoginLogUdp(), 1);
    char got[64] = {};
    // A datagram that never arrives makes recv give up after two seconds, so the test fails on an
    // empty text instead of hanging.
    timeval wait{2, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const ssize_t n = ::recv(s, got, sizeof got, 0);
    // The explicit 17 keeps the closing zero byte in the comparison: seven digits and a newline,
    // eight characters of text, then the zero.
    EXPECT_EQ(std::string(got, n > 0 ? static_cast<size_t>(n) : 0), std::string("2000001\nlog text\0", 17));
    // With the host still set, an empty log text alone is enough to stop the sending.
    m_mode.m_logText.clear();
    EXPECT_EQ(SendLoginLogUdp(), 0);
    // Removed so that later tests again find no log host.
    reg::DeleteValue(reg::Root::LocalMachine, kNetworkKey, "LoginLogHost");
    ::close(s);
}
