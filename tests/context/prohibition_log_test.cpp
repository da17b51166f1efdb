// The chat prohibition log: recording, removal, counting and the file beside the game.
#include <ctime>
#include <filesystem>

#include "context/context_owners.h"
#include "context/login_values.h"
#include "context/prohibition_log.h"
#include "context_fixture.h"
#include "core/date_time.h"

namespace {

// Two actors of the world: actor ids 7 and 8, both of account 500 (one character seen twice).
uint8_t g_logActorA, g_logActorB;
std::string g_logLastBox;

CGameActor* LogFindActor(uint32_t id) {
    if (id == 7) return reinterpret_cast<CGameActor*>(&g_logActorA);
    if (id == 8) return reinterpret_cast<CGameActor*>(&g_logActorB);
    return nullptr;
}
uint32_t LogAccountId(CGameActor*) { return 500; }
std::string LogActorName(uint32_t id) { return id == 7 ? "Tamsin" : std::string(40, 'n'); }
void LogShowBox(const char* text, const char* caption, int width, int height) {
    g_logLastBox =
        std::string(text) + "|" + caption + "|" + std::to_string(width) + "x" + std::to_string(height);
}

class ProhibitionLogTest : public ContextTest {
protected:
    ProhibitionLogTest() {
        CContextOwners& owners = g_clientContext.Owners();
        owners.findActor = LogFindActor;
        owners.getActorAccountId = LogAccountId;
        owners.getActorName = LogActorName;
        owners.showModalMessage = LogShowBox;
        g_clientContext.LoginValues().m_serverName = "Aster";  // chosen at login
        g_logLastBox.clear();
    }
    std::vector<ProhibitionLogEntry> Reload() {
        g_clientContext.ProhibitionLog().m_prohibitionLog.clear();
        g_clientContext.ProhibitionLog().LoadProhibitionLog();
        return g_clientContext.ProhibitionLog().m_prohibitionLog;
    }
};

TEST_F(ProhibitionLogTest, RecordedBansSurviveAReloadAndCarryTheLocalDate) {
    g_clientContext.ProhibitionLog().SaveProhibitionLog(7, 30);
    g_clientContext.ProhibitionLog().SaveProhibitionLog(8, 60);
    g_clientContext.ProhibitionLog().SaveProhibitionLog(99, 10);  // no longer in the world: not recorded
    DateTimeFields now;
    CDateTime(static_cast<int32_t>(std::time(nullptr))).GetFields(now);

    const std::vector<ProhibitionLogEntry> log = Reload();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].targetId, 7u);
    EXPECT_EQ(log[0].targetAccountId, 500u);
    EXPECT_EQ(log[0].minutes, 30u);
    EXPECT_STREQ(log[0].targetName, "Tamsin");
    EXPECT_STREQ(log[0].worldName, "Aster");
    EXPECT_EQ(log[1].date, static_cast<uint32_t>(now.year) * 65536 + now.month * 256 + now.day);
    // A 40-byte name is cut to the 31 bytes the field holds with its zero.
    EXPECT_EQ(std::string(log[1].targetName), std::string(31, 'n'));
    const std::string bytes = ReadDiskFile("ProhibitionLog.gd");
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(4, 8), std::string("\x07\x00\x00\x00Tams", 8));
}

TEST_F(ProhibitionLogTest, TakingMinutesOffMatchesTheLatestBanAndLeavesTheFileWhole) {
    g_clientContext.ProhibitionLog().SaveProhibitionLog(7, 30);
    g_clientContext.ProhibitionLog().SaveProhibitionLog(7, 90);

    g_clientContext.ProhibitionLog().ShowProhibitionLogResult(7, 60);  // the later ban of 90 minutes is kept
    EXPECT_EQ(g_logLastBox,
              "채팅 로그 삭제 안함 : 마이너스 된 시간이 기존의 채팅 금지 시간보다 짧습니다.|메시지|280x120");
    EXPECT_EQ(g_clientContext.ProhibitionLog().m_prohibitionLog.size(), 2u);

    const std::string file = ReadDiskFile("ProhibitionLog.gd");
    g_clientContext.ProhibitionLog().ShowProhibitionLogResult(7, 90);
    EXPECT_EQ(g_logLastBox, "채팅 로그 삭제 성공|메시지|280x120");
    ASSERT_EQ(g_clientContext.ProhibitionLog().m_prohibitionLog.size(), 1u);
    EXPECT_EQ(g_clientContext.ProhibitionLog().m_prohibitionLog[0].minutes, 30u);
    // The file keeps every ban given: the next start lists the removed one again.
    EXPECT_EQ(ReadDiskFile("ProhibitionLog.gd"), file);
    EXPECT_EQ(Reload().size(), 2u);

    g_clientContext.ProhibitionLog().ShowProhibitionLogResult(8, 90);
    EXPECT_EQ(g_logLastBox, "채팅 로그 삭제 실패 : 채팅 금지를 준 기록이 없습니다.|메시지|280x120");
}

// A ban given adds itself after the file's bytes as they are, whatever this run read of them.
TEST_F(ProhibitionLogTest, ARecordedBanIsAppendedToTheFileAsItIs) {
    ProhibitionLogEntry old;
    SetProhibitionLogName(old.targetName, "Odo");
    const std::vector<uint8_t> one = WriteProhibitionLogBytes({old});
    const std::string tail = "\x09odd tail";  // bytes no entry explains
    WriteDiskFile("ProhibitionLog.gd", std::string(one.begin(), one.end()) + tail);
    g_clientContext.ProhibitionLog().m_prohibitionLog.clear();  // as if nothing was read at start

    g_clientContext.ProhibitionLog().SaveProhibitionLog(7, 30);
    const std::string bytes = ReadDiskFile("ProhibitionLog.gd");
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(4, one.size() - 4 + tail.size()), std::string(one.begin() + 4, one.end()) + tail);
    const std::vector<uint8_t> added =
        WriteProhibitionLogBytes(g_clientContext.ProhibitionLog().m_prohibitionLog);
    EXPECT_EQ(bytes.substr(one.size() + tail.size()), std::string(added.begin() + 4, added.end()));

    WriteDiskFile("ProhibitionLog.gd", "\x01\x00");  // too short to hold a count: no file
    g_clientContext.ProhibitionLog().SaveProhibitionLog(7, 30);
    EXPECT_EQ(Reload().size(), 1u);
}

TEST_F(ProhibitionLogTest, CountsByAccountAndWorldNotByActorId) {
    g_clientContext.ProhibitionLog().SaveProhibitionLog(7, 30);
    g_clientContext.LoginValues().m_serverName = "Briar";
    g_clientContext.ProhibitionLog().SaveProhibitionLog(7, 30);
    g_clientContext.ProhibitionLog().SaveProhibitionLog(7, 30);
    EXPECT_EQ(g_clientContext.ProhibitionLog().CountProhibitionLogEntries(8),
              2);  // same account under a new actor id
    EXPECT_EQ(g_clientContext.ProhibitionLog().CountProhibitionLogEntries(99), -1);
}

TEST_F(ProhibitionLogTest, FileLiesInTheFolderThatHoldsData) {
    std::filesystem::create_directories("data/sub");
    std::filesystem::current_path("data/sub");
    EXPECT_EQ(CProhibitionLog::GetProhibitionLogPath(), m_game / "ProhibitionLog.gd");
    std::filesystem::current_path(m_game.path());
    EXPECT_EQ(CProhibitionLog::GetProhibitionLogPath(), m_game / "ProhibitionLog.gd");
}

// A good file of two entries, then damaged copies of it: each loads the entries before the damage.
TEST_F(ProhibitionLogTest, DamagedFilesLoadTheEntriesBeforeTheDamage) {
    ProhibitionLogEntry entry;
    SetProhibitionLogName(entry.targetName, "Tamsin");
    SetProhibitionLogName(entry.worldName, "Aster");
    const std::vector<uint8_t> good = WriteProhibitionLogBytes({entry, entry});
    const std::string file(good.begin(), good.end());
    const size_t firstEnd = (file.size() - 4) / 2 + 4;
    std::string longName = file;
    longName[firstEnd] = 33;  // a name length above the field
    std::string hugeName = file;
    hugeName[4 + 3] = '\x7f';  // the first name's length runs far past the file
    std::string unterminated = file;
    unterminated[4 + 4 + 6] = 'X';  // the first name loses its zero

    // clang-format off
    const struct { const char* what; std::string bytes; size_t entries; } cases[] = {
        {"whole",            file,                                  2},
        {"short count",      file.substr(0, 3),                     0},
        {"count past file",  std::string("\xff\xff\xff\xff", 4) + file.substr(4), 2},
        {"cut mid entry",    file.substr(0, file.size() - 3),       1},
        {"name above 32",    longName,                              1},
        {"name past file",   hugeName,                              0},
        {"no terminator",    unterminated,                          2},
    };
    // clang-format on
    for (const auto& c : cases) {
        WriteDiskFile("ProhibitionLog.gd", c.bytes);
        EXPECT_EQ(Reload().size(), c.entries) << c.what;
    }
}

}  // namespace
