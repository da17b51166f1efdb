// The entry queue's packets, handed to its manager when there is one.
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "quest/entryqueue/entry_queue_mgr.h"

namespace {

// Binds each queue packet to one manager method at compile time: the method is a template
// argument, so every row gets a plain function with the handler's signature.
template <void (CEntryQueueMgr::*member)(Packet)>
void Queue(HandlerContext&, Packet p) {
    // GetInstance may give null, and the packet is then dropped without effect.
    if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) (queue->*member)(p);
}

}  // namespace

PacketRows EntryQueuePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x8d8, Queue<&CEntryQueueMgr::OnApplyResult>},  {0x8d9, Queue<&CEntryQueueMgr::OnStandByInfo>},
        {0x8db, Queue<&CEntryQueueMgr::OnCancelResult>}, {0x8dc, Queue<&CEntryQueueMgr::OnNotify8DC>},
        {0x8de, Queue<&CEntryQueueMgr::OnResult8DE>},    {0x8df, Queue<&CEntryQueueMgr::OnReady>},
        {0x8e1, Queue<&CEntryQueueMgr::OnForward>},      {0x90e, Queue<&CEntryQueueMgr::OnReset>},
    };
    return kRows;
}
