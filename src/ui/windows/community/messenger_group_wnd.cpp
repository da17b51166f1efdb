// The friend and party list window's controls, messages, list copy, scrolling and resizing.
#include "ui/windows/community/messenger_group_wnd.h"

#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/gauge.h"
#include "ui/controls/resizer.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_world_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/emotion_wnd.h"

namespace {

// Controls that are not wanted are parked at kMsgrOff, outside the window, rather than destroyed.
constexpr int kMsgrOff = -100, kMsgrGripEdge = 7, kMsgrGripSize = 16;
constexpr int kMsgrMinW = 220, kMsgrMinH = 180, kMsgrButtonStep = 26, kMsgrLockX = 135;
constexpr int kMsgrCmdHp = 34, kMsgrCmdPage = 174, kMsgrMenuPick = 48, kMsgrMenuOpen = 49;
constexpr uint32_t kMsgrKeyColour = 0xFFFF00FF;

// A button's command id with its tooltip message for each of the two pages.
struct MessengerButton {
    int id, friendTip, partyTip;
};
// The order fixes each button's place in m_buttons, its bitmap number and its first position.
// Moving a row means changing the index constants below, those in SwapLock's file and the 7 used
// in PlacePartyButtons.
constexpr MessengerButton kMsgrButtons[UIMessengerGroupWnd::kButtons] = {
    {190, 98, 98},     {191, 99, 99},     {192, 100, 100},   {193, 355, 101},   {194, 351, 97},
    {336, 1626, 1626}, {336, 1627, 1627}, {403, 2054, 2054}, {404, 2055, 2055}, {405, 2056, 2056}};
constexpr int kMsgrLockedButton = 5, kMsgrUnlockedButton = 6, kMsgrInfoButton = 2, kMsgrFirstPartyButton = 7;

// Gauges are shown for party entries in game mode only; the functions that handle HP all ask here.
bool MessengerPartyGauges(int page) {
    return page == UIMessengerGroupWnd::kPartyPage && g_uiMode.IsGameMode();
}

// Visible rows by the scroll bar's length for these services, else by the window's height.
bool VisibleRowsByBar() {
    const int service = g_serviceSettings.serviceType;
    return service == 10 || service == 12 || service == 15 || service == 18;
}

}  // namespace

// Creates the child controls once, then loads the list through kMsgReloadData. That message must
// stay last, because Refresh uses the gauges, the scroll bar and the title without checking for
// null.
void UIMessengerGroupWnd::OnCreate(int w, int h) {
    for (UIPcGage*& gauge : m_gauges) {
        gauge = new UIPcGage;
        gauge->Create(60, 5);
        gauge->Move(kMsgrOff, kMsgrOff);
        AddChild(gauge);
    }
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Setup(w - 15, 17, UIScrollBar::kVertical, h - 58);
    AddChild(m_scrollBar);
    m_page = kPartyPage;
    const int radioWidths[2] = {48, GetTextWidth(GetMsgStr(msg_texts::kMsgrPartyCaption), 0, 0, 12, 0) + 13};
    // A radio's index is also its page number, which SwitchPage relies on when it turns the sender
    // back into a page.
    for (int i = 0; i < 2; ++i) {
        auto* radio = new UIRadioBtn;
        radio->Create(radioWidths[i], 12);
        radio->Move(i == 0 ? 4 : 64, h - 16);
        radio->SetCaption(GetMsgStr(i == 0 ? msg_texts::kFriendText : msg_texts::kMsgrPartyCaption));
        radio->m_id = kMsgrCmdPage;
        radio->m_state = i == m_page;
        AddChild(radio);
        m_radios[size_t(i)] = radio;
    }
    m_title = new UIStaticText;
    m_title->Create(w - 32, 15);
    m_title->Move(16, 2);
    m_title->m_hasShadow = 1;
    AddChild(m_title);
    m_closeButton = MakeCloseButton("Alt+Z", w);
    for (int k = 0; k < kButtons; ++k) {
        // Bitmap numbers start at 1 behind a fixed zero, so the first name ends in 01 and the
        // tenth in 010.
        const std::string base = "유저인터페이스\\basic_interface\\mesbtn_0" + std::to_string(k + 1);
        // First places run in steps of 26: the locked button is at 5 + 26 * 5 = 135, which equals
        // kMsgrLockX. ResizeByGrip later closes the gap left by the second lock button.
        UIBitmapButton* button =
            AddBitmapButton(this, base, kMsgrButtons[k].id, 5 + kMsgrButtonStep * k, h - 40);
        button->SetDisabled(k == kMsgrInfoButton);
        m_buttons[size_t(k)] = button;
    }
    SetPageToolTips();
    m_grip = new UIResizer;
    m_grip->Create(kMsgrGripSize, kMsgrGripSize);
    m_grip->SetDirection(kMsgrGripEdge);
    m_grip->SetBitmap("유저인터페이스\\btn_resize.bmp");
    m_grip->SetColors(kMsgrKeyColour, kMsgrKeyColour);
    m_grip->Move(w - 15, h - 15);
    AddChild(m_grip);
    SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
}

void UIMessengerGroupWnd::SetPageToolTips() {
    for (int k = 0; k < kButtons; ++k)
        if (m_buttons[size_t(k)])
            m_buttons[size_t(k)]->SetToolTip(
                GetMsgStr(m_page == kFriendPage ? kMsgrButtons[k].friendTip : kMsgrButtons[k].partyTip));
}

// The pointer leads into m_list and is good only until the next Refresh. A position outside the
// list gives null, which callers use to find the end.
const FriendInfo* UIMessengerGroupWnd::EntryAt(int position) const {
    return position >= 0 && position < int(m_list.size()) ? &m_list[size_t(position)] : nullptr;
}

// The friend title shows the number of entries against kGauges; the party title adds the party's
// name in brackets when there is one.
std::string UIMessengerGroupWnd::TitleText() const {
    if (m_page == kFriendPage)
        return GetMsgStr(msg_texts::kFriendText) + std::string("(") + std::to_string(m_list.size()) + "/" +
               std::to_string(kGauges) + ")";
    const std::string& party = g_clientContext.PartyFriends().m_partyName;
    const std::string caption = GetMsgStr(msg_texts::kMsgrPartyCaption);
    return party.empty() ? caption : caption + "(" + party + ")";
}

// The player's own HP comes from the player status, anyone else's from the actorHp callback if it
// is set. False means unknown, and for an offline entry the outputs are left untouched, so callers
// start them at 0.
bool UIMessengerGroupWnd::EntryHp(const FriendInfo& entry, int* hp, int* maxHp) const {
    if (entry.offline) return false;
    const CPlayerStatus& player = g_clientContext.PlayerStatus();
    if (entry.accountId == player.m_accountId) {
        *hp = int(player.GetHp());
        *maxHp = int(player.GetMaxHp());
        return true;
    }
    return g_uiWorld.actorHp && g_uiWorld.actorHp(entry.accountId, hp, maxHp);
}

// Takes a fresh copy of the current page's list and brings everything that depends on it into
// line. Changes to the shared lists do not show here until this runs again.
void UIMessengerGroupWnd::Refresh() {
    m_list.clear();
    // All gauges are parked first, since LayoutGauges returns at once on the friend page and would
    // leave the party's gauges showing.
    for (UIPcGage* gauge : m_gauges) gauge->Move(kMsgrOff, kMsgrOff);
    const CPartyFriends& lists = g_clientContext.PartyFriends();
    m_list = m_page == kFriendPage ? lists.m_friendList : lists.m_partyList;
    if (MessengerPartyGauges(m_page)) {
        for (size_t i = 0; i < m_list.size() && i < m_gauges.size(); ++i) {
            int hp = 0, maxHp = 0;
            if (EntryHp(m_list[i], &hp, &maxHp)) m_gauges[i]->SetFirstPair(hp, maxHp);
        }
    }
    // Positions may mean other entries in the new list, so the old selection cannot be kept.
    m_selected = -1;
    UpdateScrollBar();
    Invalidate();
    m_title->SetTextEllipsis(TitleText());
    if (UIWindow* map = g_windowMgr.GetWindow(window_ids::kWorldMapWnd))
        map->SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

// Must run after any change to the list, m_visibleRows or m_firstRow: it brings the first row back
// into range, updates the bar and places the gauges again.
void UIMessengerGroupWnd::UpdateScrollBar() {
    const int count = int(m_list.size());
    // Rounds up to whole rows: 7 entries in 2 columns make 3 + 1 = 4 rows, and with 3 visible the
    // overflow is 1.
    const int rows = count / m_columns + (count % m_columns ? 1 : 0);
    const int overflow = rows - m_visibleRows;
    m_scrollable = overflow > 0;
    if (m_scrollable) {
        m_scrollBar->SetRange(overflow, m_visibleRows, rows);
        m_firstRow = std::clamp(m_firstRow, 0, overflow);
        m_scrollBar->SetPos(m_firstRow);
    } else {
        m_firstRow = 0;
        m_scrollBar->SetRange(0, m_visibleRows, rows);
    }
    m_scrollBar->Invalidate();
    LayoutGauges();
}

// Gauge j belongs to list entry j. With m_firstRow 2, gauge 3 falls in visible row 1 and goes to y
// kRowHeight + 37; a gauge scrolled out of view, or one with no entry or unknown HP, is parked.
void UIMessengerGroupWnd::LayoutGauges() {
    if (!MessengerPartyGauges(m_page)) return;
    for (int j = 0; j < kGauges; ++j) {
        UIPcGage* gauge = m_gauges[size_t(j)];
        const int v = j - m_firstRow;
        const FriendInfo* entry = EntryAt(j);
        int hp = 0, maxHp = 0;
        if (v >= 0 && v < m_visibleRows && entry && EntryHp(*entry, &hp, &maxHp)) {
            const int y = v * kRowHeight + 37;
            // A parked gauge has y -100, so it passes this test when it comes back into view.
            if (gauge->m_y != y) gauge->Move(25, y);
        } else {
            gauge->Move(kMsgrOff, kMsgrOff);
        }
    }
}

// Returns the number of rows really moved after UpdateScrollBar has limited the value: from row 3
// with an overflow of 4, asking for 6 ends at 4 and returns 1.
int UIMessengerGroupWnd::ScrollTo(int first) {
    const int before = m_firstRow;
    if (first == before) return 0;
    m_firstRow = first;
    UpdateScrollBar();
    Invalidate();
    return m_firstRow - before;
}

void UIMessengerGroupWnd::OnWheel(int delta) {
    if (!m_scrollable || delta == 0) return;
    // At most three rows a step, and always fewer than are visible, so a row stays in sight as a
    // reference. A positive delta moves towards the top.
    const int rows = std::min(m_visibleRows - 1, 3);
    SendMsg(nullptr, kCtlScrollV, delta > 0 ? -rows : rows, 0, 0, 0);
}

// Fits the size between its limits, snaps it down to whole kRowHeight steps above the minimum,
// then lays out the controls again. The grip and the stored layout both come through here.
void UIMessengerGroupWnd::ResizeByGrip(int w, int h) {
    w = std::max(std::min(w, kRowHeight * 5 + 140), kMsgrMinW);
    // The minimum is applied last and so wins: an empty list gives an upper limit of 65, yet the
    // height is still 180.
    h = std::max(std::min(h, kRowHeight * int(m_list.size()) + 65), kMsgrMinH);
    w = kMsgrMinW + (w - kMsgrMinW) / kRowHeight * kRowHeight;
    h = kMsgrMinH + (h - kMsgrMinH) / kRowHeight * kRowHeight;
    if (w != m_w || h != m_h) {
        m_firstRow = 0;
        Resize(w, h);
        m_grip->Move(w - 15, h - 15);
        // The bar gets its new length before m_visibleRows is worked out, because some services
        // derive the rows from m_scrollBar->m_h.
        m_scrollBar->Setup(w - 15, 17, UIScrollBar::kVertical, h - 58);
        m_radios[0]->Move(4, h - 16);
        m_radios[1]->Move(64, h - 16);
        m_closeButton->Move(w - 14, 3);
        for (int k = 0; k < kButtons; ++k) {
            if (k == kMsgrLockedButton || k == kMsgrUnlockedButton) continue;
            // Indices from 7 on move one place left, as the two lock buttons share one place:
            // button 7 goes to 5 + 26 * 6 = 161.
            m_buttons[size_t(k)]->Move(5 + kMsgrButtonStep * (k < kMsgrFirstPartyButton ? k : k - 1), h - 40);
        }
        const int shown = s_restricted ? kMsgrLockedButton : kMsgrUnlockedButton;
        m_buttons[size_t(shown)]->Move(kMsgrLockX, h - 40);
        // The sum of both indices minus the shown one is the other: 5 + 6 - 5 = 6.
        m_buttons[size_t(kMsgrLockedButton + kMsgrUnlockedButton - shown)]->Move(kMsgrOff, kMsgrOff);
        m_visibleRows = VisibleRowsByBar() ? m_scrollBar->m_h / kRowHeight : (h - kMsgrMinH) / kRowHeight + 5;
        m_title->Resize(w - 32, 12);
        m_title->Move(16, 3);
        m_title->SetTextEllipsis(TitleText());
        UpdateScrollBar();
        // The invitation window is left where it is during a resize; the settings windows follow
        // the new edge.
        if (CompanionId() != window_ids::kPartyInvitationToWnd) PlaceCompanion();
        Invalidate();
    }
    g_windowMgr.UpdateWindowRect(this);
}

// The id of the window that belongs beside this one on the current page. It need not be open, so
// callers look it up and check for null.
int UIMessengerGroupWnd::CompanionId() const {
    if (m_page == kFriendPage) return window_ids::kFriendOptionWnd;
    return g_windowMgr.GetWindow(window_ids::kPartySettingWnd) ? window_ids::kPartySettingWnd
                                                               : window_ids::kPartyInvitationToWnd;
}

void UIMessengerGroupWnd::PlaceCompanion() { PlaceBeside(CompanionId()); }

// Puts an open window two pixels to the right of this one with their tops level; does nothing when
// it is not open.
void UIMessengerGroupWnd::PlaceBeside(int id) {
    UIWindow* companion = g_windowMgr.GetWindow(id);
    if (!companion) return;
    int x = 0, y = 0;
    ClientToScreen(&x, &y);
    companion->Move(x + m_w + 2, y);
}

void UIMessengerGroupWnd::SwitchPage(UIWindow* sender, int radio) {
    // A value of 1 or 2 names the page directly, whoever sent it; with any other value the sender
    // must be one of the radios.
    if (radio == 1 || radio == 2) sender = m_radios[size_t(radio - 1)];
    const auto it = std::find(m_radios.begin(), m_radios.end(), sender);
    if (it == m_radios.end()) return;
    const int page = int(it - m_radios.begin());
    // Both radios are set even when the page stays the same, so clicking the active one again
    // cannot leave it switched off.
    for (int i = 0; i < 2; ++i) m_radios[size_t(i)]->SendMsg(this, kCtlSetState, i == page, 0, 0, 0);
    const bool changed = page != m_page;
    m_page = page;
    SetPageToolTips();
    if (changed) Refresh();
}

// Returns 1 when an online entry on the party page has this account, otherwise 0.
int UIMessengerGroupWnd::UpdateHp(uint32_t accountId, int hp, int maxHp) {
    if (!MessengerPartyGauges(m_page)) return 0;
    const auto it = std::find_if(m_list.begin(), m_list.end(), [accountId](const FriendInfo& entry) {
        return entry.offline == 0 && entry.accountId == accountId;
    });
    if (it == m_list.end()) return 0;
    const size_t position = size_t(it - m_list.begin());
    int ownHp = 0, ownMax = 0;
    if (EntryHp(*it, &ownHp, &ownMax) && position < m_gauges.size()) {
        // For the player's own row the values in the player status win over those passed in.
        if (accountId == g_clientContext.PlayerStatus().m_accountId) hp = ownHp, maxHp = ownMax;
        m_gauges[position]->SetFirstPair(hp, maxHp);
    }
    LayoutGauges();
    Invalidate();
    return 1;
}

void UIMessengerGroupWnd::StoreInfo() { StoreLayoutRecord(*this, m_info); }

int UIMessengerGroupWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                 intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kMsgrCmdHp) return UpdateHp(uint32_t(val2), int(val3), int(val4));
            if (val1 == kIdCloseButton) {
                g_windowMgr.DeleteWindow(window_ids::kFriendsWnd);
                return 0;
            }
            if (val1 == kMsgrCmdPage) {
                SwitchPage(sender, int(val2));
                return 0;
            }
            if (val1 == kDefaultWindowId) return 0;
            RunCommand(int(val1), sender);
            return 0;
        case kCtlScrollV: return ScrollTo(m_firstRow + int(val1));
        // A page is one row less than is visible, so the row at the edge stays on screen.
        case kCtlPageUpV: return ScrollTo(m_firstRow - (m_visibleRows - 1));
        case kCtlPageDownV: return ScrollTo(m_firstRow + (m_visibleRows - 1));
        case kCtlResizing:
            if (val1 == kMsgrGripEdge) ResizeByGrip(int(val2), int(val3));
            return 0;
        case kMsgReloadData: Refresh(); return 0;
        case kMsgApplyLayout:
            // The record is kept by pointer, not copied, so it has to stay alive while the window
            // uses it.
            m_info = reinterpret_cast<WndInfo*>(val1);
            if (!m_info) return 0;
            if (!m_info->IsValid()) m_info->Reset();
            // The stored size takes the same route as a drag of the grip, so it gets the same
            // limits and snapping before the window is moved into place.
            SendMsg(nullptr, kCtlResizing, kMsgrGripEdge, m_info->w, m_info->h, 0);
            Move(m_info->x, m_info->y);
            return 0;
        case kMsgrMenuPick: PickMenu(int(val1)); return 0;
        case kMsgrMenuOpen: OpenMenu(); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
