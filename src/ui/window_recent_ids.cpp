// The recent window ids that Esc and hide-all walk, and the close commands sent by id.
#include <algorithm>
#include <iterator>

#include "context/window_ids.h"
#include "ui/ui_replay_port.h"
#include "ui/window.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// clang-format off
constexpr int kUntrackedIds[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 14, 15, 16, 17, 18, 20, 21, 23, 26, 28, 29, 31, 32, 33, 34, 35, 36, 39, 42,
    45, 49, 50, 56, 60, 61, 62, 63, 64, 65, 66, 70, 73, 74, 79, 80, 81, 82, 90, 91, 94, 95, 99, 100, 101, 104,
    105, 107, 109, 111, 115, 116, 123, 124, 127, 128, 130, 131, 133, 136, 138, 142, 144, 154, 156, 158, 159,
    164, 174, 175, 176, 177, 178, 179, 182, 183, 186, 187, 190, 196, 198, 199, 200, 204, 206, 208, 209, 232};
// clang-format on

}  // namespace

// One id depends on the moment: it is tracked only while its window exists and is shown. All
// others are decided by the table.
bool UIWindowMgr::IsUntrackedId(int id) const {
    if (id == window_ids::kShownOnlyTrackedWnd) {
        UIWindow* window = GetWindow(id);
        return !(window && window->m_show);
    }
    // The search needs the table in ascending order, so a new id must be inserted at its sorted
    // place.
    return std::binary_search(std::begin(kUntrackedIds), std::end(kUntrackedIds), id);
}

// For the id tracked only while shown, this has an effect only before its window is hidden.
void UIWindowMgr::UntrackWindowId(int id) {
    if (!IsUntrackedId(id)) m_recentIds.remove(id);
}

void UIWindowMgr::TouchWindowId(int id) {
    if (IsUntrackedId(id)) return;
    const auto it = std::find(m_recentIds.begin(), m_recentIds.end(), id);
    // An id already in the list moves to the front, so 8, 12, 41 becomes 41, 8, 12 on touching 41.
    // An id not in the list is not added.
    if (it != m_recentIds.end()) m_recentIds.splice(m_recentIds.begin(), m_recentIds, it);
}

// The front holds the latest id; -1 stands for an empty list.
int UIWindowMgr::GetLastOpenedId() const { return m_recentIds.empty() ? -1 : m_recentIds.front(); }

bool UIWindowMgr::SendCloseCommand(int id) {
    UIWindow* window = GetWindow(id);
    if (!window) return false;
    switch (id) {
        case 41:
        case 44:
        case 174:
        case 178:
            // Playback withholds the cancel command but still reports true, because the result
            // says that the id is handled here, not that a command was sent.
            if (!g_uiReplay.IsReplayPlayback()) window->SendMsg(nullptr, kMsgCommand, kIdCancel, 0, 0, 0);
            return true;
        case 132:
        case 181:
        case 184:
        case 203: window->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0); return true;
        default: return false;
    }
}
