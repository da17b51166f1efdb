// The combo control whose list drops down in the shared pop-up window instead of a list of its own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/window.h"

class UIBitmapButton;
class UIStaticText;

class UINewComboBoxCtrl : public UIWindow {
public:
    ~UINewComboBoxCtrl() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    void AddItem(const std::string& text) { m_items.push_back(text); }
    void ClearItems();
    // Items that do not exist change nothing.
    void SetItemText(int index, const std::string& text);
    // The pick from the pop-up; an index that names no item only closes.
    void SetSelection(int index);

    UIBitmapButton* m_button = nullptr;
    UIStaticText* m_text = nullptr;
    uint8_t m_frameless = 0;
    uint8_t m_open = 0;
    int32_t m_bgRed = 255, m_bgGreen = 255, m_bgBlue = 255;
    int32_t m_frameRed = 0, m_frameGreen = 0, m_frameBlue = 0;
    int32_t m_selected = 0;
    std::vector<std::string> m_items;

private:
    void Toggle();
    void InvalidateAround();
};
