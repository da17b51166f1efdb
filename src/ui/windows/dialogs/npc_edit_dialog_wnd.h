// The NPC's input dialogs: a number (id 56) and a text (id 100).
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIEditCtrl;

class UINpcEditDialogWnd : public UIFrameWnd {
public:
    static constexpr int kNumberMaxLength = 12, kTextMaxLength = 70;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: a button; 28: the NPC.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIEditCtrl* m_edit = nullptr;
    uint32_t m_npcId = uint32_t(-1);

protected:
    // The edit line of the window's width less the margin, holding maxLength bytes and starting with
    // text, and the OK button.
    void MakeEdit(int w, int maxLength, const char* text);
    // OK with a non-empty line.
    virtual void Answer();
};

class UINpcTextEditDialogWnd : public UINpcEditDialogWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

protected:
    void Answer() override;
};
