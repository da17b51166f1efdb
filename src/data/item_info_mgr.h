// The item information manager: names, resource names, description lines, slot count and class
// by item id, fed by the item-information Lua file and copied into the item table.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/item_desc.h"

class CItemInfoMgr : public CSingleton<CItemInfoMgr> {
    friend class CSingleton<CItemInfoMgr>;

public:
    class lcData {
    public:
        virtual ~lcData() = default;
        std::string m_unidentifiedDisplayName;
        std::string m_unidentifiedResourceName;
        std::vector<std::string> m_unidentifiedDescription;
        std::string m_identifiedDisplayName;
        std::string m_identifiedResourceName;
        std::vector<std::string> m_identifiedDescription;
        int32_t m_slotCount = 0;
        int32_t m_classNum = 0;
    };

    virtual ~CItemInfoMgr() = default;

    // Reads "System/iteminfo.lub"; false after a box when the file fails.
    bool Init();
    // Each finds the id's record, creating an empty one, and overwrites or appends its fields.
    void SetNumbers(int32_t id, int32_t slotCount, int32_t classNum);
    void SetUnidentifiedNames(int32_t id, const std::string& displayName, const std::string& resourceName);
    void SetIdentifiedNames(int32_t id, const std::string& displayName, const std::string& resourceName);
    void AddUnidentifiedDesc(int32_t id, const std::string& line);
    void AddIdentifiedDesc(int32_t id, const std::string& line);
    // Every record into the table: names point at this manager's texts (so it outlives the
    // table's readers), lines follow the entry's own, the numbers are set.
    void SetItemInfo(ItemDescTable& table) const;

    uint8_t m_isReady = 0;
    std::map<int32_t, lcData> m_data;

private:
    CItemInfoMgr() { m_isReady = 1; }
    bool ConstructedOk() const { return m_isReady != 0; }
};
