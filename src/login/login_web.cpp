// Address texts, web pages and the log datagram of the login.
#include "login/login_web.h"

#include <cstdio>
#include <cstring>

#include "app/client_info.h"
#include "app/main_window.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "login/login_mode.h"
#include "login/login_requests.h"
#include "net/connection.h"
#include "net/net_settings.h"
#include "platform/clock.h"
#include "platform/netinfo.h"
#include "platform/socket.h"

namespace {

// Gathers the machine's address texts, opens web pages through the shell, and sends two kinds of
// login data: a log datagram over UDP and the adapter-address login over the open connection. The
// senders take their input from the current login mode and the client context, and give up early
// when no mode exists. Address lookups that fail yield fixed texts, so callers need no error path.
constexpr const char* kService1Page = "https://quarnell.example/home";
constexpr const char* kService3Page = "https://quarnell.example/portal";
constexpr const char* kWrongPasswordPage = "https://quarnell.example/account/password-help";
constexpr const char* kPasswordChangePage = "https://quarnell.example/account/password-change";
constexpr uint16_t kLogPort = 6001;

}  // namespace

std::string GetMacAddressText() {
    const auto address = platform::netinfo::FirstAdapterAddress();
    if (!address) return "11-22-33-44-55-66";
    char text[100];
    const auto& a = *address;
    std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
    return text;
}

std::string GetLocalAddressText() {
    const auto address = platform::netinfo::HostIPv4Address();
    if (!address) return "111.111.111.111";
    // The string is built from the temporary's characters before that temporary ends, so nothing
    // dangles.
    return platform::netinfo::DottedText(*address).data();
}

void OpenServiceWebPage() {
    switch (g_serviceSettings.serviceType) {
        case 0:
            OpenWithShell(GetMsgStr(g_clientContext.LoginValues().m_isPortal == 1
                                        ? msg_texts::kPortalRegistrationPageText
                                        : msg_texts::kRegistrationPageText));
            break;
        case 1: OpenWithShell(kService1Page); break;
        case 2: break;
        case 3: OpenWithShell(kService3Page); break;
        default: OpenWithShell(GetMsgStr(msg_texts::kRegistrationPageText)); break;
    }
}

void OpenWrongPasswordPage() { OpenWithShell(kWrongPasswordPage); }
void OpenPasswordChangePage() { OpenWithShell(kPasswordChangePage); }

bool SendUdpDatagram(const char* hostName, uint16_t port, const void* data, int length) {
    return platform::net::SendDatagram(hostName, port, data, length);
}

// The result tells that there was something to send, not that it went out: the datagram's own
// result is dropped.
int SendLoginLogUdp() {
    const CLoginMode* mode = CurrentLoginMode();
    const std::string host = GetLoginLogHost();
    // The null test must stay first, since the next test reads through mode.
    if (!mode || mode->m_logText.empty() || g_clientContext.PlayerStatus().m_accountId == 0 || host.empty())
        return 0;
    std::string text = std::to_string(g_clientContext.PlayerStatus().m_accountId) + "\n" + mode->m_logText;
    // The terminator is pushed into the string so that size() counts it and it travels with the
    // text.
    text.push_back('\0');
    SendUdpDatagram(host.c_str(), kLogPort, text.data(), static_cast<int>(text.size()));
    return 1;
}

// With length 4 and a clock of 0x12345, the shift is 4, 0x1234 ^ 0x12345 gives "13171", and its
// last three digits leave "171". A length of 0 still writes four bytes, so the buffer must hold
// them.
void MakeTimeHexText(char* buffer, size_t length) {
    if (length == 0) length = 4;
    const uint32_t now = platform::NowMs();
    // Shifting a 32-bit value by 32 or more is undefined, hence the cap at 31.
    const uint32_t shift = length < 32 ? static_cast<uint32_t>(length) : 31;
    char digits[16];
    const int count = std::snprintf(digits, sizeof digits, "%x", (now >> shift) ^ now);
    // From the last digit backwards; a short text repeats its first digit in front.
    for (size_t i = 0; i + 1 < length; ++i) {
        // A lone digit "5" with length 4 gives from = 0, -1, -2, and so "555".
        const int from = count - 1 - static_cast<int>(i);
        buffer[length - 2 - i] = digits[from >= 0 ? from : 0];
    }
    buffer[length - 1] = '\0';
}

void SendMacLogin() {
    const CLoginMode* mode = CurrentLoginMode();
    if (!mode) return;
    std::string adapter = "111111111111";
    if (const auto address = platform::netinfo::FirstAdapterAddress()) {
        char text[16];
        const auto& a = *address;
        std::snprintf(text, sizeof text, "%02x%02x%02x%02x%02x%02x", a[0], a[1], a[2], a[3], a[4], a[5]);
        adapter = text;
    }
    // Added after the choice, so the fallback digits and a real address both end in a newline.
    adapter.push_back('\n');
    Bytes bytes =
        BuildMacLogin(static_cast<uint32_t>(g_clientInfoValues.version),
                      std::string_view(mode->m_accountName, strnlen(mode->m_accountName, 24)),
                      std::string_view(mode->m_password, strnlen(mode->m_password, 24)),
                      GetClientTypeCode(g_serviceSettings.serverType, g_serviceSettings.serviceType),
                      GetLocalAddressText(), adapter);
    GetConnection()->SendPacket(static_cast<int>(bytes.size()), bytes.data());
}
