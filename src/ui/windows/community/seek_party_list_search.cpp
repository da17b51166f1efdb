// The party-booking search list's searches, entry action and new-booking checks.
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/seek_party_list_wnd.h"

namespace {

// Turns the form's picks into a search request, remembers the criteria sent, and acts on the
// selected entry. Search either starts a new list or continues the present one, and the criteria
// it stores serve both to skip a repeated find and to test new bookings in MatchesCriteria.
// Activating the more row comes back to Search through this window's own SendMsg, while activating
// a booking goes to the window manager.
constexpr int kListMoreResultsId = 339;

// The shown entry at a position of the data object's list, or null.
const PartyBookingEntry* ListEntryAt(int position, int32_t* index) {
    if (position < 0) return nullptr;
    auto entry = BookingData().m_shownEntries.begin();
    // The map's keys are not positions, so the entry is reached by stepping from the start. A
    // position past the end gives null, as a stale selection may after the list shrinks.
    for (int i = 0; i < position && entry != BookingData().m_shownEntries.end(); ++i) ++entry;
    if (entry == BookingData().m_shownEntries.end()) return nullptr;
    *index = entry->first;
    return &entry->second;
}

}  // namespace

void UISeekPartyListWnd::Search(bool more) {
    int level = 0;
    if (!ReadBookingLevel(m_levelEdit->GetText(), &level)) return;
    if (level > kBookingHighestLevel) {
        BookingBox(kBookingLevelRangeMsg);
        return;
    }
    // The map value packs region and map: region index 2 with map index 3 gives 515. Region index
    // 0 means any region and drops the map pick.
    const int mapValue = m_regionIndex == 0 ? 0 : m_regionIndex * 256 + m_mapIndex;
    // Job picks count from 1, so pick 1 is the group's first id and pick 3 is firstId + 2.
    const int job =
        m_groupIndex == 0 ? kBookingNoJob : kBookingJobGroups[m_groupIndex - 1].firstId + m_jobPick - 1;
    CPartyBookingData& booking = BookingData();
    uint32_t after = 0;
    if (!more) {
        // Repeating a find with the same criteria keeps the present list and sends nothing. The
        // unset value of -5 never equals a map value, so the first find always goes out.
        if (level == m_lastLevel && mapValue == m_lastMap && job == m_lastJob) return;
        booking.ClearEntries();
    } else if (!booking.m_hasMore) {
        // With no further results to ask for, only the entries already held are shown and no
        // request is sent.
        booking.MovePendingToShown();
        return;
    } else {
        // The next page continues from the last id received; a new search starts from 0.
        after = uint32_t(booking.m_lastId);
    }
    g_uiMode.SendModeMsg(mode_msgs::kBookingSearch, level, mapValue, job, intptr_t(after));
    m_lastLevel = level;
    m_lastMap = mapValue;
    m_lastJob = job;
    booking.SetFilter(level, mapValue, job);
    ShowSearchTitle(level);
}

void UISeekPartyListWnd::ShowSearchTitle(int level) {
    std::string title = GetMsgStr(msg_texts::kListSearchingMsg);
    // Criteria that set no limit, namely level 0 and index 0 for region or group, are left out of
    // the title.
    if (level > 0) title += " Level: " + std::to_string(level);
    if (m_regionIndex != 0) title += " Map: " + m_regionCombo->GetText() + " " + m_mapCombo->GetText();
    if (m_groupIndex != 0) title += " Job: " + m_jobCombo->GetText();
    m_titleText = title;
    Invalidate();
}

void UISeekPartyListWnd::ActOnEntry() {
    int32_t index = 0;
    const PartyBookingEntry* entry = ListEntryAt(m_selected, &index);
    if (!entry) return;
    if (entry->m_more) {
        // The key was copied out by ListEntryAt, so the removal need not read entry again after
        // Search has worked on the booking data.
        SendMsg(this, kMsgCommand, kListMoreResultsId, 0, 0, 0);
        BookingData().RemoveShownEntry(index);
        return;
    }
    // The message carries a raw pointer to the name, so a local copy keeps it valid for the call
    // whatever happens to the entry. The player's own booking opens no whisper.
    const std::string leader = entry->m_nameAgain;
    if (leader != g_clientContext.PlayerName().GetPlayerName())
        g_windowMgr.SendMsg(window_mgr_msgs::kMgrOpenWhisper, reinterpret_cast<intptr_t>(leader.c_str()), 0,
                            0, 0);
}

bool UISeekPartyListWnd::MatchesCriteria(const PartyBookingRecord& record) const {
    return BookingMatches(record, m_lastLevel, m_lastMap, m_lastJob);
}

void UISeekPartyListWnd::NotifyNewBooking() {
    if (m_alarmBox && m_alarmBox->m_state) PlayPartyBookingAlarm();
}
