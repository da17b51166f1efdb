// A 0x991 list of 300 records through the game mode's packet pump into an inventory that already
// holds those 300 entries, beside decoding the same records alone: their ratio is what the lists
// add to the decoding.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/item_lists.h"
#include "data/item_records.h"
#include "game/game_mode.h"
#include "net/connection.h"
#include "world/world.h"
#include "writers/item_list_packet_writer.h"

namespace {

constexpr int kRecords = 300;
// Bytes before the first record. The plain decode skips them, because ReadItemRecords is handed
// records only.
constexpr size_t kListHeader = 4;

// Built on the first call and kept, so both benchmarks work on the same bytes and building them is
// not part of the timed loops.
const std::string& ListPacket() {
    static const std::string packet = [] {
        std::vector<InventoryItem> items(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            // Indices run from 2 to 301 with no repeats, so each record is an entry of its own,
            // while the item ids cycle through 501 to 540.
            items[size_t(i)].m_itemIndex = i + 2;
            items[size_t(i)].SetItemId(501 + i % 40);
            items[size_t(i)].m_type = 0;
            items[size_t(i)].m_num = 1 + i % 30;
            items[size_t(i)].m_isIdentified = 1;
        }
        return item_packets::ItemList(0x991, {}, ItemRecordLayout::Stack24, items);
    }();
    return packet;
}

void BM_ItemListIntoInventory(benchmark::State& state) {
    auto mode = std::make_unique<CGameMode>();
    mode->m_world = std::make_unique<CWorld>();
    mode->m_world->m_gameMode = mode.get();
    g_modeHost.m_curMode = mode.get();
    CConnection& connection = *GetConnection();
    const std::string& packet = ListPacket();
    for (auto _ : state) {
        // Emptied first, so that each pass pumps exactly one list.
        connection.ResetQueues();
        connection.m_recvQueue.Append(static_cast<int>(packet.size()), packet.data());
        mode->ProcessPackets();
        // The context is global and is not cleared between passes, so from the second pass on the
        // list meets the entries of the one before. The count has to stay at 300 rather than grow
        // to 600.
        if (g_clientContext.ItemLists().GetInventoryCount() != kRecords) state.SkipWithError("inventory");
    }
    // The mode is destroyed when this function returns, so the global host must not keep pointing
    // at it.
    g_modeHost.m_curMode = nullptr;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRecords);
}
BENCHMARK(BM_ItemListIntoInventory);

void BM_ItemListIntoVector(benchmark::State& state) {
    const std::string& packet = ListPacket();
    // A view into the static packet, so nothing is copied here.
    const std::span<const uint8_t> records(reinterpret_cast<const uint8_t*>(packet.data()) + kListHeader,
                                           packet.size() - kListHeader);
    for (auto _ : state) {
        std::vector<InventoryItem> items = ReadItemRecords(ItemRecordLayout::Stack24, records);
        if (items.size() != size_t(kRecords)) state.SkipWithError("records");
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRecords);
}
BENCHMARK(BM_ItemListIntoVector);

}  // namespace
