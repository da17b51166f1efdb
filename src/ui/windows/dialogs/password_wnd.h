// A private chat room's password (id 29): the amount window's edit line and caption slots, holding a
// masked line of 8 bytes and the room's question.
#pragma once
#include <cstdint>

#include "ui/windows/items/item_drop_cnt_wnd.h"

class UIPasswordWnd : public UIItemDropCntWnd {
public:
    static constexpr int kPasswordMaxLength = 8;

    // Only the show flag: none of the amount window's refill or focus hand-over.
    void SetShow(int flag) override { UIWindow::SetShow(flag); }
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: OK asks to enter the room with the line; 47: the room.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    uint32_t m_roomId = 0;
};
