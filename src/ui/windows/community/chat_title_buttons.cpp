// The pictures, title buttons and rules that the main chat window and its sub-windows share.
#include "ui/windows/community/chat_title_buttons.h"

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/window_ids.h"
#include "ui/controls/button.h"
#include "ui/window_mgr.h"

namespace {

// Builds picture paths inside one folder and the buttons that use them. MakeChatTitleButton turns
// a base name into paths through ChatPicture and hands them to MakeChatButton, which sets up the
// button and attaches it to its parent. The last two functions read the drag setting and pass a
// change on to the filter window.
constexpr char kChatFolder[] = "유저인터페이스\\basic_interface\\";

}  // namespace

std::string ChatPicture(const char* name) { return std::string(kChatFolder) + name; }

UIBitmapButton* MakeChatButton(UIWindow* parent, int id, const std::string& normal, const std::string& hover,
                               const std::string& pressed) {
    auto* button = new UIBitmapButton;
    button->SetBitmapName(normal, UIBitmapButton::kNormalBitmap);
    button->SetBitmapName(hover, UIBitmapButton::kHoverBitmap);
    button->SetBitmapName(pressed, UIBitmapButton::kPressedBitmap);
    // The 1 by 1 size is a placeholder; the real size is taken from the bitmap fields, so the
    // pictures have to be set before the Resize.
    button->Create(1, 1);
    button->Resize(button->m_bitmapWidth, button->m_bitmapHeight);
    button->m_id = id;
    parent->AddChild(button);
    return button;
}

UIBitmapButton* MakeChatTitleButton(UIWindow* parent, int id, const std::string& base) {
    return MakeChatButton(parent, id, ChatPicture((base + "_a.bmp").c_str()),
                          ChatPicture((base + "_b.bmp").c_str()), ChatPicture((base + "_b.bmp").c_str()));
}

bool ChatCanDragWnd() { return g_clientContext.LuaDataFiles().m_canDragWnd != 0; }

void TellChatFilter(UIWindow* sender, int key, int map, int reason) {
    // With the filter window closed the message is dropped, not queued.
    if (UIWindow* filter = g_windowMgr.GetWindow(window_ids::kBattleMsgOptionWnd))
        filter->SendMsg(sender, kMsgCommand, kChatFilterCommand, key, map, reason);
}
