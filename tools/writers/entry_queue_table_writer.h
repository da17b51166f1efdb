// Writers of the entry-queue table files: the binary records and a workbook of rows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct EntryQueueInfo;
class Workbook;

// The binary form: the count (the number of records unless given), then 1,845 bytes per record.
std::string WriteEntryQueueBex(const std::vector<EntryQueueInfo>& records);
std::string WriteEntryQueueBex(const std::vector<EntryQueueInfo>& records, uint32_t count);

// The bytes of a workbook as SaveAs writes them.
std::string WorkbookBytes(const Workbook& workbook);

// A workbook of the three header rows and one row per record, every number an integer cell and
// every text a narrow text.
Workbook EntryQueueWorkbook(const std::vector<EntryQueueInfo>& records);
