// The strip of buttons beside the basic information window (id 182): each opens or closes one of the
// main windows; drawn button by button, translucent until the mouse is over one.
#pragma once
#include <array>
#include <cstdint>

#include "ui/frame_wnd.h"

class UIBitmapButton;

class UIButtonsOfBasicWnd : public UIFrameWnd {
public:
    enum Button {
        kInfo,
        kSkill,
        kItem,
        kMap,
        kParty,
        kGuild,
        kQuest,
        kOption,
        kBooking,
        kBattleField,
        kRecording,
        kNavigation,
        kButtonCount
    };
    static constexpr uint32_t kTranslucent = 0x90FFFFFF, kOpaque = 0xFFFFFFFF;

    void OnCreate(int w, int h) override;
    // 6: a button's command, or 230 (the mouse is over a button when the flag is set); 60: lays out.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // Puts its buttons' surfaces on the screen one by one in the button colour, in place of its own.
    void DrawToScreen() const;
    // The buttons flow in rows across the width; the window grows downwards as rows are needed.
    void Layout();

    uint32_t m_buttonColour = kTranslucent;
    std::array<UIBitmapButton*, kButtonCount> m_buttons{};

private:
    void RunButton(int id);
};
