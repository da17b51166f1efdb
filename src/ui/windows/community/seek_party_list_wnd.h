// The party-booking list window (window id 169).
#pragma once
#include "data/party_booking_data.h"
#include "ui/window.h"

// Least stand-in until the party-booking windows are built: no filter of its own (every booking
// passes) and its alarm box unchecked.
class UISeekPartyListWnd : public UIWindow {
public:
    bool AcceptsBooking(const PartyBookingRecord&) const { return true; }
    void PlayAlarmStep() {}
};
