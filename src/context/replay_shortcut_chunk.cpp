// The shortcut chunk of a recording (chunk 13): the bar's slots and the quick-slot bar's, each slot
// a kind byte, a 32-bit id and a 16-bit value.
#include <algorithm>
#include <span>
#include <vector>

#include "context/client_context.h"
#include "context/replay_state_chunks.h"
#include "context/shortcut_slots.h"
#include "core/byte_reader.h"
#include "core/tagged_field_table.h"
#include "platform/le_bytes.h"

namespace {

using Slot = CShortcutSlots::ShortcutSlot;

constexpr uint16_t kShortcutChunkBegin = 7000;
constexpr size_t kSlotBytes = 7;

void WriteSlots(std::vector<uint8_t>& out, std::span<const Slot> slots) {
    for (const Slot& slot : slots) {
        out.push_back(slot.kind);
        AppendU32(out, uint32_t(slot.id));
        AppendU16(out, uint16_t(slot.value));
    }
}

// The record goes over slots already cleared: bytes past it stay zero, bytes beyond the slots are
// dropped.
void ReadSlots(std::span<Slot> slots, std::span<const uint8_t> payload) {
    std::vector<uint8_t> bytes(slots.size() * kSlotBytes, 0);
    std::copy_n(payload.begin(), std::min(payload.size(), bytes.size()), bytes.begin());
    ByteReader in(bytes.data(), bytes.size());
    for (Slot& slot : slots) {
        slot.kind = in.U8();
        slot.id = in.I32();
        slot.value = in.I16();
    }
}

TaggedFieldTable ShortcutFields(CShortcutSlots& s) {
    TaggedFieldTable t(kShortcutChunkBegin);
    t.OwnBlock(
        7100, [&s](std::vector<uint8_t>& out) { WriteSlots(out, s.m_shortcutSlots); },
        [&s](std::span<const uint8_t> payload) {
            s.ClearShortcutSlots();
            ReadSlots(s.m_shortcutSlots, payload);
        });
    t.OwnBlock(
        7101, [&s](std::vector<uint8_t>& out) { WriteSlots(out, s.m_extraShortcutSlots); },
        [&s](std::span<const uint8_t> payload) {
            s.ClearExtraShortcutSlots();
            ReadSlots(s.m_extraShortcutSlots, payload);
        });
    return t;
}

}  // namespace

std::vector<uint8_t>& WriteReplayShortcuts(CClientContext& context, std::vector<uint8_t>& out) {
    return ShortcutFields(context.ShortcutSlots()).Write(out);
}

int32_t ReadReplayShortcuts(CClientContext& context, std::span<const uint8_t> bytes) {
    return ShortcutFields(context.ShortcutSlots()).Read(bytes);
}
