// The party-booking search list's controls, combos and messages.
#include "ui/windows/community/seek_party_list_wnd.h"

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/text_button.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Builds the search list's controls, fills the combos and routes the window's messages. Picks are
// kept as indexes that Search reads later: region, map and group count from 0, with 0 meaning no
// limit for region and group, while the job pick counts from 1. OnCreate must make the combos and
// the scroll bar before it calls LoadMapLists, FillJobGroups and UpdateScroll, which write to
// them. Buttons, scrolling and combo picks all arrive in SendMsg, and messages it does not handle
// go to the base frame.
constexpr int kListHeaderMsgs[4][2] = {{1697, 33}, {407, 106}, {408, 220}, {1698, 365}};
// The ids 339 and 340 are also sent to this window by the search and drawing code under constants
// of their own, so the values must change together.
constexpr int kListFindId = 324, kListMoreId = 339, kListWhisperId = 340, kListRecruitId = 337,
              kListHelpId = 302, kListRedrawId = 243;
constexpr int kListMinimisedHeight = 17;
constexpr uint32_t kRecruitHover = 0xEFB700;

}  // namespace

void UISeekPartyListWnd::OnCreate(int w, int h) {
    m_titleText = GetMsgStr(msg_texts::kListTitleMsg);
    MakeCloseButton(nullptr, w);
    MakeMiniButton(nullptr, w);
    AddLabel("LEVEL", 10, 23);
    m_levelEdit = AddLevelEdit();
    AddLabel("MAP", 10, 45);
    AddLabel("JOB", 10, 70);
    // Each pair is a message id and the x position of its column header.
    for (const auto& [msg, x] : kListHeaderMsgs) AddLabel(GetMsgStr(msg), x, 104, 50, 20, 0);
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(515, 120, UIScrollBar::kVertical, 200);
    // The lower row first, so an opened region or map list draws over the group and job combos.
    m_groupCombo = AddCombo(50, 68, 150);
    m_jobCombo = AddCombo(220, 68, 200);
    m_regionCombo = AddCombo(50, 43, 150);
    m_mapCombo = AddCombo(220, 43, 200);
    m_alarmBox = new UICheckBox;
    m_alarmBox->Create(100, 12);
    m_alarmBox->SetBitmapsAndCaption(std::string(kBookingUi) + "checkbox_1.bmp",
                                     std::string(kBookingUi) + "checkbox_0.bmp",
                                     GetMsgStr(msg_texts::kListAlarmMsg));
    m_alarmBox->Move(430, 43);
    // The alarm setting lives in the booking data, so it outlasts the window; the close command
    // writes it back.
    m_alarmBox->m_state = BookingData().m_alarmOn ? 1 : 0;
    AddChild(m_alarmBox);
    AddBitmapButton(this, std::string(kBookingUi) + "btn_ok", kIdCloseButton, w - 45, h - 24);
    AddBitmapButton(this, std::string(kBookingUi) + "btn_find", kListFindId, 480, 37);
    AddOnePictureButton(this, std::string(kBookingUi) + "basic_interface\\direct_chat.bmp", kListWhisperId,
                        70, h - 24);
    auto* recruit = new UITextButton;
    recruit->SetTextAndStyle(GetMsgStr(msg_texts::kListRecruitMsg), 0, 0, 12, 0, 0);
    recruit->m_hoverColor = kRecruitHover;
    recruit->SetToolTip(GetMsgStr(msg_texts::kListRecruitTipMsg));
    recruit->m_id = kListRecruitId;
    recruit->Move(10, h - 22);
    AddChild(recruit);
    AddBitmapButton(this, std::string(kBookingUi) + "battle_field\\btn_help", kListHelpId, w - 110, h - 24);
    LoadMapLists();
    FillJobGroups();
    // Entries may already be in the booking data when the window opens, so the scroll bar is set
    // to them at once.
    UpdateScroll();
}

// Region number 1 is the any-region entry, so the search's list starts there.
void UISeekPartyListWnd::LoadMapLists() {
    m_maps = ReadPartyBookingMapList(g_clientContext.LuaDataFiles().GetLuaHost(), 1);
    for (const std::string& name : m_maps.m_regionNames) m_regionCombo->AddItem(name, 0);
    m_regionCombo->SelectItem(0);
    // Region number 1 is the combo's item 0, selected just above.
    FillMapCombo(1);
}

void UISeekPartyListWnd::FillMapCombo(int region) {
    // Clearing comes before the lookup, so a region without maps leaves an empty combo and not the
    // previous region's maps.
    m_mapCombo->ClearItems();
    const auto maps = m_maps.m_regionMaps.find(region);
    if (maps == m_maps.m_regionMaps.end()) return;
    for (const PartyBookingMapEntry& map : maps->second)
        m_mapCombo->AddItem(map.m_name, uint32_t(map.m_packedValue));
    m_mapCombo->SelectItem(0);
}

void UISeekPartyListWnd::FillJobGroups() {
    m_groupCombo->ClearItems();
    m_groupCombo->AddItem(GetMsgStr(msg_texts::kListAllMsg), 0);
    // The "all" item takes index 0, so table group g sits at combo index g + 1, the same index its
    // texts have in m_jobTexts.
    for (const BookingJobGroup& group : kBookingJobGroups)
        m_groupCombo->AddItem(GetMsgStr(group.labelMsg), 0);
    m_jobTexts[0] = {GetMsgStr(msg_texts::kListAllMsg)};
    for (int g = 0; g < kBookingJobGroupCount; ++g) {
        std::vector<std::string>& texts = m_jobTexts[size_t(g) + 1];
        texts.clear();
        const BookingJobGroup& group = kBookingJobGroups[g];
        // Ids in a group are consecutive and their texts are added in that order. Search relies on
        // this when it works out the job id from the pick alone.
        for (int id = group.firstId; id < group.firstId + group.count; ++id)
            texts.emplace_back(GetMsgStr(BookingJobLabelMsg(id)));
    }
    m_groupCombo->SelectItem(0);
    FillJobCombo(0);
}

void UISeekPartyListWnd::FillJobCombo(int group) {
    // Picking the same group again keeps the chosen job. Group 0 is let through because
    // m_groupIndex starts at 0 and the first fill would otherwise be skipped.
    if (group == m_groupIndex && group != 0) return;
    if (group < 0 || size_t(group) >= m_jobTexts.size()) return;
    m_jobCombo->ClearItems();
    for (const std::string& text : m_jobTexts[size_t(group)]) m_jobCombo->AddItem(text, 0);
    m_jobCombo->SelectItem(0);
    m_groupIndex = group;
    // Pick 1 matches the first item selected above; leaving the old pick could point past the new
    // group's jobs.
    m_jobPick = 1;
    Invalidate();
}

void UISeekPartyListWnd::OnComboPick(UIWindow* combo, int index) {
    if (index < 0) return;
    if (combo == m_regionCombo) {
        // Region numbers start at 1 here, so combo index 3 loads region 4.
        FillMapCombo(index + 1);
        m_regionIndex = index;
        // The map combo now holds another region's list with its first item selected, so the old
        // index no longer applies.
        m_mapIndex = 0;
    } else if (combo == m_mapCombo) {
        m_mapIndex = index;
    } else if (combo == m_groupCombo) {
        // FillJobCombo sets m_groupIndex itself. Setting it here first would make the call look
        // like a repeat and leave the old jobs in the combo.
        FillJobCombo(index);
    } else if (combo == m_jobCombo) {
        m_jobPick = index + 1;
    }
}

int UISeekPartyListWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            switch (val1) {
                case kIdCloseButton:
                    // This must come before the window is deleted, as it reads the check box.
                    BookingData().m_alarmOn = m_alarmBox->m_state ? 1 : 0;
                    g_windowMgr.DeleteWindow(window_ids::kSeekPartyListWnd);
                    return 0;
                case kIdMinimiseButton: ToggleMinimise(kListMinimisedHeight); return 0;
                case kListRedrawId: Invalidate(); return 0;
                case kListHelpId: g_windowMgr.MakeWindow(window_ids::kPartyBookingHelpWnd); return 0;
                case kListFindId: Search(false); return 0;
                case kListMoreId: Search(true); return 0;
                case kListWhisperId: ActOnEntry(); return 0;
                default: break;
            }
            break;
        case kCtlScrollV: return ScrollBy(int(val1));
        // A page moves one row less than is visible, so one row carries over: from positions 0 to
        // 4, page down shows 4 to 8.
        case kCtlPageUpV: return ScrollBy(-(kVisibleRows - 1));
        case kCtlPageDownV: return ScrollBy(kVisibleRows - 1);
        case kMsgApplyLayout: ApplyLayout(val1); return 0;
        case kCtlComboPick: OnComboPick(sender, int(val1)); return 0;
        case kCtlTreeClick:
            // Clicks on the recruit text arrive under this message; other senders' ids go on to
            // the base frame.
            if (val1 != kListRecruitId) break;
            // The recruit text works as a switch: it closes the registration window if that was
            // open and opens it otherwise.
            if (!g_windowMgr.DeleteWindow(window_ids::kSeekPartyMBWnd))
                g_windowMgr.MakeWindow(window_ids::kSeekPartyMBWnd);
            return 0;
        default: break;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}
