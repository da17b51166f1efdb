// The seventeen fields of an entry-queue record in the order the workbook's columns and the
// binary records hold them.
#pragma once
#include <array>
#include <cstdint>

struct EntryQueueInfo;

struct EntryQueueColumn {
    uint32_t bytes;                  // in a binary record: 4, 1, or a 260-byte text
    char* (*text)(EntryQueueInfo&);  // text columns only
    int32_t (*get)(const EntryQueueInfo&);
    void (*set)(EntryQueueInfo&, int32_t);  // 8-bit fields keep the low 8 bits
};

extern const std::array<EntryQueueColumn, 17> kEntryQueueColumns;

// The file names, relative to the current folder.
inline constexpr const char* kEntryQueueXls = "Data\\Table\\EntryQueue.xls";
inline constexpr const char* kEntryQueueBex = "Data\\Table\\EntryQueue.bex";
