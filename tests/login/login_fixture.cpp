// The login tests' fixture.
#include "login_fixture.h"

#include "app/client_info.h"
#include "app/mode_host.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "core/msg_string_table.h"
#include "core/packet_id_generator.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "support/game_folder.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "writers/msg_table_writer.h"

namespace login_test {

// The low half comes first: the bytes 78 56 34 12 give 0x5678 | 0x1234 << 16 = 0x12345678. A half
// that lies past the packet's end counts as zero.
uint32_t U32(const std::string& packet, size_t at) { return U16(packet, at) | U16(packet, at + 2) << 16; }

uint16_t U16(const std::string& packet, size_t at) {
    // Reading past the end gives 0 instead of failing, so a short packet shows up as a wrong value
    // in the test's comparison.
    if (at + 2 > packet.size()) return 0;
    // The casts to uint8_t keep a byte of 0x80 or more from being sign-extended, which would fill
    // the high byte with ones.
    return static_cast<uint16_t>(static_cast<uint8_t>(packet[at]) | static_cast<uint8_t>(packet[at + 1])
                                                                        << 8);
}

std::string Text(const std::string& packet, size_t at, size_t width) {
    const std::string field = packet.substr(at, width);
    // Without a NUL, find gives npos and the whole field is returned. The substr above throws if
    // the field starts beyond the packet's end.
    return field.substr(0, field.find('\0'));
}

void LoginTest::LoadTestMessages() {
    // Text n is "m<n>"; a few carry the values their callers format in.
    std::vector<std::string> texts;
    for (int i = 0; i < kMsgStringCount; ++i) texts.push_back("m" + std::to_string(i));
    // The appended formats let a test see the value filled in, as in "m449 2030-01-01 10:00".
    for (int n : {449, 823, 1213, 1380}) texts[static_cast<size_t>(n)] += " %s";
    for (int n : {1429, 1892}) texts[static_cast<size_t>(n)] += " %d";
    const testing_support::GameFolder folder;
    testing_support::WriteFile(folder / "data/msgStringTable.txt", WriteMsgTable(texts));
    g_serviceSettings.serviceType = 1;
    LoadMsgStringTable();
}

void LoginTest::SetUp() {
    LoadTestMessages();
    {
        const testing_support::ItemInfoBoxesIgnored itemInfo;
        // The client context is one global object, so it is torn down and built again to keep one
        // test's values out of the next.
        g_clientContextObject.Destroy();
        g_clientContextObject.Construct();
    }
    CReassemblyPacketMgr::DestroyInstance();
    ASSERT_TRUE(CReassemblyPacketMgr::CreateInstance());
    GetPacketIdGenerator()->Init(0, 0, 0);
    // Keep saves the present values for Restore in TearDown; with a single value it also returns
    // it for assignment, as the lines below use it.
    m_kept.Keep(g_uiMode.runModeFrame, g_clientInfoValues.passwordEncrypt,
                g_clientInfoValues.passwordEncrypt2);
    m_kept.Keep(g_serviceSettings.serviceType) = 1;
    m_kept.Keep(g_serviceSettings.serverType) = 0;
    // This points at a member of the fixture, so it must be restored before the fixture is
    // destroyed.
    m_kept.Keep(g_modeHost.m_curMode) = &m_mode;
    m_kept.Keep(g_modeHost.m_curModeNumber) = 0;
    m_kept.Keep(g_modeHost.m_nextModeNumber) = 0;
    m_kept.Keep(g_modeHost.m_isRunning) = 1;
    // The hook records the page and reports success. It captures this, so TearDown has to remove
    // it.
    platform::process::SetOpenDocumentHook([this](std::string_view page) {
        m_pages.emplace_back(page);
        return true;
    });
}

void LoginTest::TearDown() {
    // The connection is shared by all the tests, so both its socket and its queued bytes are
    // cleared for the next one.
    GetConnection()->Disconnect();
    GetConnection()->ResetQueues();
    g_windowMgr.RemoveAllWindows();
    platform::process::SetOpenDocumentHook(nullptr);
    m_kept.Restore();
    CReassemblyPacketMgr::DestroyInstance();
    CReassemblyPacketMgr::CreateInstance();
}

CLoginMode::Dispatch LoginTest::Dispatch(const std::string& packet) {
    // The mode gets a view of the string's bytes, not a copy, and the connection's queue is not
    // involved.
    return m_mode.DispatchPacket(std::span(reinterpret_cast<const uint8_t*>(packet.data()), packet.size()));
}

std::vector<std::string> LoginTest::BoxTexts() const {
    std::vector<std::string> texts;
    // The login tests run without the interface pictures, whose absence the windows report.
    for (const auto& box : m_boxes.boxes)
        if (box.text.rfind("ResourceError", 0) != 0) texts.push_back(box.text);
    return texts;
}

void LoginTest::Connect(const Peer& peer, uint32_t state, uint32_t multiplier, uint32_t increment) {
    CQelConnection* connection = GetConnection();
    connection->Disconnect();
    const ServerAddress address = peer.Address();
    ASSERT_TRUE(connection->Connect(&address));
    // The seed is set only after a successful connect, since the failed assertion above returns
    // from this helper. The default zeros are the same seed that SetUp uses.
    GetPacketIdGenerator()->Init(state, multiplier, increment);
}

bool LoginTest::PollUntil(const std::function<bool()>& done) {
    const uint32_t start = platform::NowMs();
    while (!done()) {
        // The unsigned difference stays right even if the millisecond clock wraps. The condition
        // is tested before the first poll, so one that already holds polls nothing.
        if (platform::NowMs() - start > 20000) return false;  // generous: suites share a busy machine
        m_mode.PollNetwork();
        platform::SleepMs(1);
    }
    return true;
}

}  // namespace login_test
