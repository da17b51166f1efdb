// The right-click menus' one way to the menu window.
#include "ui/menu_entry.h"

#include <algorithm>

#include "context/window_ids.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/menu_msgs.h"

// Fills a new menu window by messages, texts first, then owner and finish, and only then reads its
// size to place it.
void OpenMenuWindow(const std::vector<MenuEntry>& entries, int ownerId, int x, int y) {
    if (entries.empty()) return;
    UIWindow* menu = g_windowMgr.MakeWindow(window_ids::kMenuWnd);
    if (!menu) return;
    for (const MenuEntry& entry : entries)
        menu->SendText(nullptr, MsgNo(MenuMsg::kAddText), entry.text.c_str(), 0, 0, 0);
    menu->SendMsg(nullptr, MsgNo(MenuMsg::kSetOwner), ownerId, 0, 0, 0);
    menu->SendMsg(nullptr, MsgNo(MenuMsg::kFinish), 0, 0, 0, 0);
    // std::clamp needs its upper bound not below its lower one, so a menu as large as the screen
    // still gets 1.
    const int right = std::max(1, g_windowMgr.GetScreenWidth() - menu->m_w);
    const int bottom = std::max(1, g_windowMgr.GetScreenHeight() - menu->m_h);
    menu->Move(std::clamp(x + 1, 1, right), std::clamp(y + 1, 1, bottom));
}
