// The window procedure's keys typed in the chat line: in the shortcut-key mode ("/battlemode") a
// letter uses the shortcut bar's slot of its place on the keyboard.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/main_window.h"
#include "context/window_ids.h"
#include "core/service_settings.h"
#include "platform/window.h"
#include "support/fresh_state.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/shortcut_msgs.h"

namespace {

using Uses = std::vector<std::pair<intptr_t, intptr_t>>;

class FocusableEdit : public UIWindow {
public:
    bool CanTakeFocus() override { return true; }
};

// The shortcut bar, keeping the slots it is asked to use as (column, row).
class UsedSlots : public UIWindow {
public:
    int SendMsg(UIWindow*, int msg, intptr_t column, intptr_t row, intptr_t, intptr_t) override {
        if (msg == MsgNo(ShortcutMsg::kUse)) uses.emplace_back(column, row);
        return 0;
    }
    Uses uses;
};

class ChatGridKeys : public testing_support::FreshStateTest {};

}  // namespace

TEST_F(ChatGridKeys, ALetterInTheChatLineUsesItsSlotOnlyInTheShortcutKeyMode) {
    auto* chat = new UIWindow;
    g_windowMgr.RegisterWindow(window_ids::kChatWnd, chat);
    auto* line = new FocusableEdit;
    chat->AddChild(line);
    auto* bar = new UsedSlots;
    g_windowMgr.RegisterWindow(window_ids::kShortCutWnd, bar);
    constexpr platform::LParam kFirstPressOfC = 46 << 16 | 1;  // the third key of the Z row

    g_windowMgr.SetFocusEdit(line);
    platform::WindowHandle window = platform::MainWindow();
    MainWndProc(window, platform::WM_KEYDOWN, 'C', kFirstPressOfC);
    EXPECT_EQ(bar->uses, Uses{}) << "the mode is off";
    g_windowMgr.m_keyContext.shortcutKeyMode = true;
    MainWndProc(window, platform::WM_KEYDOWN, 'C', kFirstPressOfC);
    EXPECT_EQ(bar->uses, (Uses{{2, 0}}));
    g_windowMgr.SetFocusEdit(nullptr);
    MainWndProc(window, platform::WM_KEYDOWN, 'C', kFirstPressOfC);
    EXPECT_EQ(bar->uses.size(), 1u) << "outside the chat line";
    g_windowMgr.m_keyContext.shortcutKeyMode = false;
}
