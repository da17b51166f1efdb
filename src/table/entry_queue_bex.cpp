// Loading the binary form of the entry-queue table: a count, then records of 1,845 bytes.
#include <cstring>
#include <string_view>

#include "core/byte_reader.h"
#include "platform/file_io.h"
#include "table/entry_queue_columns.h"
#include "table/load_failed_box.h"
#include "table/table_mng.h"
#include "table/text_field.h"

namespace {

constexpr uint32_t kRecordBytes = 1845;

// Fields in file order; bytes the file did not deliver are zero. A text without a NUL in its 260
// bytes ends at byte 259.
std::unique_ptr<EntryQueueInfo> ParseRecord(const uint8_t* record) {
    auto info = std::make_unique<EntryQueueInfo>();
    ByteReader in(record, kRecordBytes);
    for (const EntryQueueColumn& column : kEntryQueueColumns) {
        if (column.text) {
            const char* bytes = reinterpret_cast<const char*>(in.Take(kTextFieldSize));
            CopyIntoField(std::string_view(bytes, strnlen(bytes, kTextFieldSize)), column.text(*info));
        } else {
            column.set(*info, column.bytes == 1 ? in.U8() : in.I32());
        }
    }
    return info;
}

}  // namespace

bool CTableMng::LoadEntryQueueBex() {
    platform::File file;
    if (!file.Open(kEntryQueueBex, platform::FileMode::Read)) {
        ShowLoadFailedBox(kEntryQueueBex);
        return false;
    }
    uint8_t countBytes[4] = {};
    file.Read(countBytes, 4);
    const uint32_t count = ByteReader(countBytes, 4).U32();
    // A count beyond the file stops once the file is spent, after the zero-filled record its
    // first missing bytes give.
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t record[kRecordBytes] = {};
        uint32_t done = 0;
        file.Read(record, kRecordBytes, &done);
        std::unique_ptr<EntryQueueInfo> info = ParseRecord(record);
        InsertEntryQueue(info->m_id, info);
        if (done < kRecordBytes) break;
    }
    return true;
}
