// One battle-entry queue's record and the program-wide map of them by queue id.
#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "core/static_object.h"

// Texts are NUL-terminated, at most 259 bytes.
struct EntryQueueInfo {
    int32_t m_id = 0;
    char m_queueName[260] = {};  // as requests send it (first 23 bytes) and packets name it
    char m_displayName[260] = {};
    uint32_t m_teamSize = 0;  // the most members a party or guild may apply with
    int32_t m_otherTeamSize = 0;
    uint8_t m_setting1 = 0, m_setting2 = 0, m_setting3 = 0, m_setting4 = 0;  // stored only
    uint8_t m_conditionKind = 0;                                             // 1, 2 or 3
    int32_t m_conditionValue1 = 0;
    int32_t m_conditionValue2 = 0;
    char m_text1[260] = {};
    char m_text2[260] = {};
    char m_text3[260] = {};
    char m_text4[260] = {};
    char m_imageName[260] = {};  // under the interface's "battle_field" folder
};

// Ordered by the id read as unsigned, so negative ids come after all others.
class EntryQueueMap {
public:
    struct UnsignedOrder {
        bool operator()(int32_t a, int32_t b) const { return uint32_t(a) < uint32_t(b); }
    };
    using Records = std::map<int32_t, std::unique_ptr<EntryQueueInfo>, UnsignedOrder>;

    // Keeps the first record of an id: a later one is dropped and false returned.
    bool Insert(int32_t id, std::unique_ptr<EntryQueueInfo> info);
    EntryQueueInfo* Find(int32_t id) const;
    void Clear() { m_records.clear(); }
    Records::const_iterator begin() const { return m_records.begin(); }
    Records::const_iterator end() const { return m_records.end(); }
    bool empty() const { return m_records.empty(); }

private:
    Records m_records;
};

extern CStaticObject<EntryQueueMap> g_entryQueueMapObject;
extern EntryQueueMap& g_entryQueueMap;
