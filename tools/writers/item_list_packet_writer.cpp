// Item-list packets around our record writer.
#include "writers/item_list_packet_writer.h"

#include "writers/byte_writer.h"
#include "writers/item_record_writer.h"

namespace item_packets {

// Frames item records as a packet, with StorageName and InspectedHeader making the header bytes
// that callers can pass in as headerRest.
std::string ItemList(uint16_t id, const std::string& headerRest, ItemRecordLayout layout,
                     const std::vector<InventoryItem>& items) {
    const std::string records = WriteItemRecords(layout, items);
    ByteWriter out;
    out.U16(id);
    // The 4 covers the id and this length itself. The field has 16 bits, so the whole packet must
    // stay below 65536 bytes.
    out.U16(uint16_t(4 + headerRest.size() + records.size()));
    out.Bytes(headerRest);
    out.Bytes(records);
    return out.Str();
}

std::string StorageName(const std::string& name) {
    ByteWriter out;
    out.FixedText(name, 24);
    return out.Str();
}

std::string InspectedHeader(const std::string& name, int16_t job, int16_t hair, uint8_t sex) {
    ByteWriter out;
    out.FixedText(name, 24);
    out.U16(uint16_t(job));
    out.U16(uint16_t(hair));
    // Gives the looks distinct values, 10 to 13, so swapped fields show.
    for (int i = 0; i < 4; ++i) out.U16(uint16_t(10 + i));
    out.U16(3);
    out.U16(4);
    out.U8(sex);
    return out.Str();
}

}  // namespace item_packets
