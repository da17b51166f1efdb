// Interface skins: listing the "skin" folder, choosing a skin and unpacking zipped ones in the process.
#include "ui/skin_mgr.h"

#include "core/text_utils.h"
#include "platform/fs.h"
#include "platform/zip.h"
#include "res/resource_cache.h"

CStaticObject<CSkinMgr> g_skinMgrObject;
constinit CSkinMgr& g_skinMgr = g_skinMgrObject.Object();

namespace {

const std::string kSkinMgrBasicName = kBasicSkinName;
constexpr char kSkinTempFolder[] = "_tmpskin_";

// The game folder: the program runs in it, as the picture loader's relative names assume.
std::string SkinGameFolder() { return platform::fs::CurrentDirectory(); }

bool EndsWithZip(const std::string& name) {
    const char* dot = FindLastChar(name.c_str(), '.');
    if (!dot) return false;
    std::string extension = dot;
    MakeLowerAscii(extension);
    return extension == ".zip";
}

// A folder made here or found as a real folder; a link in its place is refused.
bool EnsureSkinFolder(const std::string& path) {
    if (platform::fs::IsLink(path)) return false;
    return platform::fs::IsDirectory(path) || platform::fs::MakeDirectory(path);
}

// A name that stays one folder below "_tmpskin_": a file name here may hold backslashes, which the
// client's names read as separators.
bool IsPlainSkinName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/") == std::string::npos;
}

}  // namespace

CSkinMgr::CSkinMgr() = default;

CSkinMgr::~CSkinMgr() { RemoveTempSkin(); }

void CSkinMgr::AddSkin(const std::string& name, const char* folderBase, int32_t isZip) {
    if (name == m_skinName) m_currentIndex = GetSkinCount();
    m_skinNames.push_back(name);
    m_skinFolders.push_back(folderBase + name + "\\");
    m_unpacked.push_back(0);
    m_isZip.push_back(isZip);
}

void CSkinMgr::ScanSkins() {
    m_skinNames.clear();
    m_skinFolders.clear();
    m_unpacked.clear();
    m_isZip.clear();
    m_currentIndex = -1;
    for (const platform::fs::DirEntry& entry : platform::fs::List(".\\skin", "*.*")) {
        if (entry.name == "." || entry.name == "..") continue;
        if (entry.isDirectory)
            AddSkin(entry.name, "..\\..\\skin\\", 0);
        else if (EndsWithZip(entry.name))
            AddSkin(entry.name.substr(0, entry.name.size() - 4), "..\\..\\_tmpskin_\\", 1);
    }
}

const std::string& CSkinMgr::GetSkinName(int index) const {
    return index >= 0 && index < GetSkinCount() ? m_skinNames[size_t(index)] : kSkinMgrBasicName;
}

const std::string& CSkinMgr::GetCurrentSkinPath() const {
    return m_currentIndex == -1 ? kSkinMgrBasicName : m_skinFolders[size_t(m_currentIndex)];
}

const std::string& CSkinMgr::GetCurrentSkinName() const { return GetSkinName(m_currentIndex); }

void CSkinMgr::FlushBitmaps(int index) {
    // An index the list does not hold would make every later name and folder query read past it.
    if (index < 0 || index >= GetSkinCount()) index = -1;
    const bool changed = index != m_currentIndex;
    m_currentIndex = index;
    if (changed) CResourceCache::GetInstance().UnloadUnused("bmp");
}

void CSkinMgr::UnpackSkin() {
    if (m_currentIndex == -1) return;
    const size_t current = size_t(m_currentIndex);
    if (!m_isZip[current] || m_unpacked[current]) return;
    const std::string& name = m_skinNames[current];
    if (!IsPlainSkinName(name)) return;
    const std::string tempFolder = SkinGameFolder() + "\\" + kSkinTempFolder;
    const std::string target = tempFolder + "\\" + name;
    // Left from an earlier run: reused as it is.
    if (platform::fs::Exists(target) || platform::fs::IsLink(target)) return;
    if (!EnsureSkinFolder(tempFolder) || !EnsureSkinFolder(target)) return;
    // The archive is found by the skin's name; the file system lookup ignores the extension's case.
    if (!platform::zip::Extract("skin\\" + name + ".zip", target)) DeleteFolderTree(target);
    m_unpacked[current] = 1;
}

void CSkinMgr::RemoveTempSkin() {
    const std::string tempFolder = SkinGameFolder() + "\\" + kSkinTempFolder;
    if (platform::fs::Exists(tempFolder) || platform::fs::IsLink(tempFolder)) DeleteFolderTree(tempFolder);
}

const char* CurrentSkinFolderForPictures() {
    if (!g_skinMgrObject.IsBuilt() || g_skinMgr.m_currentIndex == -1 || g_skinMgr.GetSkinCount() == 0)
        return nullptr;
    g_skinMgr.UnpackSkin();
    return g_skinMgr.GetCurrentSkinPath().c_str();
}
