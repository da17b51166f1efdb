// The chat room's member list: coloured names with a selection bar, a balloon for a name too wide
// for its row, and a report of the right-button release.
#pragma once
#include "ui/controls/chat_his_box.h"

class UIMemberListBox : public UIChatHisBox2 {
public:
    ~UIMemberListBox() override = default;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;

private:
    void SelectAt(int x, int y);
};
