// The chat log: the file's choice under the program folder's "Chat" folder, one line appended per
// chat line shown, and the close.
#include "game/chat_log_file.h"

#include <cstdio>
#include <string>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/player_status.h"
#include "game/game_mode.h"
#include "game/mode_chat.h"
#include "platform/file_io.h"
#include "platform/fs.h"

CStaticObject<std::string> g_chatLogPathObject;

namespace {

constexpr int kLogAdminKind = 7;
// Numbers beyond three digits would change the names' form; past it no new log is chosen.
constexpr int kLastLogNumber = 999;

constinit std::string& g_chatLogPath = g_chatLogPathObject.Object();

bool MayLogChat() { return g_clientContext.PlayerStatus().IsListedAdministrator(kLogAdminKind); }

std::string ProgramFolder() {
    const CContextOwners& owners = g_clientContext.Owners();
    return owners.getProgramFolder ? owners.getProgramFolder() : platform::fs::CurrentDirectory();
}

}  // namespace

const std::string& GetChatLogPath() { return g_chatLogPath; }

void OpenChatLogFile(CGameMode& mode) {
    if (!MayLogChat()) return;
    mode.Chat().m_chatLogLines = 0;
    const std::string folder = ProgramFolder() + "\\Chat";
    if (!platform::fs::IsDirectory(folder) && !platform::fs::MakeDirectory(folder)) return;
    std::string path = folder + "\\Chat.txt";
    for (int n = 1; platform::fs::Exists(path); ++n) {
        if (n > kLastLogNumber) return;
        char name[16];
        std::snprintf(name, sizeof name, "\\Chat%03d.txt", n);
        path = folder + name;
    }
    g_chatLogPath = path;
}

// Appending leaves the lines already written in place whatever becomes of this one.
void WriteChatLog(CGameMode& mode, const char* line) {
    if (!MayLogChat() || !line || g_chatLogPath.empty()) return;
    ++mode.Chat().m_chatLogLines;
    platform::File file;
    if (!file.Open(g_chatLogPath, platform::FileMode::Append)) return;
    std::string record(line);
    record.push_back('\0');
    record += "\r\n";
    file.Write(record.data(), static_cast<uint32_t>(record.size()));
}

// Every line closes its file, so none is open here.
void CloseChatLog() {}
