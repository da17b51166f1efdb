// The NPC's menu with an item row, the shop's buy-or-sell question, the pop-up menu with its
// separator, plain and hovered, and the number and chat room password prompts, as a player sees
// them on a 640 x 480 screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "panel_golden.h"
#include "support/window_harness.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/list_box.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/choose_wnd.h"
#include "ui/windows/dialogs/menu_wnd.h"
#include "ui/windows/dialogs/npc_edit_dialog_wnd.h"
#include "ui/windows/dialogs/password_wnd.h"

namespace {

class NpcDialogsGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }

protected:
    // The demo's pictures and the built-in texts without the panel: the windows show over the clear
    // colour.
    void OpenBare() {
        // The panel is opened for its setup alone and destroyed at once, so it is not in the
        // compared frame. The service type is set before the texts are loaded. Each test calls
        // this before it makes its windows.
        OpenPanel();
        g_windowMgr.DestroyWindowNow(m_panel);
        g_serviceSettings.serviceType = 0;
        LoadMsgStringTable();
    }
    // Fills the menu by messages: 72 adds a separator and carries no text, 31 passes an entry's
    // text as a pointer, and 30 follows once all entries are in. A negative hoverY leaves the
    // mouse out.
    static UIMenuWnd* OpenMenu(int hoverY) {
        auto* menu = static_cast<UIMenuWnd*>(g_windowMgr.MakeWindow(18));
        for (const char* entry : {"Trade", "-", "Leave the meadow"}) {
            // Only the first character is looked at, so an entry that merely begins with a dash
            // would become a separator too.
            if (entry[0] == '-')
                menu->SendMsg(nullptr, 72, 0, 0, 0, 0);
            else
                menu->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(entry), 0, 0, 0);
        }
        menu->SendMsg(nullptr, 30, 0, 0, 0, 0);
        menu->Move(300, 200);
        // The point is relative to the menu, not to the screen: the menu stands at 300, 200.
        if (hoverY >= 0) menu->OnMouseMove(5, hoverY);
        return menu;
    }
};

}  // namespace

TEST_F(NpcDialogsGoldenTest, TheNpcMenuWithAnItemRowSelected) {
    // The id must match the number in the "^nItemID^6101" entry below. The tables are a local of
    // the test, so they stay in place until the frame has been compared.
    const testing_support::ItemTablesFixture tables{{{6101, "Marsh Tonic", "Murky Flask", 0}}, {}};
    OpenBare();
    auto* choose = static_cast<UIChooseWnd*>(g_windowMgr.MakeWindow(17));
    for (const char* entry : {"Ask about the pond", "^nItemID^6101", "Leave"})
        choose->SendMsg(nullptr, 27, reinterpret_cast<intptr_t>(entry), 0, 0, 0);
    // Rows count from 0, so 1 is the item row. The field is set directly, without a click.
    choose->m_list->m_selected = 1;
    ExpectFrameMatches("tests/ui/golden/npc_choice_item_link.png");
}

TEST_F(NpcDialogsGoldenTest, TheShopsBuyOrSellQuestion) {
    OpenBare();
    // The window brings its own choices; the test sends it no entries.
    g_windowMgr.MakeWindow(25);
    ExpectFrameMatches("tests/ui/golden/npc_choice_sell_buy.png");
}

TEST_F(NpcDialogsGoldenTest, ThePopupMenuWithItsSeparator) {
    OpenBare();
    OpenMenu(-1);
    ExpectFrameMatches("tests/ui/golden/menu_wnd_separator.png");
}

TEST_F(NpcDialogsGoldenTest, ThePopupMenuWithItsLastItemHovered) {
    OpenBare();
    // A height of 30 has to fall on "Leave the meadow". Other row heights or another entry would
    // put a different row under the mouse.
    OpenMenu(30);
    ExpectFrameMatches("tests/ui/golden/menu_wnd_hover.png");
}

TEST_F(NpcDialogsGoldenTest, TheNumberPromptWithATypedNumber) {
    OpenBare();
    static_cast<UINpcEditDialogWnd*>(g_windowMgr.MakeWindow(56))->m_edit->SetText("1250");
    ExpectFrameMatches("tests/ui/golden/input_dialog_56.png");
}

TEST_F(NpcDialogsGoldenTest, ThePasswordPromptShowsOneStarATypedByte) {
    OpenBare();
    // Nine bytes are typed, so nine stars are expected in the picture.
    static_cast<UIPasswordWnd*>(g_windowMgr.MakeWindow(29))->m_amountEdit->SetText("sesame123");
    ExpectFrameMatches("tests/ui/golden/input_dialog_29.png");
}
