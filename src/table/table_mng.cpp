// The table manager's single instance and the free functions over it.
#include "table/table_mng.h"

#include "table/workbook.h"

// Keeps one table manager in g_tableMng behind free functions; reload, save, find and add answer
// false or null while it does not exist. A reload clears the table before reading, so a failed one
// does not bring the old records back. UseBinaryTable is consulted at each reload, so a change
// takes effect at the next one.
bool UseBinaryTable = true;

namespace {
std::unique_ptr<CTableMng> g_tableMng;
}  // namespace

CTableMng::~CTableMng() { Clear(); }

bool CTableMng::ReloadFromXls() {
    Clear();
    Workbook workbook;
    return LoadEntryQueueXls(workbook);
}

bool CTableMng::ReloadFromBex() {
    Clear();
    return LoadEntryQueueBex();
}

bool CTableMng::InsertEntryQueue(int32_t id, std::unique_ptr<EntryQueueInfo>& info) {
    // Must come before the move: a taken id returns while info still owns the record.
    if (m_entryQueues.Find(id)) return false;
    return m_entryQueues.Insert(id, std::move(info));
}

bool CreateTableMng() {
    g_tableMng = std::make_unique<CTableMng>();
    if (!g_tableMng->Init()) return false;
    // The result is dropped on purpose of the return value below: the manager counts as created
    // even when its table could not be read.
    ReloadTableMng();
    return true;
}

void DestroyTableMng() { g_tableMng.reset(); }

CTableMng* GetTableMng() { return g_tableMng.get(); }

bool ReloadTableMng() {
    if (!g_tableMng) return false;
    return UseBinaryTable ? g_tableMng->ReloadFromBex() : g_tableMng->ReloadFromXls();
}

bool SaveTableMng() { return g_tableMng && g_tableMng->SaveEntryQueue(); }

EntryQueueInfo* FindTableMngEntry(int32_t id) {
    return g_tableMng ? g_tableMng->FindEntryQueue(id) : nullptr;
}

bool AddTableMngEntry(int32_t id, std::unique_ptr<EntryQueueInfo>& info) {
    return g_tableMng && g_tableMng->InsertEntryQueue(id, info);
}
