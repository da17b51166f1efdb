// The party-booking data: the map list and the booking entries the booking windows show.
#pragma once

// Least stand-in until the party-booking data is built: no maps.
class CPartyBookingData {
public:
    void LoadMapList() {}
    void Reset() {}
};
