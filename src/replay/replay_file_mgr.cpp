// The replay file manager's list, names and opening.
#include "replay/replay_file_mgr.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fs.h"
#include "replay/replay_mgr.h"

// Keeps the list of replay files in one folder and turns either a selection or a new name into the
// path the replay manager opens. Reading needs ScanFolder, then Select, then OpenReplay; writing
// rescans by itself and takes the typed name or the first free number. SetReplayMgr must come
// before both. m_name holds a bare name until MakeNextFileName or OpenReplay replaces it with the
// full path.
CStaticObject<CReplayFileMgr> g_replayFileMgrObject;

CReplayFileMgr* GetReplayFileMgr() { return &g_replayFileMgrObject.Get(); }

namespace {

constexpr char kReplayExtension[] = ".qrp";
// "QuarnellReplay_0001.qrp": the number's four digits at 15 to 18.
constexpr size_t kReplayNumberedNameLength = 23, kReplayNumberAt = 15, kReplayNumberDigits = 4;
constexpr int kReplayLastNumber = 9999;

// A typed name names a file of the folder, never a path out of it.
bool IsBareReplayName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == std::string::npos;
}

}  // namespace

ReplayFileName ReplayFileName::Parse(const std::string& fileName) {
    ReplayFileName entry;
    entry.name = fileName.substr(0, CReplayFileMgr::kNameField - 1);
    // Length alone marks a numbered name: "QuarnellReplay_0042.qrp" has 23 characters and gives
    // 42. Four characters that do not start with a number give 0, which the search from 1 never
    // meets.
    if (fileName.size() == kReplayNumberedNameLength)
        entry.number = std::atoi(fileName.substr(kReplayNumberAt, kReplayNumberDigits).c_str());
    return entry;
}

bool IsReplayFileName(const char* name) {
    if (!name) return false;
    const size_t length = std::strlen(name), tail = std::strlen(kReplayExtension);
    return length >= tail && std::strcmp(name + length - tail, kReplayExtension) == 0;
}

void CReplayFileMgr::ScanFolder() {
    // Old indexes mean nothing in the new list, so a rescan, including the one made for writing,
    // drops the selection.
    m_selection = -1;
    m_entries.clear();
    for (const platform::fs::DirEntry& entry : platform::fs::List(m_folder, "*.qrp"))
        if (!entry.isDirectory && IsReplayFileName(entry.name.c_str()))
            m_entries.push_back(ReplayFileName::Parse(entry.name));
}

const char* CReplayFileMgr::GetFileName(int index) const {
    if (index < 0 || index >= GetFileCount()) return nullptr;
    return m_entries[static_cast<size_t>(index)].name.c_str();
}

bool CReplayFileMgr::Select(int index) {
    if (index < 0) return false;
    // An index past the end picks the last file: 7 in a list of three becomes 2. With an empty
    // list the result is -1, which OpenReplay refuses.
    m_selection = std::min(index, GetFileCount() - 1);
    return true;
}

const char* CReplayFileMgr::SetSaveName(const char* text) {
    if (!m_isUserDefinedName || !text) return nullptr;
    m_name.assign(text, strnlen(text, kNameField - 1));
    return m_name.c_str();
}

bool CReplayFileMgr::IsSaveNameTaken() const {
    // Expects m_name to be still bare, as list entries carry no folder; the match is exact, case
    // included.
    const std::string wanted = m_name + kReplayExtension;
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&wanted](const ReplayFileName& entry) { return entry.name == wanted; });
}

int CReplayFileMgr::MakeNextFileName() {
    ScanFolder();
    if (m_isUserDefinedName) {
        // A successful call leaves a path with a backslash in m_name, so the next one fails here
        // until SetSaveName gives a new name.
        if (!IsBareReplayName(m_name)) return 0;
        if (m_isRepeatedFileCheck && IsSaveNameTaken()) {
            m_name.clear();
            return kNameTaken;
        }
        m_name = m_folder + "\\" + m_name + kReplayExtension;
        return 1;
    }
    // Takes the lowest gap: with 1, 2 and 4 present the new file is number 3.
    int number = 1;
    while (number <= kReplayLastNumber &&
           std::any_of(m_entries.begin(), m_entries.end(),
                       [number](const ReplayFileName& e) { return e.number == number; }))
        ++number;
    // A fifth digit would make a name the list cannot read back; never overwrite the last one.
    if (number > kReplayLastNumber) return 0;
    char name[32];
    std::snprintf(name, sizeof name, "QuarnellReplay_%04d", number);
    m_name = m_folder + "\\" + name + kReplayExtension;
    return 1;
}

bool CReplayFileMgr::SetReplayMgr(CReplayMgr* manager) {
    m_replayMgr = manager;
    return manager != nullptr;
}

int CReplayFileMgr::OpenReplay(int mode) {
    if (!m_replayMgr) return 0;
    if (mode != kOpenForReading) {
        const int made = MakeNextFileName();
        // Passes kNameTaken on unchanged, so the caller can tell a taken name from a plain
        // failure, 0.
        if (made != 1) return made;
        return m_replayMgr->Open(m_name, CReplayMgr::kOpenForWriting) ? 1 : 0;
    }
    if (m_selection < 0 || IsEmpty()) return 0;
    m_name = m_folder + "\\" + m_entries[static_cast<size_t>(m_selection)].name;
    return m_replayMgr->Open(m_name, CReplayMgr::kOpenForReading) ? 1 : 0;
}
