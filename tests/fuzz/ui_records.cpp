// Fuzz target: the interface's records of a replay (packet id 2222) as playback applies them, to
// windows with edit fields and to the shop set-up window.
#include <span>

#include "fuzz_support.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/frame_wnd.h"
#include "ui/replay_ui_records.h"
#include "ui/window_mgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    for (int id : {41, 88}) {
        auto* window = new UIFrameWnd;
        for (int i = 0; i < 2; ++i) window->AddChild(new UIEditCtrl());
        g_windowMgr.RegisterWindow(id, window);
    }
    UIRecordPlayback playback;
    g_windowMgr.ApplyUIRecord(std::span<const uint8_t>(data, size), &playback);
    g_windowMgr.RemoveAllWindows();
    return 0;
}
