// The controls that hold a choice: the check box, the radio button and the strip of tabs.
#pragma once
#include <cstdint>
#include <string>

#include "ui/window.h"

class UICheckBox : public UIWindow {
public:
    UICheckBox();
    ~UICheckBox() override = default;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnMouseShape(int x, int y) override;

    void SetBitmaps(const std::string& checked, const std::string& unchecked);
    void SetBitmapsAndCaption(const std::string& checked, const std::string& unchecked,
                              const std::string& caption);
    void SetToolTip(const char* text);
    // Reports message 6 with the state; nothing while disabled.
    void SetCheck(int state);
    void SetHide(int flag);

    int32_t m_isDisabled = 0;
    std::string m_checkedName;
    std::string m_uncheckedName;
    std::string m_caption;
    std::string m_toolTip;
    uint8_t m_isHidden = 0;
    int32_t m_notifyValue = 0;
    int32_t m_notifyFlag = 0;
};

// The window keeps the group: a click only asks, and message 13 sets the state.
class UIRadioBtn : public UIWindow {
public:
    UIRadioBtn();
    ~UIRadioBtn() override = default;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    void SetCaption(const std::string& text);

    int32_t m_isEnabled = 1;
    int32_t m_variant = 0;
    std::string m_caption;
};

// Tabs stacked from top to bottom, drawn as one bitmap per selected tab; the state is the tab.
class UITab : public UIWindow {
public:
    enum Style { kItemTabs = 0, kCommandTabs = 1, kQuestTabs = 2, kExtendedItemTabs = 3 };

    ~UITab() override = default;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int32_t m_tabCount = 3;
    int32_t m_style = kItemTabs;
};
