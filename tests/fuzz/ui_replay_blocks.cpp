// Fuzz target: the interface's parts of a replay file: the window-state, option and empty blocks
// and the edit texts of a 902 record, as playback hands them over.
#include <span>

#include "fuzz_support.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/window_mgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    if (size < 1) return 0;
    // The first byte chooses the reader.
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            g_windowMgr.ApplyReplayState(bytes);
            g_windowMgr.RemoveAllWindows();
            break;
        case 1: g_windowMgr.ApplyReplayOptionBlock(bytes); break;
        case 2: UIWindowMgr::SkipReplayBlock(bytes); break;
        default: {
            UIWindow window;
            for (int i = 0; i < 3; ++i) window.AddChild(new UIEditCtrl());
            window.RestoreEditTexts(bytes.data(), bytes.size());
        }
    }
    return 0;
}
