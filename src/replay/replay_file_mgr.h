// The replay file manager: the replay files of the folder, the name of a new recording, and the
// login it keeps while the player is in the replay screens.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/static_object.h"

class CReplayMgr;

// One listed file: its name and, for an automatic name, its number.
struct ReplayFileName {
    int32_t number = 0;
    std::string name;
    static ReplayFileName Parse(const std::string& fileName);
};

// Whether a name ends in ".qrp", exactly in that case.
bool IsReplayFileName(const char* name);

class CReplayFileMgr {
public:
    static constexpr int kMaxServers = 100;
    static constexpr int kServerRecordSize = 32;
    static constexpr int kOpenForWriting = 31, kOpenForReading = 32;
    static constexpr int kNameTaken = -2;
    static constexpr size_t kNameField = 260;

    // 1 opened, 0 failed, -2 the typed name exists. 32 opens the selection for reading; any other
    // mode makes the next name and opens it for writing.
    int OpenReplay(int mode);
    void ScanFolder();
    int GetFileCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    // The entry's file name, or null past the list.
    const char* GetFileName(int index) const;
    bool Select(int index);
    // Only while typed names are used: the name becomes the text; null otherwise.
    const char* SetSaveName(const char* text);
    bool IsSaveNameTaken() const;
    // 1, or -2 when the typed name is taken and the check is on, or 0 for a typed name that is not a
    // bare file name or when every number is taken; on 1 the name becomes the new file's path.
    int MakeNextFileName();
    bool SetReplayMgr(CReplayMgr* manager);

    int m_selection = -1;
    std::vector<ReplayFileName> m_entries;
    CReplayMgr* m_replayMgr = nullptr;
    // The typed save name; after a name was made or a file chosen, that file's path.
    std::string m_name;
    bool m_isUserDefinedName = true;
    bool m_isRepeatedFileCheck = true;
    // The folder the files live in, by the client's name.
    std::string m_folder = "Replay";

    // The character servers of the recorded login, as their packet carried them.
    int m_serverCount = 0;
    std::array<std::array<uint8_t, kServerRecordSize>, kMaxServers> m_servers{};
    uint32_t m_accountId = 0;
    int m_sex = 0;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CReplayFileMgr> g_replayFileMgrObject;
CReplayFileMgr* GetReplayFileMgr();
