// The resource manager: type registry, per-type caches, the alias table and the idle purges.
#include "res/resource_cache.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/file.h"
#include "core/text_utils.h"
#include "res/res.h"
#include "res/res_clock.h"

namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Tokens end at '#'; a carriage return or line feed ends one too, but that one is dropped.
std::vector<std::string> AliasTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string current;
    for (const char c : text) {
        if (c == '#') {
            tokens.push_back(std::move(current));
            current.clear();
        } else if (c == '\r' || c == '\n') {
            current.clear();
        } else {
            current += c;
        }
    }
    return tokens;
}

}  // namespace

void CResourceCache::Free::operator()(CRes* res) const {
    res->Reset();
    delete res;
}

CResourceCache::CResourceCache() = default;

CResourceCache::~CResourceCache() { UnloadAll(); }

CStaticObject<CResourceCache> g_resourceCacheObject;

CResourceCache& CResourceCache::GetInstance() { return g_resourceCacheObject.Get(); }

bool CResourceCache::RegisterType(std::string_view extension, std::string_view folder,
                                  std::unique_ptr<CRes> prototype) {
    if (!prototype || m_types.contains(extension)) return false;
    m_types.emplace(std::string(extension), static_cast<int32_t>(m_prototypes.size()));
    m_folders.emplace_back(folder);
    m_folderCapitals.push_back(std::ranges::any_of(folder, IsCapital));
    m_longestFolder = std::max(m_longestFolder, folder.size());
    m_prototypes.push_back(std::move(prototype));
    m_caches.emplace_back();
    m_failed.emplace_back();
    return true;
}

int32_t CResourceCache::GetTypeIndex(std::string_view extension) const {
    const auto it = m_types.find(extension);
    return it == m_types.end() ? -1 : it->second;
}

int32_t CResourceCache::TypeOfName(std::string_view lowerName) const {
    const size_t dot = lowerName.rfind('.');
    return dot == std::string_view::npos ? -1 : GetTypeIndex(lowerName.substr(dot + 1));
}

std::string CResourceCache::MakePath(std::string_view name, std::string_view folder) {
    if (name.starts_with(folder)) return std::string(name);
    std::string path(folder);
    path += name;
    return path;
}

// The path is made in one string, the folder going in front of the lowered name.
CResourceCache::Request CResourceCache::MakeRequest(const char* name) const {
    Request request;
    const size_t length = std::strlen(name);
    request.path.reserve(m_longestFolder + length);
    request.path.assign(name, length);
    const bool doubleBytes = MakeLowerAscii(request.path);
    request.type = TypeOfName(request.path);
    if (request.type < 0) return request;
    const std::string& folder = m_folders[request.type];
    if (!request.path.starts_with(folder)) {
        request.path.insert(0, folder);
        request.nameAt = folder.size();
    }
    request.capitals = doubleBytes || (request.nameAt > 0 && m_folderCapitals[request.type]);
    return request;
}

std::string CResourceCache::PathOf(const char* name) const {
    Request request = MakeRequest(name);
    return request.type < 0 ? std::string() : std::move(request.path);
}

// A name found under an alias of another kind's extension, or under a folder spelled with
// capitals, is not: Get would look for it elsewhere.
bool CResourceCache::IsOwnName(const CRes& res, std::string_view name) const {
    if (name != res.GetName()) return false;
    const int32_t type = TypeOfName(name);
    return type >= 0 && type == res.GetTypeIndex() && name.starts_with(m_folders[type]);
}

CRes* CResourceCache::Find(int32_t type, const std::string& path) {
    return Find(type, path, std::ranges::any_of(path, IsCapital));
}

CRes* CResourceCache::Find(int32_t type, const std::string& path, bool capitals) {
    // Names are kept as their key made them: no longer than a key holds, and every capital byte
    // lowered, a double-byte character's trail byte too (a folder may also be registered with capitals).
    if (path.size() > CHashedName::kMaxText) return nullptr;
    std::string lowered;
    if (capitals) {
        lowered = path;
        for (char& c : lowered)
            if (IsCapital(c)) c = static_cast<char>(c + ('a' - 'A'));
    }
    const auto it = m_caches[type].find(capitals ? lowered : path);
    if (it == m_caches[type].end()) return nullptr;
    it->second->Touch();
    return it->second.get();
}

CRes* CResourceCache::Get(const char* name) {
    if (!name) return nullptr;
    std::lock_guard lock(m_lock);
    const Request request = MakeRequest(name);
    const int32_t type = request.type;
    if (type < 0) return nullptr;
    const std::string& path = request.path;
    if (CRes* cached = Find(type, path, request.capitals)) return cached;
    const std::string lowerName = request.LowerName();
    const std::string aliasPath = MakePath(GetAliasName(lowerName), m_folders[type]);
    if (CRes* cached = Find(type, aliasPath)) return cached;
    // Asked for every frame, a missing file would otherwise be looked for, and reported, each time.
    if (m_failed[type].contains(path)) return nullptr;
    return LoadNew(type, lowerName, path, aliasPath);
}

CRes* CResourceCache::LoadNew(int32_t type, const std::string& lowerName, const std::string& path,
                              const std::string& aliasPath) {
    std::unique_ptr<CRes, Free> res(m_prototypes[type]->Clone());
    if (!res) return nullptr;
    const std::string* loaded = nullptr;
    for (const std::string* candidate : {&path, &aliasPath}) {
        // Without an alias both are one path, and a second try would only repeat the failure.
        if (candidate == &aliasPath && aliasPath == path) break;
        // A path too long for a name key could not be told apart from others cut the same way.
        if (!CHashedName().Set(*candidate)) continue;
        if (res->Load(candidate->c_str())) {
            loaded = candidate;
            break;
        }
    }
    if (!loaded) {
        if (!res->RetriesFailedLoads()) m_failed[type].insert(path);
        res->OnLoadError(lowerName.c_str());
        return nullptr;
    }
    res->SetName(loaded->c_str(), type);
    CRes* raw = res.get();
    m_caches[type].emplace(raw->GetName(), std::move(res));
    return raw;
}

bool CResourceCache::IsExist(const char* name) {
    if (!name) return false;
    const Request request = MakeRequest(name);
    return request.type >= 0 &&
           (Find(request.type, request.path, request.capitals) || IsFileExist(request.path, false));
}

CRes* CResourceCache::GetHeld(const char* name) {
    std::lock_guard lock(m_lock);
    CRes* res = Get(name);
    if (res) res->AddRef();
    return res;
}

void CResourceCache::ReleaseHeld(CRes* res) {
    std::lock_guard lock(m_lock);
    if (res->Release() == 0) Unload(res);
}

void CResourceCache::Unload(CRes* res) {
    if (!res || res->GetTypeIndex() < 0 || res->GetTypeIndex() >= static_cast<int32_t>(m_caches.size()))
        return;
    // The texture cache gives its bitmaps back from the model-loading thread too.
    std::lock_guard lock(m_lock);
    Cache& cache = m_caches[res->GetTypeIndex()];
    const auto it = cache.find(res->GetName());
    if (it != cache.end() && it->second.get() == res) cache.erase(it);
}

void CResourceCache::UnloadAll() {
    for (auto& failed : m_failed) failed.clear();
    for (Cache& cache : m_caches) {
        // Emptied before the resources go, so a resource's Reset never sees a half-walked map.
        Cache doomed;
        doomed.swap(cache);
    }
}

template <typename Predicate>
void CResourceCache::FreeWhere(Cache& cache, Predicate shouldFree) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (shouldFree(*it->second)) {
            // Taken out of the map first, then reset and deleted as the node goes.
            auto node = cache.extract(it++);
        } else {
            ++it;
        }
    }
}

void CResourceCache::UnloadUnused(std::string_view extension) {
    const int32_t type = GetTypeIndex(extension);
    if (type < 0) return;
    FreeWhere(m_caches[type], [](const CRes& res) { return res.GetUseCount() == 0; });
}

void CResourceCache::PurgeExpired() {
    const uint32_t now = ResNowMs();
    // The age in wrapping tick arithmetic, so neither the first seconds after start-up nor the
    // counter's wrap make fresh resources look expired.
    const auto expired = [now](const CRes& res) {
        return res.GetUseCount() == 0 && now - res.GetLastUseTime() > kResourceExpiryMs;
    };
    for (Cache& cache : m_caches) FreeWhere(cache, expired);
}

void CResourceCache::PurgeAllUnused() {
    for (Cache& cache : m_caches) FreeWhere(cache, [](const CRes& res) { return res.GetUseCount() == 0; });
}

std::string CResourceCache::GetAliasName(const std::string& name) const {
    if (const auto it = m_aliases.find(name); it != m_aliases.end()) return it->second;
    // A name may also be listed without the three characters four places before its last '@'.
    const size_t at = name.rfind('@');
    if (at != std::string::npos && at >= 4) {
        std::string shortened = name;
        shortened.erase(at - 4, 3);
        if (const auto it = m_aliases.find(shortened); it != m_aliases.end()) return it->second;
    }
    return name;
}

std::string CResourceCache::GetGatName(const std::string& mapName) const {
    const std::string gat = GetAliasName(mapName + ".gat");
    return gat.substr(0, gat.find(".gat"));
}

void CResourceCache::LoadResNameTable() {
    m_aliases.clear();
    for (auto& failed : m_failed) failed.clear();
    CFile file;
    if (!file.Open("ResNameTable.txt")) return;
    const std::vector<std::string> tokens =
        AliasTokens({reinterpret_cast<const char*>(file.GetBuffer()), file.GetLength()});
    // emplace keeps the first pair for a name.
    for (size_t i = 0; i + 1 < tokens.size(); i += 2) m_aliases.emplace(tokens[i], tokens[i + 1]);
}
