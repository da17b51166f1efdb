// The windows the Lua data places ("GetWindowInfo" on a 1024 x 768 design) and their rectangles
// remembered for the process run.
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/options.h"
#include "context/state_resets.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/lua_host.h"
#include "core/window_scripts.h"
#include "ui/hot_key_wnd.h"
#include "ui/window.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/quick_slot_wnd.h"
#include "ui/windows/community/search_store_info_wnd.h"
#include "ui/windows/status/buttons_of_basic_wnd.h"

namespace {

// The window of a Lua-placed id, or null for the ids that have none.
UIWindow* NewLuaLayoutWindow(int id) {
    switch (id) {
        case window_ids::kHotKeyWnd: return new UIHotKeyWnd;
        case window_ids::kQuickSlotWnd: return new UIQuikSlotWnd;
        case window_ids::kSearchStoreInfoWnd: return new UISerachStoreInfoWnd;
        case window_ids::kButtonsOfBasicWnd: return new UIButtonsOfBasicWnd;
        default: return nullptr;
    }
}

}  // namespace

UIWindow* UIWindowMgr::MakeWindowByLuaInfo(int id) {
    int w = 0, h = 0, x = 0, y = 0;
    // The script fills size and place in design units. A failed call gives null even when the
    // window is already open, because the lookup by id comes later.
    if (!CallWindowScript(g_clientContext.LuaDataFiles().GetLuaHost(), &window_scripts::kGetWindowInfo, id,
                          &w, &h, &x, &y))
        return nullptr;
    const int sw = GetScreenWidth(), sh = GetScreenHeight();
    // A size the screen cannot hold is as good as a failed call.
    if (w <= 0 || h <= 0 || w > sw || h > sh) return nullptr;
    // Scales the 1024 x 768 design to the screen: on a 1280 x 960 screen, x 512 becomes 640 and y
    // 384 becomes 480. The 64-bit product keeps a large script value from overflowing before the
    // division.
    x = int(int64_t(sw) * x / 1024);
    y = int(int64_t(sh) * y / 768);
    if (UIWindow* existing = GetWindow(id)) return existing;
    UIWindow* window = NewLuaLayoutWindow(id);
    if (!window) return nullptr;
    // Set only when a new window was made; returning an existing one leaves the state alone.
    if (id == window_ids::kSearchStoreInfoWnd) g_clientContext.WindowStates().m_storeSearchOpen = 1;
    int placeX, placeY;
    // A rectangle remembered by SaveLuaWindowRect wins over the options. Only its position is
    // used, since the size comes from the script.
    if (auto it = m_savedRects.find(id); it != m_savedRects.end()) {
        placeX = it->second->x, placeY = it->second->y;
    } else {
        placeX = g_clientContext.Options().GetOptionInt("", x);
        placeY = g_clientContext.Options().GetOptionInt("", y);
    }
    window->m_id = id;
    window->Create(w, h);
    // A place that would push any edge off the screen drops both coordinates together. With a
    // screen 1024 wide and a window 200 wide, x 824 is still accepted and 825 is not.
    if (placeX < 0 || placeX > sw - w || placeY < 0 || placeY > sh - h) placeX = x, placeY = y;
    window->Move(placeX, placeY);
    AddWindow(window);
    // Filled along with the id map, so GetWindow finds the window whichever of the two it reads
    // for this id.
    m_windowMembers[id] = window;
    m_idMap[id] = window;
    if (id == window_ids::kQuickSlotWnd)
        window->SendMsg(nullptr, kMsgApplyLayout,
                        reinterpret_cast<intptr_t>(m_rectInfo.Find("QUICKSLOTWNDINFO")), 0, 0, 0);
    return window;
}

void UIWindowMgr::DeleteLuaInfoWindow(int id) {
    UIWindow* window = GetWindow(id);
    if (!window) return;
    // This only queues the window; DestroyQueuedWindows deletes it later.
    RemoveWindow(window);
    m_windowMembers[id] = nullptr;
    if (id == window_ids::kSearchStoreInfoWnd) g_clientContext.StateResets().ResetZoneState();
}

// Must run while the window can still be found by id. A later call overwrites the earlier
// rectangle.
void UIWindowMgr::SaveLuaWindowRect(int id) {
    const UIWindow* window = GetWindow(id);
    if (!window) return;
    std::unique_ptr<SavedRect>& rect = m_savedRects[id];
    if (!rect) rect = std::make_unique<SavedRect>();
    *rect = SavedRect{window->m_x, window->m_y, window->m_w, window->m_h};
}
