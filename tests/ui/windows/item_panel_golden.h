// Golden tests of item windows: the panel with the message table, the items' names and the text
// stepping of the Korean code page.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

#include "support/window_harness.h"
#include "ui/panel_golden.h"
#include "ui/window_mgr.h"

class ItemPanelGoldenTest : public PanelGoldenTest {
protected:
    // After PanelGoldenTest::SetUp: loads the message table and names these items (and cards).
    void LoadItems(std::initializer_list<testing_support::ItemTablesFixture::Name> names,
                   std::initializer_list<testing_support::ItemTablesFixture::Card> cards = {});
    // Forgets both, then PanelGoldenTest::TearDown.
    void TearDown() override;
    // The manager's window of that id, moved to (x, y).
    template <class Wnd>
    Wnd* Make(int id, int x, int y) {
        auto* wnd = dynamic_cast<Wnd*>(g_windowMgr.MakeWindow(id));
        EXPECT_NE(wnd, nullptr);
        if (wnd) wnd->Move(x, y);
        return wnd;
    }

    std::optional<testing_support::ItemTablesFixture> m_tables;
};
