// The party-booking search list (window id 169): the search criteria, the server's results, the
// alarm for new bookings and the way to the registration and help windows.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/party_booking_data.h"
#include "ui/windows/community/booking_frame_wnd.h"

class UICheckBox;
class UIScrollBar;

class UISeekPartyListWnd : public UIBookingFrameWnd {
public:
    static constexpr int kVisibleRows = 5;
    static constexpr int kUnsetCriterion = -5;  // matches everything

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Whether a new booking fits the last search.
    bool MatchesCriteria(const PartyBookingRecord& record) const;
    // The new-booking alarm, while the alarm box is ticked.
    void NotifyNewBooking();

    void FillJobGroups();
    void FillJobCombo(int group);
    void FillMapCombo(int region);
    // The shown entry's position under a point, -1 for none.
    int HitTestRow(int x, int y) const;
    void UpdateScroll();

    UIEditCtrl* m_levelEdit = nullptr;
    UIComboBoxDefWnd *m_groupCombo = nullptr, *m_jobCombo = nullptr, *m_regionCombo = nullptr,
                     *m_mapCombo = nullptr;
    UICheckBox* m_alarmBox = nullptr;
    UIScrollBar* m_scrollBar = nullptr;
    PartyBookingMapList m_maps;
    int32_t m_regionIndex = 0, m_mapIndex = 0, m_groupIndex = 0, m_jobPick = 1;
    int32_t m_firstRow = 0, m_selected = -1;
    int32_t m_lastLevel = kUnsetCriterion, m_lastMap = kUnsetCriterion, m_lastJob = kUnsetCriterion;
    // The job combo's texts by group index: "all" alone, then the roles, then each job group.
    std::array<std::vector<std::string>, kBookingJobGroupCount + 1> m_jobTexts;

private:
    void LoadMapLists();
    // Find (more false) or the next page (more true).
    void Search(bool more);
    void ShowSearchTitle(int level);
    // The selected entry: the more-results row asks for the next page, a booking opens a whisper.
    void ActOnEntry();
    int ScrollBy(int rows);
    void OnComboPick(UIWindow* combo, int index);
};
