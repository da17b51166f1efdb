// The replay windows' makers: the recording window starts in its recording layout while a recording runs.
#include "replay/replay_windows.h"

#include "context/window_ids.h"
#include "replay/replay_control_wnd.h"
#include "replay/replay_mgr.h"
#include "replay/replay_rec_control_wnd.h"
#include "replay/select_replay_data_wnd.h"
#include "ui/window_factory_rows.h"

namespace {

// Supplies the functions that build the replay windows. RegisterReplayWindows stores one under
// each window id, and a window is constructed only when its function is called. The recording
// window has its own function because its constructor needs a starting state.
template <class Wnd>
UIWindow* NewReplayWindow(const UIWindowRow&) {
    return new Wnd;
}

UIWindow* NewRecordingWindow(const UIWindowRow&) {
    // The mode is read at each making, so a window made again during a recording starts as
    // recording.
    const bool recording = GetReplayMgr()->m_mode == CReplayMgr::kRecording;
    return new UIReplayRECControlWnd(recording ? UIReplayRECControlWnd::kRecording
                                               : UIReplayRECControlWnd::kIdle);
}

}  // namespace

void RegisterReplayWindows() {
    SetWindowMaker(window_ids::kSelectReplayDataWnd, &NewReplayWindow<UISelectReplayDataWnd>);
    SetWindowMaker(window_ids::kReplayControlWnd, &NewReplayWindow<UIReplayControlWnd>);
    SetWindowMaker(window_ids::kReplayRecControlWnd, &NewRecordingWindow);
}
