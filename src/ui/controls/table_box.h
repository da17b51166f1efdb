// Table cells: a filled cell that lays itself out as a grid, and an empty black panel.
#pragma once
#include <cstdint>

#include "ui/window.h"

class TableBox : public UIWindow {
public:
    ~TableBox() override = default;
    void OnCreate(int, int) override {}
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Fills the window with columns x rows cells, row by row.
    static void AddGrid(UIWindow* window, int columns, int rows);

    uint32_t m_fillColour = 0xFFFFFF;
};

class UITableBox : public UIWindow {
public:
    ~UITableBox() override = default;
    void OnCreate(int, int) override {}
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
};
