// The party-booking registration window: its controls, job boxes and the registration request.
#include "ui/windows/community/seek_party_mb_wnd.h"

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Builds the registration form and sends the player's booking with its level, map and ticked jobs.
// Check boxes for all job groups are created once and ShowJobGroup reveals one group at a time, so
// ticks made in one group are kept and still count after switching to another. Combo picks reach
// SendMsg, which updates the region and map indexes or the group on view. Register then reads the
// boxes and indexes, and stops with a message box when the job count or level is out of range.
constexpr int kFormNoJobMsg = 1768;
constexpr int kFormLowestLevel = 1, kFormMinimisedHeight = 17;

}  // namespace

void UISeekPartyMBWnd::OnCreate(int w, int h) {
    m_jobSlots.fill(kBookingNoJob);
    m_titleText = GetMsgStr(msg_texts::kFormTitleMsg);
    MakeCloseButton(nullptr, w);
    MakeMiniButton(nullptr, w);
    AddLabel("LEVEL", 10, 23);
    AddLabel("MAP", 10, 45);
    AddLabel("JOB", 10, 70);
    AddBitmapButton(this, std::string(kBookingUi) + "btn_ok", kIdOk, w - 93, h - 24);
    AddBitmapButton(this, std::string(kBookingUi) + "btn_cancel", kIdCancel, w - 46, h - 24);
    // This also shows the first group, matching the group combo's first item selected at the end.
    BuildJobChecks();
    m_levelEdit = AddLevelEdit();
    m_levelEdit->SetToolTip(GetMsgStr(msg_texts::kFormLevelTipMsg));
    m_groupCombo = AddCombo(50, 68, 150);
    m_regionCombo = AddCombo(50, 43, 100);
    m_mapCombo = AddCombo(155, 43, 190);
    // Region number 1 is the search's any-region entry, so a booking's regions start at 2.
    m_maps = ReadPartyBookingMapList(g_clientContext.LuaDataFiles().GetLuaHost(), 2);
    for (const std::string& name : m_maps.m_regionNames) m_regionCombo->AddItem(name, 0);
    m_regionCombo->SelectItem(0);
    // Called directly so that the map combo is filled and the indexes are set before any pick is
    // made.
    PickRegion(0);
    for (const BookingJobGroup& group : kBookingJobGroups)
        m_groupCombo->AddItem(GetMsgStr(group.labelMsg), 0);
    m_groupCombo->SelectItem(0);
}

void UISeekPartyMBWnd::BuildJobChecks() {
    for (int g = 0; g < kBookingJobGroupCount; ++g) {
        const BookingJobGroup& group = kBookingJobGroups[g];
        for (int j = 0; j < group.count; ++j) {
            const int id = group.firstId + j;
            auto* box = new UICheckBox;
            box->Create(110, 12);
            box->SetBitmapsAndCaption(std::string(kBookingUi) + "checkbox_1.bmp",
                                      std::string(kBookingUi) + "checkbox_0.bmp",
                                      GetMsgStr(BookingJobLabelMsg(id)));
            // Boxes stand in two columns of eight: job 7 is at (54, 274), job 8 at (180, 99) and
            // job 10 at (180, 149). Sixteen is the most a group can hold, as a seventeenth would
            // land on job 8's place.
            box->Move(j < 8 ? 54 : 180, 99 + 25 * (j % 8));
            // Every box starts hidden and disabled, because the groups share the same positions
            // and only one may take clicks.
            box->SetHide(1);
            box->m_isDisabled = 1;
            AddChild(box);
            // The job id is the key, so Register can read the ticked ids straight from this table.
            m_jobChecks[size_t(g)][id] = box;
        }
    }
    ShowJobGroup(0);
}

void UISeekPartyMBWnd::ShowJobGroup(int group) {
    // Showing the present group again or an index outside the table changes nothing.
    if (group == m_shownGroup || group < 0 || group >= kBookingJobGroupCount) return;
    // A negative m_shownGroup means no group is on view yet, and the boxes are still hidden from
    // their creation.
    if (m_shownGroup >= 0)
        for (auto& checks : m_jobChecks)
            for (auto& [id, box] : checks) {
                box->SetHide(1);
                box->m_isDisabled = 1;
            }
    for (auto& [id, box] : m_jobChecks[size_t(group)]) {
        box->SetHide(0);
        box->m_isDisabled = 0;
    }
    m_shownGroup = group;
    Invalidate();
}

void UISeekPartyMBWnd::PickRegion(int index) {
    m_mapCombo->ClearItems();
    // Regions start at number 2 here, so combo index 0 loads region 2. A region without maps
    // leaves the combo empty.
    const auto maps = m_maps.m_regionMaps.find(index + 2);
    if (maps != m_maps.m_regionMaps.end())
        for (const PartyBookingMapEntry& map : maps->second)
            m_mapCombo->AddItem(map.m_name, uint32_t(map.m_packedValue));
    m_mapCombo->SelectItem(0);
    m_regionIndex = int16_t(index);
    m_mapIndex = 0;
}

void UISeekPartyMBWnd::Register() {
    // The slots are refilled each time, so ids from an earlier attempt cannot remain behind a
    // shorter list of jobs.
    m_jobSlots.fill(kBookingNoJob);
    int ticked = 0;
    for (const auto& checks : m_jobChecks)
        for (const auto& [id, box] : checks) {
            // All groups are searched, including those not on view.
            if (!box->m_state) continue;
            // Ids past the last slot are not stored, but counting goes on so that the message
            // below can give the full number ticked.
            if (ticked < kBookingJobSlots) m_jobSlots[size_t(ticked)] = int16_t(id);
            ++ticked;
        }
    if (ticked == 0) {
        BookingBox(kFormNoJobMsg);
        return;
    }
    if (ticked > kBookingJobSlots) {
        BookingBox(FormatCheckedMsg(GetMsgStr(msg_texts::kFormTooManyJobsMsg), {ticked}));
        return;
    }
    int level = 0;
    if (!ReadBookingLevel(m_levelEdit->GetText(), &level)) return;
    BookingData().m_registeredLevel = level;
    // A booking needs a level of at least 1, whereas a search also takes 0 as no level limit.
    if (level < kFormLowestLevel || level > kBookingHighestLevel) {
        BookingBox(kBookingLevelRangeMsg);
        return;
    }
    // A registration while the own booking's window is open only closes that window.
    if (g_windowMgr.DeleteWindow(window_ids::kSeekPartyWnd)) return;
    // The region index is raised by one to agree with the search list, which has an extra
    // any-region item in front. Region number 2 is index 0 here and index 1 there, and both give
    // 256 for its first map. The slots go as a pointer and a count, with unused ones holding
    // kBookingNoJob.
    g_uiMode.SendModeMsg(mode_msgs::kBookingRegister, level, (m_regionIndex + 1) * 256 + m_mapIndex,
                         reinterpret_cast<intptr_t>(m_jobSlots.data()), intptr_t(m_jobSlots.size()));
}

void UISeekPartyMBWnd::OnDraw() {
    DrawBookingTitle();
    if (m_minimised) return;
    FillRect(0, 17, m_w, m_h - 38, ColorChipArgb(2, 2));
    // The black rectangle and the lighter one a pixel inside it form the framed panel behind the
    // job boxes.
    FillRect(50, 95, 260, 198, 0xFF000000);
    FillRect(51, 96, 258, 196, ColourRefToArgb(0xF0F0F0));
    DrawButtonBar(0, 0, 1);
}

int UISeekPartyMBWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            switch (val1) {
                case kIdOk: Register(); return 0;
                case kIdCancel:
                case kIdCloseButton:
                    g_windowMgr.DeleteWindow(window_ids::kSeekPartyMBWnd);
                    // Both cancel and close also take down the job list window.
                    g_windowMgr.DeleteWindow(window_ids::kJobListWnd);
                    return 0;
                case kIdMinimiseButton: ToggleMinimise(kFormMinimisedHeight); return 0;
                default: break;
            }
            break;
        case kMsgApplyLayout: ApplyLayout(val1); return 0;
        case kCtlComboPick:
            // A negative index is no pick; it ends here so that it cannot become a region or map
            // index.
            if (val1 < 0) return 0;
            if (sender == m_regionCombo)
                PickRegion(int(val1));
            else if (sender == m_mapCombo)
                m_mapIndex = int16_t(val1);
            else if (sender == m_groupCombo)
                ShowJobGroup(int(val1));
            return 0;
        default: break;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}
