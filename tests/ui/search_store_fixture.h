// What the store search tests share: the Lua layout that places window 181, and results as the
// result packets leave them in the client context.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/window_states.h"
#include "core/lua_host.h"

namespace search_store_fixture {

// A Lua host whose "GetWindowInfo" places window 181 at 440 x 380; the host it replaced comes back.
inline std::unique_ptr<CLuaHost> UseLayout() {
    static constexpr char kLayout[] =
        "function GetWindowInfo(id) if id == 181 then return 440, 380, 0, 0 end return 0, 0, 0, 0 end\n";
    std::unique_ptr<CLuaHost> old = std::move(g_clientContext.LuaDataFiles().m_luaHost);
    g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
    CLuaHost& lua = *g_clientContext.LuaDataFiles().m_luaHost;
    lua.Open();
    EXPECT_TRUE(lua.RunChunk("layout", reinterpret_cast<const uint8_t*>(kLayout), sizeof kLayout - 1));
    return old;
}

// Results for store ids 500 + first onwards, each offering item 6201.
inline void Arrive(int first, int count, bool more) {
    CWindowStates& states = g_clientContext.WindowStates();
    for (int i = first; i < first + count; ++i) {
        ShopSearchResult r;
        r.storeId = 500 + i;
        r.ownerId = 9000 + i;
        r.title = "Stall " + std::to_string(i);
        r.price = 1000 * i;
        r.count = uint16_t(i);
        r.item.SetItemId(6201);
        r.item.m_isIdentified = 1;
        states.m_shopSearchResults.push_back(r);
    }
    states.m_shopSearchMorePages = more ? 1 : 0;
}

}  // namespace search_store_fixture
