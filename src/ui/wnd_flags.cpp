// The per-window-id flag table that replay recording and playback consult.
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"

namespace {

// clang-format off
constexpr int kStillInPlayback[] = {15, 16, 17, 22, 23, 24, 25, 27, 28, 31, 32, 35, 39, 41, 44, 45, 56, 70, 73, 74,
                                    79, 80, 88, 90, 94, 99, 100, 105, 107, 109, 110, 111, 113, 119, 125, 157, 174,
                                    176, 177, 178, 179, 203, 214, 215};
// Ids in these lists index the flag table without a range check, so each has to stay below
// kWindowIdCount.
constexpr int kItemsRecorded[] = {8, 22, 23, 24, 31, 33, 36, 40, 41, 42, 43, 44, 159, 160, 161, 174, 175, 178};
constexpr int kEditTextsRecorded[] = {1, 4, 15, 27, 28, 31, 41, 55, 56, 84, 88, 100, 101, 113, 116, 120, 121, 125,
                                      128, 130, 145, 168, 169, 174, 181, 191, 203};
constexpr int kStateRecorded[] = {16, 17, 23, 24, 25, 28, 31, 32, 33, 35, 39, 41, 43, 44, 45, 70, 73, 74, 79, 80, 94,
                                  105, 107, 109, 110, 111, 119, 157, 161, 174, 176, 177, 178, 179, 203, 214, 215};
// clang-format on

}  // namespace

void UIWindowMgr::ClearWndFlags() {
    // Every window is first reset to act on clicks, and the lists then make exceptions, so this
    // loop has to run first. A window may be in several lists: 174 is in all four and ends with
    // clicks off and the three recording flags on.
    for (auto& flags : m_wndFlags) {
        for (int32_t& flag : flags) flag = 0;
        flags[kFlagActsOnClick] = 1;
    }
    for (int id : kStillInPlayback) m_wndFlags[id][kFlagActsOnClick] = 0;
    for (int id : kItemsRecorded) m_wndFlags[id][kFlagRecordItems] = 1;
    for (int id : kEditTextsRecorded) m_wndFlags[id][kFlagRecordEditTexts] = 1;
    for (int id : kStateRecorded) m_wndFlags[id][kFlagRecordState] = 1;
}

int UIWindowMgr::GetWndFlag(int flag, int id) const {
    // Outside playback every window acts on clicks.
    if (flag == kFlagActsOnClick && !g_uiReplay.IsReplayPlayback()) return 1;
    // The unsigned casts turn a negative number into a huge one, so a single comparison rejects
    // both ends: id -1 yields 0.
    if (unsigned(flag) >= unsigned(kWndFlagCount) || unsigned(id) >= unsigned(kWindowIdCount)) return 0;
    return m_wndFlags[id][flag];
}
