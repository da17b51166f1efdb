// Making and deleting the top-level windows by id: the id table's rows and the ids handled apart.
#include <cstdio>
#include <cstdlib>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/login_values.h"
#include "context/map_properties.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "ui/snap_mgr.h"
#include "ui/ui_map_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window.h"
#include "ui/window_factory_rows.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/memorial_dun_wnd.h"
#include "ui/windows/items/item_store_wnds.h"
#include "ui/windows/items/item_wnd.h"

namespace {

// Window 53 grows for the member list; window 127 widens past twelve characters.
constexpr int kFactoryPartyHeight = 245, kFactoryWideCharSelect = 783, kFactoryCharsInNarrowSelect = 12;
// The guild pages are a run of seven consecutive ids starting at kGuildInfoManageWnd.
// MakeSpecialWindow, MakeRowWindow and DeleteWindow all add a page number to that id, so the
// pages' rows must stay together and in page order.
constexpr int kFactoryFriendsTabCommand = 174, kFactoryGuildPages = 7;
constexpr int kFactoryChatLineColour = 255;
constexpr int kJapaneseLanguage = 2;
constexpr int kFactoryMsgNoVending = 2380, kFactoryMsgMailOpen = 1174, kFactoryMsgVendingOpen = 1173;

// MakeWindow and DeleteWindow ask this before they look at the id table and hand these ids to the
// Lua layout functions instead. None of the ids has a table row, and a row added for one of them
// would not be reached from either place.
bool FactoryHasLuaLayout(int id) {
    for (int lua : {156, 158, 159, 165, 166, 167, 181, 182, 183, 191})
        if (id == lua) return true;
    return false;
}

int PlaceX(const UIWindowRow& row, int width, int sw) {
    switch (row.placeX) {
        case UIPlaceX::kLeft: return row.x;
        // The row's x is an offset inside a 640 wide frame centred on the screen. On a 1024 wide
        // screen x 185 becomes 185 + 192 = 377.
        case UIPlaceX::kCx: return row.x + (sw - 640) / 2;
        // x is the distance of the left edge from the right border, so a window whose x equals its
        // width touches that border: 145 on a 1024 wide screen gives 879.
        case UIPlaceX::kRight: return sw - row.x;
        case UIPlaceX::kMidX: return sw / 2 + row.x;
        case UIPlaceX::kCentreX: return (sw - width) / 2;
    }
    return 0;
}

int PlaceY(const UIWindowRow& row, int height, int sh) {
    switch (row.placeY) {
        case UIPlaceY::kTop: return row.y + row.yOffset;
        case UIPlaceY::kCy: return row.y + (sh - 480) / 2 + row.yOffset;
        // y is scaled from a 480 high screen, then shifted by unscaled pixels. It multiplies
        // before the integer division so no precision is lost early: y 300 with offset -80 on a
        // 768 high screen gives 480 - 80 = 400.
        case UIPlaceY::kSy: return row.y * sh / 480 + row.yOffset;
        case UIPlaceY::kBottom: return sh - row.y + row.yOffset;
        case UIPlaceY::kMidY: return sh / 2 + row.y + row.yOffset;
        // A centred row uses neither its y nor its yOffset, just as kCentreX leaves out x.
        case UIPlaceY::kCentreY: return (sh - height) / 2;
    }
    return 0;
}

// Draws until the point lies in the lower right part of the free area, discarding two draws after
// each refused pair. Screens too small for that centre the window instead.
void SecondPasswordPlace(int sw, int sh, int* x, int* y) {
    // 540 by 365 is the size of rows 199 and 200, so these are the ranges the top left corner can
    // move in. Change the size there and here together.
    const int freeW = sw - 540, freeH = sh - 365;
    // Below 3 no whole number lies strictly between half the range and its end, so the loop would
    // not finish, and a range of 0 would divide by zero. With 3 exactly one value, 2, passes.
    if (freeW < 3 || freeH < 3) {
        *x = freeW / 2;
        *y = freeH / 2;
        return;
    }
    // On a 1024 by 768 screen the ranges are 484 and 403, so x must fall in 243 to 483 and y in
    // 202 to 402. About one pair in four passes. The draws advance the process-wide rand sequence,
    // so their number and order affect whatever is drawn afterwards.
    for (;;) {
        *x = std::rand() % freeW;
        *y = std::rand() % freeH;
        if (freeW / 2 < *x && *x < freeW && freeH / 2 < *y && *y < freeH) return;
        std::rand();
        std::rand();
    }
}

// Windows 0 and 182 show as the replay being played back had them; every other window shows.
int FactoryShownState(int id) {
    const bool fromReplay = (id == window_ids::kBasicInfoWnd || id == window_ids::kButtonsOfBasicWnd) &&
                            g_uiReplay.IsReplayPlayback();
    return fromReplay ? g_uiReplay.ReplayWindowShown(id) : 1;
}

void ShowFactoryChatLine(int msgNumber) {
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msgNumber), kFactoryChatLineColour, 0, 0);
}

}  // namespace

// A null record name, an unknown record and a record without a SHOW field all count as not shown.
bool UIWindowMgr::IsRowShown(const char* record) {
    WndInfo* info = record ? m_rectInfo.Find(record) : nullptr;
    int32_t* show = info ? info->Field("SHOW") : nullptr;
    return show && *show;
}

// Rows without kRowShowFlag are left alone even when they have a record. RowFollowUps writes 1 and
// DeleteWindow writes 0, which is what ReopenSavedWindows later reads to decide what to bring
// back.
void UIWindowMgr::SetRowShowFlag(const UIWindowRow& row, int value) {
    WndInfo* info = row.record && (row.flags & kRowShowFlag) ? m_rectInfo.Find(row.record) : nullptr;
    if (int32_t* show = info ? info->Field("SHOW") : nullptr) *show = value;
}

// A row's checks that give null before anything is made.
bool UIWindowMgr::RowRefused(int id) {
    // This is more than a test: the vending and mail cases print a chat line when they refuse, so
    // an extra call for those ids would show the message again.
    const CClientContext& context = g_clientContext;
    switch (id) {
        case window_ids::kMessengerGroupWnd: {
            // During playback only while the replay lets the party window take input.
            return g_uiReplay.IsReplayPlayback() && g_uiReplay.ReplayOptionByte(5) == 0;
        }
        case window_ids::kItemParamChangeDisplayWnd: return g_serviceSettings.serviceType == 15;
        case window_ids::kPetInfoWnd: return context.Companions().m_petJob == -1;
        case window_ids::kHomunInfoWnd: return context.Companions().m_homunKind == -1;
        case window_ids::kMerInfoWnd: return context.Companions().m_mercKind == -1;
        case window_ids::kMemorialDunWnd: return context.WindowStates().m_memorialDungeonName.empty();
        // The registration waits while the own booking's window is open.
        case window_ids::kSeekPartyMBWnd: return GetWindow(window_ids::kSeekPartyWnd) != nullptr;
        // Vending and the mail windows exclude each other, here and in the mail list case below.
        // The map property is tested first, so its message is the one shown when both reasons
        // apply.
        case window_ids::kMerchantItemWnd:
            if (context.MapProperties().GetCurrentMapProperty(40) == 0) {
                ShowFactoryChatLine(kFactoryMsgNoVending);
                return true;
            }
            if (GetWindow(window_ids::kMailListWnd) || GetWindow(window_ids::kMailViewWnd)) {
                ShowFactoryChatLine(kFactoryMsgMailOpen);
                return true;
            }
            return false;
        case window_ids::kMailListWnd:
            if (!GetWindow(window_ids::kMerchantItemWnd)) return false;
            ShowFactoryChatLine(kFactoryMsgVendingOpen);
            return true;
        default: return false;
    }
}

// The size and first place of a new window of the row.
void UIWindowMgr::RowGeometry(const UIWindowRow& row, int* w, int* h, int* x, int* y) {
    const int sw = GetScreenWidth(), sh = GetScreenHeight();
    *w = row.width == kScreenSize ? sw : row.width;
    *h = row.height == kScreenSize ? sh : row.height;
    // Sizes are settled before places, because centred and corner placement depend on the final
    // size. Window 127 widened to 783 on a 1024 wide screen starts at x 120; with its table width
    // of 540 it would start at 242.
    switch (row.id) {
        case window_ids::kChatWnd: *h = m_rectInfo.m_chatWndHeight; break;
        case window_ids::kCandidateWnd:
            // The row's right and bottom distances fit its table size of 292 by 34 only, so this
            // window's place is worked out from the size chosen here: 120 wide on a 1024 wide
            // screen gives x 904.
            if (g_serviceSettings.languageType == kJapaneseLanguage) *w = 120, *h = 212;
            break;
        case window_ids::kPartySettingWnd:
            if (g_clientContext.PartyFriends().GetPartyMemberCount() > 0) *h = kFactoryPartyHeight;
            break;
        case window_ids::kSelCharForUServerWnd:
            if (g_clientContext.LoginValues().m_unifiedCharCount > kFactoryCharsInNarrowSelect)
                *w = kFactoryWideCharSelect;
            break;
        default: break;
    }
    *x = row.id == window_ids::kCandidateWnd ? sw - *w : PlaceX(row, *w, sw);
    *y = row.id == window_ids::kCandidateWnd ? sh - *h : PlaceY(row, *h, sh);
    CClientContext& context = g_clientContext;
    // These windows replace the place the table gave them, so the cases must come after PlaceX and
    // PlaceY have run.
    switch (row.id) {
        case window_ids::kChatWnd: *x = m_rectInfo.m_chatWndX, *y = m_rectInfo.m_chatWndY; break;
        case window_ids::kMemorialDunWnd:
            // Both saved coordinates must be zero or more; if either is negative the row's own
            // place stands.
            if (m_rectInfo.m_memorialDunX >= 0 && m_rectInfo.m_memorialDunY >= 0)
                *x = m_rectInfo.m_memorialDunX, *y = m_rectInfo.m_memorialDunY;
            break;
        case window_ids::kNavigationWnd:
            // A pair of -1 means no place is stored yet. The default is written back to the window
            // states, so later openings start from the same values: 552 and 318 on a 1024 by 768
            // screen.
            if (context.WindowStates().m_navigationX == -1 && context.WindowStates().m_navigationY == -1)
                context.WindowStates().m_navigationX = 360 + (sw - 640) / 2,
                context.WindowStates().m_navigationY = 174 + (sh - 480) / 2;
            *x = context.WindowStates().m_navigationX, *y = context.WindowStates().m_navigationY;
            break;
        case window_ids::kSecondPasswordInputWnd:
        case window_ids::kSecondPasswordEditWnd: SecondPasswordPlace(sw, sh, x, y); break;
        default: break;
    }
}

// Builds the window in a fixed order: size and place, object, slot and id, Create, Move, manager
// list, saved layout, flags, extra steps. The slot and m_id are filled before Create, so anything
// it runs already sees them. row.make is called without a null test, which holds because
// FindWindowRow gives no row that lacks a maker.
UIWindow* UIWindowMgr::MakeRowWindow(const UIWindowRow& row) {
    int w, h, x, y;
    RowGeometry(row, &w, &h, &x, &y);
    UIWindow* window = row.make(row);
    m_windowMembers[row.id] = window;
    window->m_id = row.id;
    window->Create(w, h);
    window->Move(x, y);
    if (row.flags & kRowFront)
        AddWindowFront(window);
    else
        AddWindow(window);
    // The guild pages have no record in their rows and all share GUILDWNDINFO. This test comes
    // first so that they get that layout whatever their rows say.
    if (row.id >= window_ids::kGuildInfoManageWnd &&
        row.id < window_ids::kGuildInfoManageWnd + kFactoryGuildPages) {
        window->SendMsg(nullptr, kMsgApplyLayout, reinterpret_cast<intptr_t>(m_rectInfo.Find("GUILDWNDINFO")),
                        0, 0, 0);
    } else if (row.record) {
        // Here 53 is a message number, not window 53. The receiver is handed the pointer that Find
        // returned, not a copy of the record.
        const int msg = row.flags & kRowLayoutOwnMsg ? 53 : kMsgApplyLayout;
        window->SendMsg(nullptr, msg, reinterpret_cast<intptr_t>(m_rectInfo.Find(row.record)), 0, 0, 0);
    } else if (row.flags & kRowLayoutNoRecord) {
        // Rows with neither a record nor this flag get no layout message at all.
        window->SendMsg(nullptr, kMsgApplyLayout, 0, 0, 0, 0);
    }
    if (row.flags & kRowSnapped) g_snapMgr.AddWindow(window);
    if (row.flags & kRowSnapAnchor) g_snapMgr.SetBaseWindow(window);
    if (row.flags & kRowBringFront) BringToFront(window);
    // Hiding holds for the first making only: a second MakeWindow for the same id finds the window
    // and shows it, as with rows 130 and 131.
    if (row.flags & kRowHidden) window->SetShow(0);
    RowMade(row, window);
    // The placed step runs last, on a window that already has its size, place and layout. A window
    // that is merely shown again does not get it.
    if (row.placed) row.placed(window);
    return window;
}

// What a made row does beyond its table entry.
void UIWindowMgr::RowMade(const UIWindowRow& row, UIWindow* window) {
    CClientContext& context = g_clientContext;
    switch (row.id) {
        case window_ids::kSeekPartyWnd: context.WindowStates().m_bookingWndOpen = 1; break;
        case window_ids::kChatWnd: FlushPendingChatLines(); break;
        case window_ids::kItemStoreFindWnd:
            if (auto* find = dynamic_cast<UIItemStoreFindWnd*>(window))
                find->SetTitle(GetMsgStr(msg_texts::kSearchText));
            break;
        default:
            // The class decides here, not an id range. The title texts must be numbered in the
            // same order as the ids: row 149, the fourth of the sub windows 146 to 152, takes the
            // text three after kConsumablesText.
            if (auto* sub = dynamic_cast<UIItemStoreSubWnd*>(window))
                sub->SetTitle(
                    GetMsgStr(msg_texts::kConsumablesText + row.id - window_ids::kItemStoreSubFirstWnd));
            break;
    }
}

// The follow-ups that run whenever the row's window is made or shown again.
void UIWindowMgr::RowFollowUps(const UIWindowRow& row) {
    if (row.flags & kRowShowFlag) SetRowShowFlag(row, 1);
    // The dungeon window is wanted again however it comes back, even after its close button.
    if (row.id == window_ids::kMemorialDunWnd) g_clientContext.WindowStates().m_memorialDunOpen = 1;
    // The rival window goes before any companion is made. Rows 53 and 212 name each other here, so
    // opening one closes the other, unless a modal window is up, when DeleteWindow refuses.
    if (row.deletesOnMake) DeleteWindow(row.deletesOnMake);
    // A companion goes through the whole of MakeWindow, with its own refusals and follow-ups,
    // while the opener is not yet in m_idMap. Zero marks an empty place, so window 0 cannot be a
    // companion.
    for (int companion : row.makes)
        if (companion) MakeWindow(companion);
    if (row.id == window_ids::kBasicInfoWnd) ReopenSavedWindows();
    // Back at the characters: the last character's timed states and delays are over.
    if (row.id == window_ids::kSelectCharWnd) {
        g_clientContext.PlayerStatus().m_activeStatuses.clear();
        g_clientContext.ShortcutSlots().m_skillCoolDowns.clear();
    }
}

void UIWindowMgr::ReopenSavedWindows() {
    for (int id : {window_ids::kItemWnd, window_ids::kEquipWnd, window_ids::kOptionWnd,
                   window_ids::kSkillListWnd, window_ids::kNewQuestWnd}) {
        const UIWindowRow* row = FindWindowRow(id);
        if (IsRowShown(row->record)) MakeWindow(id);
    }
    if (g_uiMap.IsMinimapZoomOn()) MakeWindow(window_ids::kMinimapZoomWnd);
    if (m_rectInfo.m_chatWndShow) MakeWindow(window_ids::kChatWnd);
    if (IsRowShown("SHORTCUTWNDINFO")) MakeWindow(window_ids::kShortCutWnd);
    // The window is made ahead of use and hidden. Its row returns an open window as it is, so a
    // later MakeWindow does not show it by itself.
    if (UIWindow* dropCount = MakeWindow(window_ids::kItemDropCntWnd)) dropCount->SetShow(0);
    // The friends id is used rather than the messenger's own, so that the saved tab is selected as
    // well.
    if (IsRowShown("MESSENGERGROUPWNDINFO")) MakeWindow(window_ids::kFriendsWnd);
    const DisplayOptions& display = g_clientContext.m_display;
    if (display.deviceCnt && display.modeCnt && display.spriteMode == 2 && display.textureMode == 2)
        MakeWindow(window_ids::kDetailLevelWnd);
}

UIWindow* UIWindowMgr::MakeSpecialWindow(int id) {
    switch (id) {
        case window_ids::kGuildWnd: {
            // An invalid record is reset before its page number is read. The page is then made
            // under its own id, and kGuildWnd itself gets no entry in m_idMap.
            WndInfo* guild = m_rectInfo.Find("GUILDWNDINFO");
            if (!guild->IsValid()) guild->Reset();
            const int page = guild->extra[0];
            return page >= 0 && page < kFactoryGuildPages ? MakeWindow(window_ids::kGuildInfoManageWnd + page)
                                                          : nullptr;
        }
        // The saved RADIO value picks the tab: 0 sends 1, anything else sends 2. The result is
        // null even when the window was made, so callers cannot take null as a failure.
        case window_ids::kFriendsWnd: {
            UIWindow* messenger = MakeWindow(window_ids::kMessengerGroupWnd);
            const int32_t* radio = m_rectInfo.Find("MESSENGERGROUPWNDINFO")->Field("RADIO");
            if (messenger)
                messenger->SendMsg(nullptr, kMsgCommand, kFactoryFriendsTabCommand, *radio ? 2 : 1, 0, 0);
            return nullptr;
        }
        default: return nullptr;
    }
}

// Gets a window on screen by id: a Lua layout, an alias, an open window shown again, or a new one
// from its row. Null does not prove that nothing happened, since toggling rows, the friends alias
// and rows with kRowGivesNull return it after doing their work.
UIWindow* UIWindowMgr::MakeWindow(int id) {
    if (id < 0 || id > kMaxWindowId) return nullptr;
    // Removing the id before pushing it keeps the list free of duplicates, latest first: asking
    // for 8, 10, 8 leaves 8, 10. It happens before any refusal, so a refused id is listed too.
    if (!IsUntrackedId(id)) {
        m_recentIds.remove(id);
        m_recentIds.push_front(id);
    }
    if (FactoryHasLuaLayout(id)) {
        UIWindow* window = MakeWindowByLuaInfo(id);
        if (window) window->SetShow(FactoryShownState(id));
        return window;
    }
    if (id == window_ids::kGuildWnd || id == window_ids::kFriendsWnd) return MakeSpecialWindow(id);
    const UIWindowRow* row = FindWindowRow(id);
    if (!row) return nullptr;
    if (id == window_ids::kNavigationWnd) RecordUIValue(id);
    // The list window is always made anew: an open one is closed as its alias first.
    if (id == window_ids::kMessengerGroupWnd && GetWindow(id) && !RowRefused(id))
        DeleteWindow(window_ids::kFriendsWnd);
    UIWindow* window = nullptr;
    // For an open window the first matching flag wins, in the order written. With none of them the
    // window is just shown again, without a refusal test and without being placed or laid out
    // anew.
    if (UIWindow* existing = GetWindow(id); existing && !(row->flags & kRowAlwaysNew)) {
        if (row->flags & kRowNullIfOpen) return nullptr;
        if (row->flags & kRowToggle) {
            // A refused row stays open too: the refusal blocks the toggle in both directions.
            if (!RowRefused(id)) DeleteWindow(id);
            return nullptr;
        }
        if (row->flags & kRowReturnAsIs) return existing;
        if (row->flags & kRowReplace) {
            // Clearing the slot and leaving window null sends control on to the making step below.
            // This does not go through DeleteWindow, so no info is stored and no companions are
            // closed.
            RemoveWindow(existing);
            m_windowMembers[id] = nullptr;
            m_idMap.erase(id);
        } else {
            existing->SetShow(1);
            RowFollowUps(*row);
            window = existing;
        }
    }
    if (!window) {
        if (RowRefused(id)) return nullptr;
        window = MakeRowWindow(*row);
        RowFollowUps(*row);
    }
    // This comes after the SetShow(1) above, so the replay's state wins for a window that was
    // already open as well.
    if (id == window_ids::kBasicInfoWnd) window->SetShow(FactoryShownState(id));
    window->m_id = id;
    m_idMap[id] = window;
    return row->flags & kRowGivesNull ? nullptr : window;
}

bool UIWindowMgr::DeleteWindow(int id) {
    // The place is saved before the modal test, so it is kept even when the deletion is then
    // refused. A false result does not mean the window is still open: Lua windows and rows with
    // kRowRemovedFalse return it after being removed.
    SaveLuaWindowRect(id);
    if (m_modalWnd) return false;
    if (FactoryHasLuaLayout(id)) {
        DeleteLuaInfoWindow(id);
        m_idMap.erase(id);
        return false;
    }
    bool removed = false;
    const UIWindowRow* row = FindWindowRow(id);
    if (id == window_ids::kFriendsWnd) {
        UIWindow* messenger = GetWindow(window_ids::kMessengerGroupWnd);
        if (messenger) messenger->StoreInfo();
        removed = messenger && DeleteWindow(window_ids::kMessengerGroupWnd);
    } else if (id == window_ids::kGuildWnd) {
        // The call stands to the left of || so that it runs for every page; the other way round
        // the first success would skip the rest.
        for (int page = 0; page < kFactoryGuildPages; ++page)
            removed = DeleteWindow(window_ids::kGuildInfoManageWnd + page) || removed;
    } else if (UIWindow* window = row ? m_windowMembers[id] : nullptr) {
        // Storing and the closing steps need the window whole, so they come before RemoveWindow.
        if (row->flags & kRowStoreFirst) window->StoreInfo();
        if (row->flags & kRowCloseFirst) {
            if (auto* items = dynamic_cast<UIItemWnd*>(window))
                items->ClearNewMarks(false);
            else if (auto* memorial = dynamic_cast<UIMemorialDunWnd*>(window))
                memorial->OnCloseStep();
        }
        // The slot is emptied before the companions are deleted, so a chain that led back here
        // would find no window and stop. Such chains do occur: window 8 closes 12, whose row
        // closes 256.
        RemoveWindow(window);
        m_windowMembers[id] = nullptr;
        SetRowShowFlag(*row, 0);
        RowDeleted(*row);
        for (int companion : row->deletesOnDelete)
            if (companion) DeleteWindow(companion);
        removed = !(row->flags & kRowRemovedFalse);
    }
    // The map entry goes even when there was no window to remove, but the id is untracked only
    // after a removal that counts as one.
    m_idMap.erase(id);
    if (removed) UntrackWindowId(id);
    return removed;
}

// What a deleted row does beyond its table entry.
void UIWindowMgr::RowDeleted(const UIWindowRow& row) {
    CClientContext& context = g_clientContext;
    switch (row.id) {
        case window_ids::kChatWnd: m_rectInfo.m_chatWndShow = 0; break;
        case window_ids::kSkillDescribeWnd: m_skillDescribeWndShow = 0; break;
        case window_ids::kMemorialDunWnd: context.WindowStates().m_memorialDunOpen = 0; break;
        case window_ids::kSeekPartyWnd: context.WindowStates().m_bookingWndOpen = 0; break;
        default:
            // The storage window's box of a category whose window went by any path is cleared.
            if (row.id >= window_ids::kItemStoreSubFirstWnd && row.id <= window_ids::kItemStoreSubLastWnd)
                if (auto* store = dynamic_cast<UIItemStoreWnd*>(GetWindow(window_ids::kItemStoreWnd)))
                    store->SetCategoryCheck(row.id - window_ids::kItemStoreSubFirstWnd, 0);
            break;
    }
}
