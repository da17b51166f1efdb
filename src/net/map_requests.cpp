// The requests that open a leg to a map server.
#include "net/map_requests.h"

#include "net/packet_builder.h"

Bytes BuildEnterMap(uint32_t accountId, uint32_t charId, uint32_t loginId1, uint32_t clientTime,
                    uint8_t sex) {
    PacketBuilder p(0x87c, 19);
    p.U32(2, accountId);
    p.U32(6, charId);
    p.U32(10, loginId1);
    p.U32(14, clientTime);
    p.U8(18, sex);
    return p.Take();
}
