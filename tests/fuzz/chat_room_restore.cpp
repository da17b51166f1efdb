// Fuzz target: the chat room window's replay state as playback hands it over (message 123).
#include "fuzz_support.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    if (UIWindow* room = g_windowMgr.MakeWindow(28))
        room->SendMsg(nullptr, kMsgApplyReplayState, reinterpret_cast<intptr_t>(data), intptr_t(size), 0, 0);
    g_windowMgr.RemoveAllWindows();
    return 0;
}
