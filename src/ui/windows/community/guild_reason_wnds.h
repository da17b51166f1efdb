// The reason asked before the player leaves his guild (id 75) or expels a member (id 76).
#pragma once
#include <array>
#include <cstdint>

#include "ui/frame_wnd.h"

class UIEditCtrl;
class UIStaticText;

class UIGuildLeaveReasonDescWnd : public UIFrameWnd {
public:
    ~UIGuildLeaveReasonDescWnd() override = default;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: OK (143) sends the reason, cancel (144) closes.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIEditCtrl* m_reasonEdit = nullptr;
    UIStaticText* m_prompt = nullptr;

protected:
    void MakeParts(int w, int h, int promptMsg);
};

class UIGuildBanReasonDescWnd : public UIGuildLeaveReasonDescWnd {
public:
    ~UIGuildBanReasonDescWnd() override = default;
    void OnCreate(int w, int h) override;
    // 34: the member (guild id, account id, character id); 6: OK closes, then asks with the reason.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    std::array<int32_t, 3> m_member{};
};
