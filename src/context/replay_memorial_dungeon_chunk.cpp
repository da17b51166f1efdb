// The memorial dungeon chunk of a recording (chunk 10): the dungeon's window, state, name and times;
// a playback reopens the window when it was open.
#include <vector>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/replay_state_chunks.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/tagged_field_table.h"

namespace {

constexpr uint16_t kDungeonChunkBegin = 5500;
// The name came from a 260-byte buffer that kept a terminating zero.
constexpr size_t kDungeonNameMost = 259;

// The window's place lives in the window manager's layout; without it the chunk carries zeros.
struct WindowPlace {
    int32_t unplaced[2] = {};
    int32_t& x;
    int32_t& y;
    explicit WindowPlace(const CContextOwners& owners)
        : x(owners.memorialDunX ? *owners.memorialDunX : unplaced[0]),
          y(owners.memorialDunY ? *owners.memorialDunY : unplaced[1]) {}
};

TaggedFieldTable DungeonFields(CWindowStates& s, WindowPlace& place) {
    TaggedFieldTable t(kDungeonChunkBegin);
    t.Int(5510, s.m_memorialDunOpen);
    t.Int(5511, place.x);
    t.Int(5512, place.y);
    t.Int(5513, s.m_memorialState);
    t.Int(5514, s.m_memorialCarriedWord);
    t.ZeroText(5515, s.m_memorialDungeonName, kDungeonNameMost);
    t.Int(5516, s.m_memorialQueuePosition);
    t.Int(5517, s.m_memorialDestroyTime);
    t.Int(5518, s.m_memorialEnterLimit);
    return t;
}

}  // namespace

std::vector<uint8_t>& WriteReplayMemorialDungeon(CClientContext& context, std::vector<uint8_t>& out) {
    WindowPlace place(context.Owners());
    return DungeonFields(context.WindowStates(), place).Write(out);
}

int32_t ReadReplayMemorialDungeon(CClientContext& context, std::span<const uint8_t> bytes) {
    WindowPlace place(context.Owners());
    const int32_t end = DungeonFields(context.WindowStates(), place).Read(bytes);
    // Also when the chunk ran out before its end record.
    if (end >= 0 && context.WindowStates().m_memorialDunOpen == 1 && context.Owners().makeWindow)
        context.Owners().makeWindow(window_ids::kMemorialDunWnd);
    return end;
}
