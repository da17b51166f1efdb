// The item information manager, its Lua natives and its copy into the item table.
#include "data/item_info_mgr.h"

#include "data/lua_data_file.h"

namespace {

// AddItem(id, unidentified name, unidentified resource, identified name, identified resource,
// slot count, class number)
int L_AddItemInfo(lua_State* L) {
    // Matches the seven letters of the argument pattern and is passed to each read, so an added
    // argument changes the pattern, this count and the reads together.
    constexpr int kCount = 7;
    const std::string failure = CheckLuaDataArgs(L, "nssssnn");
    // Arguments are read only after the check left no failure text. Without a manager nothing is
    // stored, yet the script still gets the answer for an empty failure.
    if (failure.empty())
        if (CItemInfoMgr* mgr = CItemInfoMgr::GetInstance()) {
            const int32_t id = LuaDataInt(L, 1, kCount);
            mgr->SetNumbers(id, LuaDataInt(L, 6, kCount), LuaDataInt(L, 7, kCount));
            mgr->SetUnidentifiedNames(id, LuaDataText(L, 2, kCount), LuaDataText(L, 3, kCount));
            mgr->SetIdentifiedNames(id, LuaDataText(L, 4, kCount), LuaDataText(L, 5, kCount));
        }
    return AnswerLuaData(L, failure);
}

// (id, line), for either description.
template <void (CItemInfoMgr::*AddDesc)(int32_t, const std::string&)>
int L_AddItemDesc(lua_State* L) {
    // The template parameter picks the list that receives the line, so both description natives
    // share this body.
    constexpr int kCount = 2;
    const std::string failure = CheckLuaDataArgs(L, "ns");
    if (failure.empty())
        if (CItemInfoMgr* mgr = CItemInfoMgr::GetInstance())
            (mgr->*AddDesc)(LuaDataInt(L, 1, kCount), LuaDataText(L, 2, kCount));
    return AnswerLuaData(L, failure);
}

}  // namespace

bool CItemInfoMgr::Init() {
    static constexpr LuaDataNative kNatives[] = {
        {"AddItem", L_AddItemInfo},
        {"AddItemUnidentifiedDesc", L_AddItemDesc<&CItemInfoMgr::AddUnidentifiedDesc>},
        {"AddItemIdentifiedDesc", L_AddItemDesc<&CItemInfoMgr::AddIdentifiedDesc>},
    };
    // The natives reach the manager through GetInstance rather than this object, so the singleton
    // must be available while the file runs.
    return RunLuaDataFile("System/iteminfo.lub", "CItemInfoMgr", kNatives);
}

void CItemInfoMgr::SetNumbers(int32_t id, int32_t slotCount, int32_t classNum) {
    lcData& record = m_data[id];
    record.m_slotCount = slotCount;
    record.m_classNum = classNum;
}

void CItemInfoMgr::SetUnidentifiedNames(int32_t id, const std::string& displayName,
                                        const std::string& resourceName) {
    lcData& record = m_data[id];
    record.m_unidentifiedDisplayName = displayName;
    record.m_unidentifiedResourceName = resourceName;
}

void CItemInfoMgr::SetIdentifiedNames(int32_t id, const std::string& displayName,
                                      const std::string& resourceName) {
    lcData& record = m_data[id];
    record.m_identifiedDisplayName = displayName;
    record.m_identifiedResourceName = resourceName;
}

void CItemInfoMgr::AddUnidentifiedDesc(int32_t id, const std::string& line) {
    // Lines are appended in call order with no check for repeats: giving an id twice doubles its
    // description, while its names are simply overwritten.
    m_data[id].m_unidentifiedDescription.push_back(line);
}

void CItemInfoMgr::AddIdentifiedDesc(int32_t id, const std::string& line) {
    m_data[id].m_identifiedDescription.push_back(line);
}

// The table receives raw pointers into m_data, so call this after the records are complete.
// Changing a name or adding a description line to a record afterwards can leave its pointers
// dangling; adding other ids does not, as map nodes stay in place.
void CItemInfoMgr::SetItemInfo(ItemDescTable& table) const {
    // Appends a line's text to the description it targets.
    class lcMyInsertDesc {
    public:
        explicit lcMyInsertDesc(std::vector<const char*>* target) : m_target(target) {}
        virtual ~lcMyInsertDesc() = default;
        // The line comes by reference so that the stored pointer is that of the manager's own
        // string; a copy would be gone after the call.
        void operator()(const std::string& line) const { m_target->push_back(line.c_str()); }
        std::vector<const char*>* m_target;
    };
    // Binding by reference matters for the same reason: pointers into a copied record would dangle
    // after each pass.
    for (const auto& [id, record] : m_data) {
        // Creates the entry when the table lacks the id. The equip mask and parameter values are
        // not set here, so an existing entry keeps them.
        ITEM_DESC& entry = table[id];
        entry.m_identifiedDisplayName = record.m_identifiedDisplayName.c_str();
        entry.m_identifiedResourceName = record.m_identifiedResourceName.c_str();
        const lcMyInsertDesc insertIdentified(&entry.m_identifiedDescription);
        // These lines are added to what the entry already has, so a second call on the same table
        // would repeat them.
        for (const std::string& line : record.m_identifiedDescription) insertIdentified(line);
        entry.m_unidentifiedDisplayName = record.m_unidentifiedDisplayName.c_str();
        entry.m_unidentifiedResourceName = record.m_unidentifiedResourceName.c_str();
        const lcMyInsertDesc insertUnidentified(&entry.m_unidentifiedDescription);
        for (const std::string& line : record.m_unidentifiedDescription) insertUnidentified(line);
        // Overwrites even with zero: a record made only by description calls has slot count 0 and
        // empty names, and these replace the table's values.
        entry.m_slotCount = record.m_slotCount;
        entry.m_classNum = record.m_classNum;
    }
}
