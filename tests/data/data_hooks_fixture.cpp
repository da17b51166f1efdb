// The game data tables' hooks fixture.
#include "data_hooks_fixture.h"

#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "main/floor_hooks.h"

namespace {

// Ties the data tables' hooks to the running test: they count calls, record waves and chat lines,
// or answer from the fixture's fields. The lambdas capture nothing and reach the fixture through
// this one pointer, so only one fixture can be in use at a time.
DataHooksTest* g_current = nullptr;

}  // namespace

DataHooksTest::DataHooksTest() {
    m_kept.Keep(g_serviceSettings.serviceType);
    m_host.Open();
    g_current = this;
    SetDataHooks({.scriptHost = [] { return &g_current->m_host; },
                  .refreshGuildWindows = [] { ++g_current->m_guildRefreshes; },
                  .seekPartyListOpen = [] { return g_current->m_listOpen; },
                  .seekPartyListAccepts = [](const PartyBookingRecord&) { return g_current->m_listAccepts; },
                  .seekPartyListAlarm = [] { ++g_current->m_listAlarmSteps; },
                  .playWave = [](const char* name) { g_current->m_waves.push_back(name); },
                  .chatLine =
                      [](const char* text, uint32_t colour, int kind) {
                          g_current->m_chatLines.push_back({text, colour, kind});
                      }});
}

DataHooksTest::~DataHooksTest() {
    // Other hooks are registered before the pointer is cleared, since the fixture's own would go
    // through a null pointer.
    RegisterFloorHooks();
    g_current = nullptr;
    ResetMsgStringTable();
}

bool DataHooksTest::Run(const std::string& source) {
    return m_host.RunChunk("test", reinterpret_cast<const uint8_t*>(source.data()), source.size());
}

void DataHooksTest::LoadMessages(const std::vector<std::pair<int, std::string>>& texts) {
    std::vector<std::string> table(kMsgStringCount);
    // Each number first gets a text of its own, such as "m12" for 12, so a test can recognise
    // messages it did not set.
    for (int n = 0; n < kMsgStringCount; ++n) table[static_cast<size_t>(n)] = "m" + std::to_string(n);
    for (const auto& [n, text] : texts) table[static_cast<size_t>(n)] = text;
    std::string file;
    for (const std::string& text : table) file += text + "#\r\n";
    m_game.Put("data/msgStringTable.txt", file);
    // A service other than the Korean one reads its texts from the file, where built-in texts
    // would otherwise come first.
    g_serviceSettings.serviceType = 3;
    LoadMsgStringTable();
}
