// The combo boxes: the drop-down lists that follow the pointer and report a pick, and the
// self-contained combo control with its own list.
#pragma once
#include <cstdint>
#include <string>

#include "ui/controls/list_box.h"

class UIBitmapButton;
class UIStaticText;

constexpr int kComboDropButtonId = 232;

// A drop-down list over either list box: the selection follows the pointer, a release or Enter
// reports the pick to the target window (or the parent) and closes the shared pop-up.
template <class List>
class UIComboListOf : public List {
public:
    void Resize(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int, int) override {}
    void OnLBtnDblClk(int, int) override {}
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void UpdateScrollBar() override;

    int32_t m_targetId = 274;  // names no window until a window sets it

private:
    void ReportPick();
};

class UIComboBox : public UIComboListOf<UIListBox> {};
class UIComboBoxEx : public UIComboListOf<UIListBoxEx> {};

// The combo controls' drop button (id 232) at the right end of a control w wide, and the chosen text
// beside it, as children of the control.
UIBitmapButton* MakeComboDropButton(UIWindow* owner, int w);
UIStaticText* MakeComboChoiceText(UIWindow* owner, const UIBitmapButton& button, int w, const char* text);

// A chosen text with a drop button; the list below them shows by growing the control downward.
class UIComboBoxDefWnd : public UIWindow {
public:
    ~UIComboBoxDefWnd() override = default;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnUp(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    void AddItem(const std::string& text, uint32_t colour);
    void ClearItems();
    // Rows that do not exist change nothing.
    void SelectItem(int index);
    std::string GetText() const;

    UIBitmapButton* m_button = nullptr;
    UIComboBoxEx* m_list = nullptr;
    UIStaticText* m_text = nullptr;
    uint8_t m_frameless = 0;
    uint8_t m_open = 0;
    int32_t m_bgRed = 255, m_bgGreen = 255, m_bgBlue = 255;
    int32_t m_frameRed = 0, m_frameGreen = 0, m_frameBlue = 0;
    int32_t m_dropHeight = 40;

private:
    void Toggle();
    // Shows row index's text when the row exists; false otherwise.
    bool ShowRow(int index);
};
