// The own booking's windows: the recruiting window (window id 164) with its animation, elapsed time
// and cancel, and the job list (window id 170) that stops recruiting unticked jobs.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "ui/windows/community/booking_frame_wnd.h"

class UIBitmapButton;
class UICheckBox;

class UISeekPartyWnd : public UIBookingFrameWnd {
public:
    static constexpr uint32_t kFrameMs = 1000;

    void OnCreate(int w, int h) override;
    void OnProcess() override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The recruited jobs become the ids of the array up to its first negative one.
    static void SetRecruitedJobs(std::span<const int16_t, kBookingJobSlots> jobs);

    UIBitmapButton *m_cancelButton = nullptr, *m_rewriteButton = nullptr;
    int32_t m_animationType = 0, m_frame = 1;
    uint32_t m_elapsedMs = 0, m_lastStep = 0;
};

class UIJobListWnd : public UIBookingFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // One box per recruited job, ticked while the job is still recruited.
    void RebuildJobChecks();

    std::array<UICheckBox*, kBookingJobSlots> m_checks{};

private:
    void Confirm();
};
