// Fuzz target: the entry-queue workbook, read by the table manager, and the read workbook saved.
#include "fuzz_support.h"
#include "table/table_mng.h"
#include "table/workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    fuzz::PutGameFile("Data/Table/EntryQueue.xls", data, size);
    CTableMng table;
    table.ReloadFromXls();
    Workbook workbook;
    if (workbook.Load("Data\\Table\\EntryQueue.xls")) workbook.SaveAs("Data\\Table\\Copy.xls");
    return 0;
}
