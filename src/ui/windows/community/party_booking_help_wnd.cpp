// The party-booking help window's text and frame.
#include "ui/windows/community/party_booking_help_wnd.h"

#include <string>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/window_ids.h"
#include "core/language_bridge.h"
#include "core/lua_host.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/text_viewer.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

// Fills a text viewer once, at creation, with help text returned by a Lua function, then leaves
// drawing and closing to the frame. If the call fails or yields null or empty text, the window
// still opens with its buttons and an empty viewer.
void UIPartyBookingHelpWnd::OnCreate(int w, int h) {
    MakeBaseButton();
    MakeCloseButton(nullptr, w);
    auto* viewer = new UITextViewer;
    viewer->Setup(10, 25, w - 20, h - 35, 0);
    AddChild(viewer);
    const char* text = nullptr;
    if (!CallLuaFunction(g_clientContext.LuaDataFiles().GetLuaHost(), "GetPartyBookingHelp", "d>s", -1,
                         &text) ||
        !text || !*text)
        return;
    // The charset tag must stand in front of the text, so both go to the viewer as one string.
    const std::string tagged = UserCharsetTag() + text;
    viewer->SendText(this, kCtlAppendText, tagged.c_str(), 0, 0, 1);
}

void UIPartyBookingHelpWnd::OnDraw() {
    DrawTitleBar(1, GetMsgStr(msg_texts::kBookingHelpTitleMsg), 0);
    DrawBody(17, 0, nullptr);
}

int UIPartyBookingHelpWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                   intptr_t val4) {
    if (msg == kMsgCommand && val1 == kIdCloseButton) {
        // Return at once and touch no member after this call, since it deletes this very window.
        g_windowMgr.DeleteWindow(window_ids::kPartyBookingHelpWnd);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}
