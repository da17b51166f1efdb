// The entry-queue table files, written field by field.
#include "writers/entry_queue_table_writer.h"

#include "quest/entryqueue/entry_queue_map.h"
#include "table/biff_stream.h"
#include "table/compound_file.h"
#include "table/workbook.h"
#include "writers/byte_writer.h"

// Produces the same queue records in two forms, flat binary and a spreadsheet. This overload
// passes the true record count to the one below. EntryQueueWorkbook fills a sheet with the fields
// in the same order as the binary form, and WorkbookBytes turns such a workbook into file bytes.
std::string WriteEntryQueueBex(const std::vector<EntryQueueInfo>& records) {
    return WriteEntryQueueBex(records, uint32_t(records.size()));
}

// The count is written as given and does not limit the loop, so a file can announce more or fewer
// records than it holds.
std::string WriteEntryQueueBex(const std::vector<EntryQueueInfo>& records, uint32_t count) {
    ByteWriter w;
    w.U32(count);
    for (const EntryQueueInfo& e : records) {
        w.I32(e.m_id);
        // The explicit size copies all 260 bytes, including those after the terminating zero,
        // which keeps every record the same length.
        w.Bytes(std::string_view(e.m_queueName, 260));
        w.Bytes(std::string_view(e.m_displayName, 260));
        w.U32(e.m_teamSize);
        w.I32(e.m_otherTeamSize);
        for (uint8_t v : {e.m_setting1, e.m_setting2, e.m_setting3, e.m_setting4, e.m_conditionKind}) w.U8(v);
        w.I32(e.m_conditionValue1);
        w.I32(e.m_conditionValue2);
        for (const char* text : {e.m_text1, e.m_text2, e.m_text3, e.m_text4, e.m_imageName})
            w.Bytes(std::string_view(text, 260));
    }
    return w.Str();
}

std::string WorkbookBytes(const Workbook& workbook) {
    // The cell data goes into a compound file as the stream named Workbook.
    const std::vector<uint8_t> bytes = WriteCompoundFile(u"Workbook", WriteBiffStream(workbook));
    return std::string(bytes.begin(), bytes.end());
}

Workbook EntryQueueWorkbook(const std::vector<EntryQueueInfo>& records) {
    Workbook workbook;
    workbook.New(1);
    Worksheet& sheet = *workbook.GetWorksheet(0);
    sheet.GetCell(0, 0)->StoreText("Entry queues");
    sheet.GetCell(1, 0)->StoreWideText(u"id");
    sheet.GetCell(1, 1)->StoreWideText(u"name");
    sheet.GetCell(2, 3)->StoreInteger(7);
    sheet.GetCell(2, 4)->StoreFloating(1.5);
    // Rows 0 to 2 are the header rows.
    uint32_t row = 3;
    for (const EntryQueueInfo& e : records) {
        uint32_t c = 0;
        // Both lambdas advance the shared column, so the order of calls decides the layout: id in
        // column 0, settings from 5, the last text in 16.
        const auto number = [&](int32_t v) { sheet.GetCell(row, c++)->StoreInteger(v); };
        const auto text = [&](const char* t) { sheet.GetCell(row, c++)->StoreText(t); };
        number(e.m_id);
        text(e.m_queueName);
        text(e.m_displayName);
        number(int32_t(e.m_teamSize));
        number(e.m_otherTeamSize);
        for (uint8_t v : {e.m_setting1, e.m_setting2, e.m_setting3, e.m_setting4, e.m_conditionKind})
            number(v);
        number(e.m_conditionValue1);
        number(e.m_conditionValue2);
        for (const char* t : {e.m_text1, e.m_text2, e.m_text3, e.m_text4, e.m_imageName}) text(t);
        ++row;
    }
    return workbook;
}
