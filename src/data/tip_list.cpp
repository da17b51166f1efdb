// The tip lists: file choice by service and the '#'-separated tip format.
#include "data/tip_list.h"

#include "core/file.h"
#include "core/language_bridge.h"
#include "core/service_settings.h"
#include "platform/file_io.h"

// Reads tip files and hands out their tips, with one CTipList for the tips of the day and another
// for the guild tips. The service type picks the file and the way it is read, ParseTips cuts the
// text into tips made of lines, and m_tips keeps them. The getters load on first use. Both loaders
// share m_loaded and m_tips, so an instance has to stay with one kind of tip.
CStaticObject<CTipList> g_tipListObject;
constinit CTipList& g_tipList = g_tipListObject.Object();
CStaticObject<CTipList> g_guildTipListObject;
constinit CTipList& g_guildTipList = g_guildTipListObject.Object();

namespace {

// The login mode's Arabic-language choice; the login mode does not offer it yet.
bool IsArabicChosen() { return false; }

bool ReadWorkingFolderFile(const char* name, std::string& out) {
    platform::File file;
    if (!file.Open(name, platform::FileMode::Read)) return false;
    out.resize(static_cast<size_t>(file.Size()));
    uint32_t done = 0;
    // An empty file skips the read and still counts as read, with no text.
    if (!out.empty() && !file.Read(out.data(), static_cast<uint32_t>(out.size()), &done)) return false;
    out.resize(done);
    return true;
}

// A file opened as text: each CR LF is read as LF.
bool ReadWorkingFolderText(const char* name, std::string& out) {
    if (!ReadWorkingFolderFile(name, out)) return false;
    size_t kept = 0;
    // Compacts in place, as kept never passes i: "a\r\nb" becomes "a\nb", while a CR without an LF
    // after it stays.
    for (size_t i = 0; i < out.size(); ++i)
        if (!(out[i] == '\r' && i + 1 < out.size() && out[i + 1] == '\n')) out[kept++] = out[i];
    out.resize(kept);
    return true;
}

bool ReadDataFile(const std::string& name, std::string& out) {
    if (!IsFileExist(name, false)) return false;
    CFile file;
    if (!file.Open(name)) return false;
    out.assign(reinterpret_cast<const char*>(file.GetBuffer()), file.GetLength());
    return true;
}

}  // namespace

// Empty lines are kept: "a\nb#\nc#" gives the tips {"a", "b"} and {"", "c"}, the empty line coming
// from the break after the first '#'.
std::vector<CTipList::Tip> CTipList::ParseTips(const std::string& text) {
    std::vector<Tip> tips;
    Tip current;
    size_t cut = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '#') continue;
        current.push_back(text.substr(cut, i - cut));
        cut = i + 1;
        if (text[i] == '#') {
            tips.push_back(std::move(current));
            current.clear();
        }
    }
    return tips;
}

bool CTipList::LoadTipsOfTheDay() {
    // Set before the read so that the getters do not try a missing file again on each call;
    // calling this method directly does read again.
    m_loaded = true;
    std::string text;
    bool read = false;
    if (g_serviceSettings.serviceType == 0)
        read = ReadWorkingFolderFile("tipOfTheday.txt", text);
    else if (g_serviceSettings.serviceType == 19)
        read = ReadWorkingFolderFile(IsArabicChosen() ? "tipoftheday.txt" : "tipOfTheday_Eng.txt", text);
    else
        read = ReadDataFile(LocalizedPath("tipofday.txt"), text);
    if (!read) return false;
    m_tips = ParseTips(text);
    return true;
}

// The reference points into m_tips, so the next successful load makes it invalid.
const CTipList::Tip& CTipList::GetTip(int n) {
    if (!m_loaded) LoadTipsOfTheDay();
    // With no tips at all an empty one is given rather than reading past the list.
    static const Tip kNoTip;
    if (m_tips.empty()) return kNoTip;
    if (n < 0 || n >= static_cast<int>(m_tips.size())) n = 0;
    return m_tips[static_cast<size_t>(n)];
}

int CTipList::GetTipCount() {
    if (!m_loaded) LoadTipsOfTheDay();
    return static_cast<int>(m_tips.size());
}

int CTipList::LoadGuildTips() {
    m_loaded = true;
    std::string text;
    const bool read = g_serviceSettings.serviceType == 0 ? ReadWorkingFolderText("GuildTip.txt", text)
                                                         : ReadDataFile(LocalizedPath("GuildTip.txt"), text);
    if (!read) return 0;
    m_tips = ParseTips(text);
    return 1;
}

std::vector<CTipList::Tip> CTipList::GetGuildTip() {
    if (!m_loaded) LoadGuildTips();
    return m_tips;
}
