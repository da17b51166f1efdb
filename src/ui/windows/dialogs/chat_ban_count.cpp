// The chat ban's count window.
#include "ui/windows/dialogs/chat_ban_count.h"

#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/count_wnd.h"

namespace {

// Creates a count window on each call and hands it to the window manager, then sets it up by
// messages: mode, caption, starting number.
constexpr int kChatBanShortenCaptionMsg = 389, kChatBanLengthenCaptionMsg = 390;
constexpr int kChatBanCountX = 200, kChatBanCountY = 200;

}  // namespace

void OpenChatBanCount(int modeMsg) {
    auto* count = new UICntWnd;
    count->Create(UICntWnd::kWidth, UICntWnd::kHeight);
    UIWindowMgr& mgr = g_windowMgr;
    mgr.AddWindow(count);
    count->SendMsg(nullptr, UICntWnd::kSetModeMsg, modeMsg, 0, 0, 0);
    const int caption =
        modeMsg == mode_msgs::kShortenChatBan ? kChatBanShortenCaptionMsg : kChatBanLengthenCaptionMsg;
    count->SendText(nullptr, UICntWnd::kSetLabel, GetMsgStr(caption), 0, 0, 0);
    count->SendMsg(nullptr, UICntWnd::kSetNumber, 1, 0, 0, 0);
    // The x offset stays fixed from a centred 640-wide layout while y scales with the screen's
    // height: at 1280x960 the window lands at 200 + 320 = 520 and 200 * 960 / 480 = 400.
    count->Move(kChatBanCountX + (mgr.GetScreenWidth() - 640) / 2,
                kChatBanCountY * mgr.GetScreenHeight() / 480);
}
