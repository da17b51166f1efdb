// The booking windows' script host and state reset.
#include "booking_fixture.h"

#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/window_states.h"
#include "core/lua_host.h"

// Replaces the client context's Lua host with a new one that has run the given script, for as long
// as the object lives. The destructor puts the earlier host back, and the booking state is emptied
// at both ends.
BookingScripts::BookingScripts(const std::string& script) {
    CLuaDataFiles& files = g_clientContext.LuaDataFiles();
    // Moved out first, because the next assignment would otherwise destroy it.
    m_previous = std::move(files.m_luaHost);
    files.m_luaHost = std::make_unique<CLuaHost>();
    files.m_luaHost->Open();
    // An ASSERT can't be used in a constructor, so a failing script is reported and the test goes
    // on.
    EXPECT_TRUE(
        files.m_luaHost->RunChunk("booking", reinterpret_cast<const uint8_t*>(script.data()), script.size()));
    ResetBookingState();
}

BookingScripts::~BookingScripts() {
    ResetBookingState();
    g_clientContext.LuaDataFiles().m_luaHost = std::move(m_previous);
}

void ResetBookingState() {
    CWindowStates& states = g_clientContext.WindowStates();
    states.m_partyBookingData = CPartyBookingData{};
    states.m_bookingPostTime = 0;
    states.m_memorialDungeonName.clear();
    states.m_memorialQueuePosition = states.m_memorialDestroyTime = 0;
    states.m_memorialEnterLimit = 0;
    states.m_memorialState = 0;
    states.m_memorialDunOpen = 0;
}
