// The queue window (157): the queues, the picked one's seven rows, and the three apply buttons.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

struct EntryQueueInfo;
struct WndInfo;
class UIEntryQueueListBox;
class UIStaticText;

class UIEntryQueueWnd : public UIFrameWnd {
public:
    static constexpr int kRows = 7;

    void OnCreate(int w, int h) override;
    void StoreInfo() override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Makes the record the manager's current queue and fills the rows.
    void ShowQueue(EntryQueueInfo* info);
    int GetSelectedLine() const;
    // The yes/no question about the current queue; false without one.
    bool ConfirmApply(const char* text);
    // Each shows the first failing condition's box and gives false.
    bool CanApplyAlone();
    bool CanApplyParty();
    bool CanApplyGuild();

    UIEntryQueueListBox* m_list = nullptr;
    UIStaticText* m_labels[kRows] = {};
    UIStaticText* m_values[kRows] = {};
    WndInfo* m_info = nullptr;
};
