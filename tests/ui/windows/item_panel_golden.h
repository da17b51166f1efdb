// Golden tests of item windows: the panel with the message table, the items' names and the text
// stepping of the Korean code page.
#pragma once
#include <initializer_list>
#include <optional>

#include "support/window_harness.h"
#include "ui/panel_golden.h"

class ItemPanelGoldenTest : public PanelGoldenTest {
protected:
    // After PanelGoldenTest::SetUp: loads the message table and names these items.
    void LoadItems(std::initializer_list<testing_support::ItemTablesFixture::Name> names);
    // Forgets both, then PanelGoldenTest::TearDown.
    void TearDown() override;

    std::optional<testing_support::ItemTablesFixture> m_tables;
};
