// The attack and defence comparison (id 50): the totals of what is worn now beside what they would
// be with the compared item in its slots, with an up, down or level mark.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

struct WndInfo;

class UIItemParamChangeDisplayWnd : public UIFrameWnd {
public:
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 34: the saved layout; 60: recompute with the item kept; 64: compare the item with that id text.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int32_t m_atk = 0, m_newAtk = 0;
    int32_t m_def = 0, m_newDef = 0;
    int32_t m_selectedAtk = 0, m_selectedDef = 0;
    int32_t m_sameSlotAtk = 0, m_sameSlotDef = 0;
    std::string m_itemName = "512";
    WndInfo* m_layout = nullptr;

private:
    void Recompute(bool withItem);
    void DrawMark(int x, int now, int then);
};

// The tool list window (id 9): a list box with OK and cancel, which either closes.
class UIToolTipWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
};
