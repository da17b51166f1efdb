// The guild helper (id 217), shown to a player without a guild, and the guild name form that
// creates a guild (id 218) or, typed by the master, disbands it (id 220).
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIEditCtrl;
struct WndInfo;

class UIGuildHelperWnd : public UIFrameWnd {
public:
    ~UIGuildHelperWnd() override = default;
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // Only the title bar drags; the creation form follows the helper, faded while it moves.
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    // 34: the layout record; 6: OK (143) closes the family, help (302) and create (406) toggle.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIBitmapButton* m_button = nullptr;
    WndInfo* m_info = nullptr;
};

class UICreateGuildWnd : public UIGuildHelperWnd {
public:
    enum Mode : int32_t { kCreate = 0, kDisband = 1 };

    explicit UICreateGuildWnd(int mode) : m_mode(mode) {}
    ~UICreateGuildWnd() override = default;
    // Never dragged and keeps no layout.
    void StoreInfo() override {}
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int, int) override {}
    void OnMouseMove(int, int) override {}
    void OnLBtnUp(int, int) override {}
    // 6: OK (143) asks for the typed name, cancel (144) closes.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIEditCtrl* m_nameEdit = nullptr;
    int32_t m_mode = kCreate;

private:
    int OwnId() const;
    void OnOk();
};
