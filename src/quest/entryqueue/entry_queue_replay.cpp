// CEntryQueueMgr's replay chunk (12): the manager's choice and names, and what its queue and
// stand-by windows show.
#include <cstring>
#include <string>
#include <vector>

#include "context/window_ids.h"
#include "core/tagged_records.h"
#include "quest/entryqueue/entry_queue_list_box.h"
#include "quest/entryqueue/entry_queue_map.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "quest/entryqueue/entry_queue_small_wnds.h"
#include "quest/entryqueue/entry_queue_wnd.h"
#include "ui/window_mgr.h"

namespace {

// Saves the manager's queue state and what its two windows show as tagged records between a begin
// and an end tag, and applies such a block again. Reading handles the records one by one as they
// come, so the writer's order matters: the current id goes before the list line, which may pick a
// queue itself, and the stand-by numbers go before the stand-by name, which uses them.
enum : uint16_t {
    kQueueBegin = 6500,
    kQueueEnd = 6501,
    kCurrentId = 6511,
    kApplied = 6512,
    kLastName = 6513,
    kMatchName = 6514,
    kQueueLine = 6515,
    kStandByName = 6516,
    kStandByPlayers = 6517,
    kStandByCount = 6518,
};
// The reader's buffers: the names' and the stand-by text's, each with room for a zero.
constexpr size_t kNameBufferBytes = 48, kStandByTextBytes = 100;

// The windows only when they are what their ids stand for.
UIEntryQueueWnd* QueueWindow() {
    return dynamic_cast<UIEntryQueueWnd*>(g_windowMgr.GetWindow(window_ids::kEntryQueueWnd));
}
UIEntryQueueStandByWnd* StandByWindow() {
    return dynamic_cast<UIEntryQueueStandByWnd*>(g_windowMgr.GetWindow(window_ids::kEntryQueueStandByWnd));
}

void AppendName(std::vector<uint8_t>& out, uint16_t tag, const char (&name)[24]) {
    const size_t length = strnlen(name, sizeof name);
    // An empty name writes no record, so on reading the manager keeps the name it already had.
    if (length > 0) AppendTagged(out, tag, {reinterpret_cast<const uint8_t*>(name), length});
}

// The line is picked in the list first: the window shows the list's picked line's queue.
void ShowQueueLine(int32_t line) {
    UIEntryQueueWnd* window = QueueWindow();
    if (!window || !window->m_list || line < 0 || line >= window->m_list->RowCount()) return;
    window->m_list->m_selected = line;
    // The window's handler reads m_selected and not the line sent along, so the message alone
    // would show the old pick.
    window->SendMsg(nullptr, UIEntryQueueListBox::kMsgLinePicked, 0, line, 0, 0);
}

}  // namespace

std::vector<uint8_t>& CEntryQueueMgr::WriteReplayEntryQueue(std::vector<uint8_t>& out) const {
    // Whatever the caller had in the buffer is dropped; the chunk always starts at its first byte.
    out.clear();
    AppendTagged(out, kQueueBegin);
    if (m_current) AppendTaggedInt(out, kCurrentId, m_current->m_id);
    AppendTaggedInt(out, kApplied, m_applied);
    AppendName(out, kLastName, m_lastName);
    AppendName(out, kMatchName, m_matchName);
    if (const UIEntryQueueWnd* window = QueueWindow())
        AppendTaggedInt(out, kQueueLine, int32_t(window->GetSelectedLine()));
    if (const UIEntryQueueStandByWnd* window = StandByWindow()) {
        // Both numbers must precede the name, because the reader fills the window when it meets
        // the name.
        AppendTaggedInt(out, kStandByPlayers, window->m_players);
        AppendTaggedInt(out, kStandByCount, window->m_count);
        AppendTagged(out, kStandByName,
                     {reinterpret_cast<const uint8_t*>(window->m_name.data()), window->m_name.size()});
    }
    AppendTagged(out, kQueueEnd);
    return out;
}

int32_t CEntryQueueMgr::ReadReplayEntryQueue(std::span<const uint8_t> bytes) {
    // Captured by reference and kept across the walk, so the number records can leave their values
    // for the later name record; a name that came first would show 0 and 0.
    int32_t players = 0, count = 0;
    return WalkTaggedBlock(bytes, kQueueBegin, kQueueEnd, [&](const TaggedRecord& record) {
        switch (record.tag) {
            case kCurrentId: {
                int32_t id = 0;
                ReadTaggedInt(record.payload, id);
                // An id the map does not hold leaves the present choice alone, so m_current is
                // never set to null here.
                if (EntryQueueInfo* info = g_entryQueueMap.Find(id)) m_current = info;
                break;
            }
            // An empty payload counts as applied; otherwise its first byte is the state.
            case kApplied: m_applied = record.payload.empty() ? 1 : record.payload[0]; break;
            case kLastName: SetName(m_lastName, TaggedText(record.payload, kNameBufferBytes)); break;
            case kMatchName: SetName(m_matchName, TaggedText(record.payload, kNameBufferBytes)); break;
            case kQueueLine: {
                // Starts at -1, which ShowQueueLine refuses, so a payload that yields no number
                // changes nothing.
                int32_t line = -1;
                ReadTaggedInt(record.payload, line);
                ShowQueueLine(line);
                break;
            }
            case kStandByPlayers: ReadTaggedInt(record.payload, players); break;
            case kStandByCount: ReadTaggedInt(record.payload, count); break;
            case kStandByName:
                // The text is cut to 99 bytes, and without an open stand-by window the record has
                // no effect.
                if (UIEntryQueueStandByWnd* window = StandByWindow())
                    window->SetInfo(TaggedText(record.payload, kStandByTextBytes - 1).c_str(), players,
                                    count);
                break;
            default: break;
        }
    });
}
