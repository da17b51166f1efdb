// The party-booking registration window (window id 168): minimum level, map and up to six jobs.
#pragma once
#include <array>
#include <cstdint>
#include <map>

#include "data/party_booking_data.h"
#include "ui/windows/community/booking_frame_wnd.h"

class UICheckBox;

class UISeekPartyMBWnd : public UIBookingFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    void BuildJobChecks();
    // Only the group's boxes show and take clicks; the ticks of the others stay.
    void ShowJobGroup(int group);

    UIEditCtrl* m_levelEdit = nullptr;
    UIComboBoxDefWnd *m_groupCombo = nullptr, *m_regionCombo = nullptr, *m_mapCombo = nullptr;
    std::array<std::map<int, UICheckBox*>, kBookingJobGroupCount> m_jobChecks;
    PartyBookingMapList m_maps;
    int32_t m_shownGroup = -1;
    int16_t m_regionIndex = 0, m_mapIndex = 0;
    // The registration's job slots, kept until the server answers.
    std::array<int16_t, kBookingJobSlots> m_jobSlots;

private:
    void Register();
    void PickRegion(int index);
};
