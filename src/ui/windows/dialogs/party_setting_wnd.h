// The party's option window (53, or 212 as the form that founds a party) and the invitation
// window (213).
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIEditCtrl;
class UIRadioBtn;
struct WndInfo;

class UIPartySettingWnd : public UIFrameWnd {
public:
    // The layout offsets, which also tell the three forms apart.
    static constexpr int32_t kInPartyOffset = 70, kNoPartyOffset = 5, kCreateOffset = 50;

    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // Dragged by the title bar alone.
    void OnLBtnDown(int x, int y) override;
    // 6: OK (143), cancel or close (144, 160), a radio (174); 34 the saved rectangle; 60 the
    // party's options changed.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIRadioBtn* m_radios[3][2] = {};
    int32_t m_options[3] = {};
    WndInfo* m_savedRect = nullptr;
    UIEditCtrl* m_nameEdit = nullptr;
    int32_t m_layoutOffset = 0;

protected:
    // The title bar, body and button bar under the title and top text of a form.
    void DrawForm(int titleMsg, int topMsg);

private:
    void LoadOptions();
    void SwitchRadios();
    void Choose(UIWindow* radio);
    void Confirm();
};

class UIPartyInvitationToWnd : public UIPartySettingWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: invite (143) or close (144).
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIEditCtrl* m_inviteEdit = nullptr;
};
