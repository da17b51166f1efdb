// The NPC shop windows' tests: the built-in texts, the chat lines caught, item names, the player's
// Zobe, and modal boxes answered with the text they showed kept.
#pragma once
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_fixture.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/login/message_box.h"

// Gives shop window tests a known start and plays the user's part in modal boxes. When a box comes
// up, the mode frame callback joins its rows into m_boxTexts and sends m_answer back as a command,
// so a test that wants another answer sets m_answer before the box appears. Tests then compare
// m_boxTexts and ChatTexts() with texts built by Msg().
class ShopWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CatchChatLines();
        m_kept.Keep(g_clientContext.PlayerStatus().m_money) = 0;
        g_uiMode.runModeFrame = [this] {
            auto* box = static_cast<UIMessageBox*>(g_windowMgr.m_lastModalBox);
            std::string shown;
            // The rows are joined with nothing between them and the blanks dropped, so a
            // comparison does not depend on where the viewer wrapped the text. The expected text
            // has to go through WithoutBlanks too.
            for (const std::string& row : box->m_textViewer->m_rows) shown += row;
            m_boxTexts.push_back(WithoutBlanks(shown));
            g_windowMgr.m_modalWnd->SendMsg(nullptr, kMsgCommand, m_answer, 0, 0, 0);
            return true;
        };
    }
    // An NPC's goods entry (index -1) or a player's entry, with both prices.
    static InventoryItem Goods(int index, int itemId, int count, int price, int second, uint32_t type = 2) {
        InventoryItem item = Item(index, itemId, count);
        item.m_price = price;
        item.m_realPrice = second;
        item.m_type = type;
        return item;
    }
    static std::string WithoutBlanks(std::string text) {
        std::erase(text, ' ');
        return text;
    }
    static std::string Msg(int id, std::initializer_list<MsgArg> args = {}) {
        // Without arguments the table's text is returned as it stands, format marks included.
        return args.size() ? FormatCheckedMsg(GetMsgStr(id), args) : std::string(GetMsgStr(id));
    }
    std::vector<std::string> ChatTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : m_chatLines) texts.push_back(line.text);
        return texts;
    }
    CItemLists& Lists() { return g_clientContext.ItemLists(); }

    int m_answer = kIdAnswerA;
    std::vector<std::string> m_boxTexts;
    testing_support::ItemTablesFixture m_tables{
        {{501, "Tonic", "Tonic", 0}, {502, "Salve", "Salve", 0}, {1201, "Knife", "Knife", 3}}, {}};
};
