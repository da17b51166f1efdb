// The recruiting window and the job list of the own booking.
#include "ui/windows/community/seek_party_wnd.h"

#include <cstdio>
#include <cstdlib>

#include "context/client_context.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Shows the player's own party booking as an animated window with a running clock, and lets the
// player withdraw single jobs from it. Both windows work on the shared booking data:
// SetRecruitedJobs fills the job map, RebuildJobChecks turns it into check boxes, and Confirm
// writes the ticks back and sends the remaining jobs. The rewrite button of the first window opens
// the second. Boxes and map entries are matched by position alone, so the boxes have to be rebuilt
// whenever the map's set of jobs changes.
constexpr int kRecruitRewriteId = 243;
constexpr int kJobListNoneLeftMsg = 1767;
constexpr int kRecruitMinimisedHeight = 44, kRecruitLevelSpan = 15, kRecruitLevelCap = 175,
              kRecruitAnimations = 5;
// Highest frame number of each animation, indexed by m_animationType like kRecruitCreatures, so
// both tables must keep the same order. Frames count from 0: a 5 here means six pictures.
constexpr int kRecruitLastFrames[kRecruitAnimations] = {5, 5, 17, 11, 11};
constexpr const char* kRecruitCreatures[kRecruitAnimations] = {"zizibon", "zizibon", "솔미루", "솔미루",
                                                               "nupo"};

}  // namespace

void UISeekPartyWnd::SetRecruitedJobs(std::span<const int16_t, kBookingJobSlots> jobs) {
    std::map<int16_t, uint8_t>& recruited = BookingData().m_recruitedJobs;
    // The old set is dropped first, so jobs missing from the new array disappear. The map sorts by
    // job id and merges duplicates, so {9, 4, 9, -1} becomes 4 and 9, in that order.
    recruited.clear();
    for (int16_t job : jobs) {
        if (job < 0) break;
        recruited[job] = 1;
    }
}

void UISeekPartyWnd::OnCreate(int w, int h) {
    const int level = BookingData().m_registeredLevel;
    // The upper level is 15 above the booked one but stops at 175: level 100 gives 100~115, level
    // 170 gives 170~175.
    m_titleText = FormatCheckedMsg("%s - %d~%d", {GetMsgStr(msg_texts::kRecruitingMsg), level,
                                                  std::min(level + kRecruitLevelSpan, kRecruitLevelCap)});
    MakeCloseButton(nullptr, w);
    MakeMiniButton(nullptr, w);
    m_cancelButton =
        AddBitmapButton(this, std::string(kBookingUi) + "btn_cancel", kIdCloseButton, w - 46, h - 24);
    m_rewriteButton =
        AddBitmapButton(this, std::string(kBookingUi) + "btn_rewrite", kRecruitRewriteId, w - 92, h - 24);
    m_animationType = std::rand() % kRecruitAnimations;
    m_frame = 1;
    m_lastStep = g_uiInput.Now();
    // Starts from the time of posting rather than from zero, so a window opened later still shows
    // how long the booking has run.
    m_elapsedMs = m_lastStep - g_clientContext.WindowStates().m_bookingPostTime;
}

void UISeekPartyWnd::OnProcess() {
    const uint32_t now = g_uiInput.Now();
    if (now - m_lastStep <= kFrameMs) return;
    m_lastStep = now;
    // Wraps to 0 after the last frame. Type 2 runs from 1 up to 17 and then from 0 again; frame 0
    // is first seen after one full pass.
    m_frame = m_frame < kRecruitLastFrames[m_animationType] ? m_frame + 1 : 0;
    m_elapsedMs += kFrameMs;
    Invalidate();
}

void UISeekPartyWnd::OnDraw() {
    DrawBookingTitle();
    FillRect(0, 17, m_w, m_h - 38, ColorChipArgb(2, 2));
    if (!m_minimised) {
        char name[160];
        std::snprintf(name, sizeof name, "%sbasic_interface\\seekparty\\type_0%d\\seekparty_%s_0%d_%d.bmp",
                      kBookingUi, m_animationType, kRecruitCreatures[m_animationType], m_animationType,
                      m_frame);
        DrawBitmap(1, 18, LoadUIBitmap(name), 1);
    }
    DrawButtonBar(0, 0, 1);
    // Whole seconds split into clock fields: 3725000 ms is 3725 seconds, drawn as 01:02:05.
    const uint32_t seconds = m_elapsedMs / 1000;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02u:%02u:%02u", seconds / 3600 % 60, seconds / 60 % 60,
                  seconds % 60);
    TextOut(10, m_h - 20, clock, 0, 0, 12, 0);
}

int UISeekPartyWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    if (msg == kMsgApplyLayout) {
        ApplyLayout(val1);
        return 0;
    }
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    switch (val1) {
        case kIdCloseButton: {
            // Only asks: the window goes when the server's answer comes.
            g_uiMode.SendModeMsg(mode_msgs::kBookingCancelRecruit, 0, 0, 0, 0);
            // The job list edits the booking being cancelled, so it closes at once, without
            // waiting for the answer.
            g_windowMgr.DeleteWindow(window_ids::kJobListWnd);
            return 0;
        }
        case kIdMinimiseButton:
            ToggleMinimise(kRecruitMinimisedHeight);
            // Both buttons are placed from the bottom right corner, and the toggle has just
            // changed m_h, so they must be moved after it.
            m_cancelButton->Move(m_w - 46, m_h - 24);
            m_rewriteButton->Move(m_w - 92, m_h - 24);
            return 0;
        case kRecruitRewriteId:
            // The cast gives null if no job list window came back. Rebuilding on top of OnCreate
            // is harmless, because the former boxes are removed first, and it resets the ticks to
            // the stored flags.
            if (auto* list = dynamic_cast<UIJobListWnd*>(g_windowMgr.MakeWindow(window_ids::kJobListWnd)))
                list->RebuildJobChecks();
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIJobListWnd::OnCreate(int w, int h) {
    m_titleText = "Job List";
    MakeCloseButton(nullptr, w);
    AddBitmapButton(this, std::string(kBookingUi) + "btn_ok", kIdOk, w - 92, h - 24);
    RebuildJobChecks();
}

void UIJobListWnd::RebuildJobChecks() {
    for (UICheckBox*& box : m_checks) {
        // Old boxes are detached and their pointers cleared before new ones are made; otherwise a
        // shorter job list would leave stale pointers in the tail, which Confirm reads.
        if (box) RemoveChild(box);
        box = nullptr;
    }
    size_t i = 0;
    for (const auto& [job, recruiting] : BookingData().m_recruitedJobs) {
        // Jobs beyond the fixed number of boxes get none; Confirm stops at the same limit.
        if (i == m_checks.size()) break;
        auto* box = new UICheckBox;
        box->Create(120, 15);
        box->SetBitmapsAndCaption(std::string(kBookingUi) + "basic_interface\\grp_online.bmp",
                                  std::string(kBookingUi) + "basic_interface\\grp_offline.bmp",
                                  GetMsgStr(BookingJobLabelMsg(job)));
        box->Move(10, 25 + 25 * int(i));
        box->m_state = recruiting ? 1 : 0;
        AddChild(box);
        m_checks[i++] = box;
    }
    Invalidate();
}

// The flags change only with the request, so a refused list leaves the booking's jobs as they were.
void UIJobListWnd::Confirm() {
    std::array<uint16_t, kBookingJobSlots> sought;
    // Starts with no job in each slot. An unticked job leaves its slot that way instead of closing
    // the gap: jobs 4, 9 and 12 with 9 unticked are sent as 4, none, 12, and none for the rest.
    sought.fill(uint16_t(kBookingNoJob));
    std::map<int16_t, uint8_t>& recruited = BookingData().m_recruitedJobs;
    std::array<uint8_t, kBookingJobSlots> flags{};
    bool anyTicked = false;
    size_t i = 0;
    // Walks the map in the same order as RebuildJobChecks, so the i-th entry belongs to the i-th
    // box.
    for (const auto& [job, recruiting] : recruited) {
        if (i == m_checks.size()) break;
        flags[i] = m_checks[i] && m_checks[i]->m_state ? 1 : 0;
        anyTicked = anyTicked || flags[i];
        if (flags[i]) sought[i] = uint16_t(job);
        ++i;
    }
    // Refusing happens before the map is touched, and the window stays open for another choice. An
    // empty job map ends here too.
    if (!anyTicked) {
        BookingBox(kJobListNoneLeftMsg);
        return;
    }
    i = 0;
    for (auto& [job, recruiting] : recruited)
        if (i < flags.size()) recruiting = flags[i++];
    // The receiver gets a pointer to a local array, valid only during this call, with the slot
    // count beside it.
    g_uiMode.SendModeMsg(mode_msgs::kBookingRecruitJobs, reinterpret_cast<intptr_t>(sought.data()),
                         intptr_t(sought.size()), 0, 0);
    g_windowMgr.DeleteWindow(window_ids::kJobListWnd);
}

void UIJobListWnd::OnDraw() {
    DrawBookingTitle();
    FillRect(0, 17, m_w, m_h - 38, ColorChipArgb(2, 2));
    DrawButtonBar(0, 0, 1);
}

int UIJobListWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    if (msg == kMsgApplyLayout) {
        ApplyLayout(val1);
        return 0;
    }
    if (msg == kMsgCommand && val1 == kIdOk) {
        Confirm();
        return 0;
    }
    if (msg == kMsgCommand && val1 == kIdCloseButton) {
        g_windowMgr.DeleteWindow(window_ids::kJobListWnd);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}
