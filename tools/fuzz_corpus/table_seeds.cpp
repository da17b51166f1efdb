// Seeds of the entry-queue table files, from our own writers.
#include <cstring>
#include <string>

#include "quest/entryqueue/entry_queue_map.h"
#include "seeds.h"
#include "table/workbook.h"
#include "writers/entry_queue_table_writer.h"

namespace {

std::vector<EntryQueueInfo> Records() {
    std::vector<EntryQueueInfo> records(3);
    for (int i = 0; i < 3; ++i) {
        EntryQueueInfo& e = records[size_t(i)];
        e.m_id = i == 2 ? -5 : 10 + i;
        std::strcpy(e.m_queueName, i ? "Sandy Field" : "Glass Arena");
        std::strcpy(e.m_displayName, "Arena of Glass");
        e.m_teamSize = 5;
        e.m_setting1 = uint8_t(i);
        e.m_conditionKind = 2;
        e.m_conditionValue1 = 600000000;
        std::strcpy(e.m_text1, "first line");
        std::strcpy(e.m_imageName, "arena.bmp");
    }
    return records;
}

}  // namespace

void AddTableSeeds(SeedSet& seeds) {
    const std::vector<EntryQueueInfo> records = Records();
    Workbook empty;
    empty.New(1);
    Workbook wide = EntryQueueWorkbook(records);
    wide.GetWorksheet(0)->GetCell(3, 1)->StoreWideText(u"wide name");
    wide.GetWorksheet(0)->GetCell(4, 5)->StoreFloating(12.9);
    // A long text, so the shared strings carry on in CONTINUE records and the stream leaves the
    // mini stream.
    wide.GetWorksheet(0)->GetCell(5, 12)->StoreWideText(std::u16string(5000, u'x').c_str());
    seeds["xls_workbook"] = {WorkbookBytes(EntryQueueWorkbook(records)), WorkbookBytes(empty),
                             WorkbookBytes(wide)};
    seeds["entry_queue_bex"] = {WriteEntryQueueBex(records), WriteEntryQueueBex({}),
                                WriteEntryQueueBex(records, 0xFFFFFFFF)};
}
