// The chat prohibition log: the bans the player gave, kept in memory and in a file beside the game.
#include <ctime>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/id_classes.h"
#include "context/login_values.h"
#include "context/prohibition_log.h"
#include "core/date_time.h"
#include "core/file.h"
#include "platform/fs.h"

std::string CProhibitionLog::GetProhibitionLogPath() {
    std::string folder = platform::fs::CurrentDirectory();
    const size_t data = folder.find("/data");
    if (data != std::string::npos) folder.resize(data);
    return folder + "/ProhibitionLog.gd";
}

const std::string& CProhibitionLog::WorldName() { return g_clientContext.LoginValues().m_serverName; }

void CProhibitionLog::LoadProhibitionLog() {
    CFile file;
    if (!file.Open(GetProhibitionLogPath(), CFile::kRead, false, true)) return;
    ReadProhibitionLogBytes(file.GetBuffer(), file.GetLength(), m_prohibitionLog);
}

namespace {

// The file gains the entry whatever it held: entries this run removed stay in it, so it keeps every
// ban given. Written anew and put in place whole; an entry the file could not take stays in memory.
void AppendProhibitionLogFile(const ProhibitionLogEntry& entry) {
    const std::string path = CProhibitionLog::GetProhibitionLogPath();
    CFile old;
    const bool hadFile = old.Open(path, CFile::kRead, false, true);
    const std::vector<uint8_t> bytes = AppendProhibitionLogBytes(
        hadFile ? std::span<const uint8_t>(old.GetBuffer(), old.GetLength()) : std::span<const uint8_t>(),
        entry);
    old.Close();
    CFile file;
    if (file.Open(path, CFile::kCreate, false)) file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

}  // namespace

void CProhibitionLog::SaveProhibitionLog(uint32_t targetId, uint32_t minutes) {
    CGameActor* actor = g_clientContext.IdClasses().FindActor(targetId);
    if (!actor) return;
    ProhibitionLogEntry entry;
    entry.targetId = targetId;
    entry.targetAccountId =
        g_clientContext.Owners().getActorAccountId ? g_clientContext.Owners().getActorAccountId(actor) : 0;
    entry.minutes = minutes;
    DateTimeFields now;
    CDateTime(static_cast<int32_t>(std::time(nullptr))).GetFields(now);
    entry.date = static_cast<uint32_t>(now.year) << 16 | now.month << 8 | now.day;
    entry.time = static_cast<uint32_t>(now.hour) << 16 | now.minute << 8 | now.second;
    SetProhibitionLogName(entry.targetName, g_clientContext.Owners().getActorName
                                                ? g_clientContext.Owners().getActorName(targetId)
                                                : "");
    SetProhibitionLogName(entry.worldName, WorldName());
    m_prohibitionLog.push_back(entry);
    AppendProhibitionLogFile(entry);
}

void CProhibitionLog::ShowProhibitionLogResult(uint32_t targetId, uint32_t minutes) {
    const char* text = "채팅 로그 삭제 실패 : 채팅 금지를 준 기록이 없습니다.";
    for (auto entry = m_prohibitionLog.rbegin(); entry != m_prohibitionLog.rend(); ++entry) {
        if (entry->targetId != targetId) continue;
        if (entry->minutes > minutes) {
            text = "채팅 로그 삭제 안함 : 마이너스 된 시간이 기존의 채팅 금지 시간보다 짧습니다.";
        } else {
            // The file keeps the entry: it holds every ban given, and the next start lists it again.
            m_prohibitionLog.erase(std::next(entry).base());
            text = "채팅 로그 삭제 성공";
        }
        break;
    }
    if (g_clientContext.Owners().showModalMessage)
        g_clientContext.Owners().showModalMessage(text, "메시지", 280, 120);
}

int CProhibitionLog::CountProhibitionLogEntries(uint32_t actorId) const {
    CGameActor* actor = g_clientContext.IdClasses().FindActor(actorId);
    if (!actor) return -1;
    const uint32_t account =
        g_clientContext.Owners().getActorAccountId ? g_clientContext.Owners().getActorAccountId(actor) : 0;
    int count = 0;
    for (const ProhibitionLogEntry& entry : m_prohibitionLog)
        if (entry.targetAccountId == account && WorldName() == entry.worldName) ++count;
    return count;
}
