// The item windows' golden fixture.
#include "item_panel_golden.h"

#include "core/msg_string_table.h"
#include "platform/codepage.h"
#include "ui/ui_text_port.h"

// Sets up the message table, the item names and text stepping by code page 949 for a golden test,
// and drops the table and the names again before the base class tears down.
void ItemPanelGoldenTest::LoadItems(std::initializer_list<testing_support::ItemTablesFixture::Name> names,
                                    std::initializer_list<testing_support::ItemTablesFixture::Card> cards) {
    LoadMsgStringTable();
    m_tables.emplace(names, cards);
    g_uiText.charNext = [](std::string_view text, size_t pos) {
        return platform::CharNextEx(949, text, pos);
    };
}

void ItemPanelGoldenTest::TearDown() {
    ResetMsgStringTable();
    m_tables.reset();
    PanelGoldenTest::TearDown();
}
