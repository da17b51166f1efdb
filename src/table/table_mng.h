// The table manager: the battle-entry queue table loaded from its workbook or its binary form, and
// saved back into the workbook.
#pragma once
#include <cstdint>
#include <memory>

#include "quest/entryqueue/entry_queue_map.h"

class Workbook;

class CTableMng {
public:
    CTableMng() = default;
    virtual ~CTableMng();

    bool Init() { return true; }
    void Clear() { m_entryQueues.Clear(); }
    bool ReloadFromXls();
    bool ReloadFromBex();
    bool LoadEntryQueueXls(Workbook& workbook);
    bool LoadEntryQueueBex();
    bool SaveEntryQueue() { return ExportEntryQueue(); }
    // Writes a new workbook beside the old one and renames it over, so a failed save loses
    // nothing; false, the file unchanged, for a read-only workbook.
    bool ExportEntryQueue();
    EntryQueueInfo* FindEntryQueue(int32_t id) const { return m_entryQueues.Find(id); }
    // False, the record left with the caller, when the id is taken; otherwise the table takes it.
    bool InsertEntryQueue(int32_t id, std::unique_ptr<EntryQueueInfo>& info);
    const EntryQueueMap& EntryQueues() const { return m_entryQueues; }

private:
    EntryQueueMap m_entryQueues;
};

// Reloads read the binary form while true, the workbook while false.
extern bool UseBinaryTable;

bool CreateTableMng();
void DestroyTableMng();
CTableMng* GetTableMng();
bool ReloadTableMng();
bool SaveTableMng();
EntryQueueInfo* FindTableMngEntry(int32_t id);
bool AddTableMngEntry(int32_t id, std::unique_ptr<EntryQueueInfo>& info);
