// CResourceCache: one shared object per data file, loaded on first use through its type's prototype.
//
// A reader registers its kind once (RegisterResourceTypes does it for every kind):
//     cache.RegisterType("spr", "sprite\\", std::make_unique<CSprRes>());
// and callers ask by file name, the type's folder being added unless the name starts with it:
//     auto* spr = dynamic_cast<CSprRes*>(CResourceCache::GetInstance().Get("monster\\x.spr"));
//     if (spr) spr->AddRef();  // only when kept beyond this frame; Release when done
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/hashed_name.h"
#include "core/static_object.h"

class CRes;

class CResourceCache {
public:
    // The program has one (GetInstance); tests build their own.
    CResourceCache();
    ~CResourceCache();
    CResourceCache(const CResourceCache&) = delete;
    CResourceCache& operator=(const CResourceCache&) = delete;

    static CResourceCache& GetInstance();

    // The type index is the count of types before it. False for an extension already taken.
    bool RegisterType(std::string_view extension, std::string_view folder, std::unique_ptr<CRes> prototype);

    // The cached or newly loaded resource, or null. The use count is left alone. The one
    // operation that locks: the model-loading thread calls it alongside the main thread. A name
    // that failed to load is reported once and not tried again until UnloadAll or
    // LoadResNameTable (unless its kind retries).
    CRes* Get(const char* name);

    // Get and hold in one step, and give back (freeing the resource when nobody else holds it),
    // both under the lock: the texture cache uses a bitmap from both threads and frees it after.
    CRes* GetHeld(const char* name);
    void ReleaseHeld(CRes* res);

    // The rest run on the main thread while the model-loading thread is not running.
    bool IsExist(const char* name);
    // Frees one resource whatever its use count. Locks, as the texture cache calls it from the
    // model-loading thread too.
    void Unload(CRes* res);
    // Frees every resource and forgets the failed names.
    void UnloadAll();
    // Frees the idle (use count 0) resources of one type.
    void UnloadUnused(std::string_view extension);
    // Frees the resources idle for longer than kResourceExpiryMs.
    void PurgeExpired();
    void PurgeAllUnused();

    // -1 for an unregistered extension.
    int32_t GetTypeIndex(std::string_view extension) const;
    std::string GetAliasName(const std::string& name) const;
    // The path Get looks a name up by first: lower case, its type's folder in front; empty for an
    // unregistered type. A resource kept under the path of the name asked is what Get answers again.
    std::string PathOf(const char* name) const;
    // Whether Get(name) answers res itself without a lookup: name is res's own name (lower case, as
    // keys are kept) and a path of res's kind, with that kind's folder in front.
    bool IsOwnName(const CRes& res, std::string_view name) const;
    // name, prefixed with folder unless it already starts with it (case-sensitive).
    static std::string MakePath(std::string_view name, std::string_view folder);
    // The map name behind which the alias table may hide another attribute file.
    std::string GetGatName(const std::string& mapName) const;
    // Reads "ResNameTable.txt" afresh (forgetting the failed names, which may resolve otherwise
    // now); a missing file leaves the table empty.
    void LoadResNameTable();

private:
    struct Free {
        void operator()(CRes* res) const;
    };
    using Cache = std::unordered_map<std::string_view, std::unique_ptr<CRes, Free>>;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    // A name as Get looks it up: lowered, its type's folder in front unless there (from nameAt).
    struct Request {
        std::string path;
        size_t nameAt = 0;
        int32_t type = -1;
        bool capitals = false;  // a double-byte character's trail byte or the folder may hold one
        std::string LowerName() const { return path.substr(nameAt); }
    };
    Request MakeRequest(const char* name) const;

    int32_t TypeOfName(std::string_view lowerName) const;
    CRes* Find(int32_t type, const std::string& path);
    CRes* Find(int32_t type, const std::string& path, bool capitals);
    CRes* LoadNew(int32_t type, const std::string& lowerName, const std::string& path,
                  const std::string& aliasPath);
    template <typename Predicate>
    void FreeWhere(Cache& cache, Predicate shouldFree);

    std::unordered_map<std::string, int32_t, TextHash, std::equal_to<>> m_types;
    std::vector<std::string> m_folders;
    std::vector<bool> m_folderCapitals;
    size_t m_longestFolder = 0;
    std::vector<std::unique_ptr<CRes>> m_prototypes;
    std::vector<Cache> m_caches;
    std::vector<std::set<std::string, std::less<>>> m_failed;  // per type: paths that did not load
    // Recursive, as a reader's Load may ask for the resources it is built from.
    std::recursive_mutex m_lock;
    std::map<std::string, std::string> m_aliases;
};

// The program's cache, built and destroyed by the static-object list.
extern CStaticObject<CResourceCache> g_resourceCacheObject;
