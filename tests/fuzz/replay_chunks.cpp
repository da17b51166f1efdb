// Fuzz target: the state chunks as a playback reads them, every reader over the same bytes after the
// reset a playback starts from: the client context's, the entry-queue manager's and the navigation's,
// over a small graph of maps so that stored references resolve.
#include <memory>
#include <span>
#include <vector>

#include "context/client_context.h"
#include "context/replay_state_chunks.h"
#include "fuzz_support.h"
#include "game/replay_state_chunk_ids.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "quest/navigation/navi_mgr.h"

namespace {

void BuildNaviGraph(CNaviMgr& navi) {
    if (navi.GetMapCount() > 0) return;
    auto moor = std::make_unique<CNavi_Map>(0, "moor", "Moor", 40, 30, 5001);
    auto hall = std::make_unique<CNavi_Map>(1, "hall", "Hall", 0, 0, 7);
    moor->AddNpc(std::make_unique<CNavi_Object>(101, 3, "Warden", "", 4, 5, moor.get()));
    moor->AddMonster(std::make_unique<CNavi_Object>(300, 1002, "Mudling", "", 12, 0x010203, moor.get()));
    moor->AddLink(std::make_unique<CNavi_Link>(201, 0, "door", "", 7, 7, moor.get(), hall.get(), 2, 2));
    hall->AddLink(std::make_unique<CNavi_Link>(200, 0, "out", "", 1, 1, hall.get(), moor.get(), 8, 8));
    navi.AddMap(std::move(moor));
    navi.AddMap(std::move(hall));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    if (!CEntryQueueMgr::GetInstance()) CEntryQueueMgr::CreateInstance();
    const std::span<const uint8_t> bytes(data, size);
    ResetForReplay(g_clientContext);
    for (int chunk = 3; chunk <= 13; ++chunk) ReadReplayStateChunk(chunk, bytes);
    CNaviMgr& navi = g_naviMgrObject.Object();
    BuildNaviGraph(navi);
    navi.ReadState(bytes);
    std::vector<uint8_t> again;
    navi.WriteState(again);
    return 0;
}
