// CRes: the base of every shared, cached resource (name key, use count, last-use time).
#pragma once
#include <cstdint>

#include "core/hashed_name.h"

class CRes {
public:
    CRes() = default;
    virtual ~CRes() = default;
    CRes(const CRes&) = delete;
    CRes& operator=(const CRes&) = delete;

    // No resource gives the arguments a meaning; always false.
    virtual bool Query(int32_t a, int32_t b, int32_t c);
    // A new, empty object of the caller's own class (use count 0, empty name).
    virtual CRes* Clone() = 0;
    // Reads and decodes the file at path (a name relative to the data folder).
    virtual bool Load(const char* path) = 0;
    // Frees the decoded content; called right before the resource manager deletes the object.
    virtual void Reset() {}
    // Shows "ResourceError : Can't find file <name>" in the error box.
    virtual void OnLoadError(const char* name);
    // Whether the resource manager asks again for a name that failed to load; otherwise it
    // remembers the failure and reports it once.
    virtual bool RetriesFailedLoads() const { return false; }

    int32_t AddRef() { return ++m_useCount; }
    // Stamps the last-use time; never deletes (freeing is the resource manager's business).
    int32_t Release();
    const char* GetName() const { return m_name.GetText(); }
    // Called by the resource manager once Load succeeded.
    void SetName(const char* path, int32_t typeIndex);

    // Stamps the last-use time: the resource manager does so on every cache hit.
    void Touch();

    int32_t GetUseCount() const { return m_useCount; }
    uint32_t GetLastUseTime() const { return m_lastUseTime; }
    int32_t GetTypeIndex() const { return m_typeIndex; }

private:
    int32_t m_useCount = 0;
    uint32_t m_lastUseTime = 0;
    int32_t m_typeIndex = 0;
    CHashedName m_name;
};
