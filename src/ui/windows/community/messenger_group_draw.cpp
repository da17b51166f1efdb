// The friend and party list window's mouse handling and drawing.
#include <string>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "ui/controls/button.h"
#include "ui/controls/gauge.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/messenger_group_wnd.h"

namespace {

constexpr int kMsgrDrawTitleStrip = 16, kMsgrDrawRowTop = 17, kMsgrDrawNameLeft = 20, kMsgrDrawNamePad = 26;
constexpr int kMsgrDrawFadeAlpha = 128, kMsgrDrawOpaque = 255, kMsgrDrawPartyButtonX = 161;
constexpr int kMsgrDrawWhisperCmd = 191, kMsgrDrawMenuOpen = 49;
constexpr uint32_t kMsgrDrawFrame = 0xFFC0C0C0, kMsgrDrawWhite = 0xFFFFFF;
constexpr char kMsgrDrawFolder[] = "유저인터페이스\\basic_interface\\";

CBitmapRes* MessengerBitmap(const char* name) {
    return LoadUIBitmap((std::string(kMsgrDrawFolder) + name).c_str());
}

// A colour of the lists (0xAARRGGBB) as the text's colour reference.
uint32_t MessengerTextColour(uint32_t argb) {
    // Swaps red and blue and drops the alpha: 0xFF4169E1 becomes 0xE16941.
    return ((argb & 0xFF) << 16) | (argb & 0xFF00) | ((argb >> 16) & 0xFF);
}

}  // namespace

// Selects the entry whose name is under the point and returns whether the selection changed, so
// callers repaint only then. Outside the row area, which leaves out the 20 pixels at the right,
// the selection stays as it was. Inside it, a point off the name or below the last entry clears
// it.
bool UIMessengerGroupWnd::HitTestRow(int x, int y) {
    if (!(x > 0 && x < m_w - 20 && y > kMsgrDrawTitleStrip &&
          y < kRowHeight * m_visibleRows + kMsgrDrawRowTop))
        return false;
    const int before = m_selected;
    // With m_firstRow 2 and one column, a point in the third visible row gives position 2 + 2 = 4.
    const int position = m_firstRow * m_columns + (y - kMsgrDrawRowTop) / kRowHeight;
    const FriendInfo* entry = EntryAt(position);
    const bool onName = entry && x > kMsgrDrawNameLeft &&
                        x < GetTextWidth(entry->name.c_str(), 0, 0, 12, 0) + kMsgrDrawNamePad;
    m_selected = onName ? position : -1;
    return m_selected != before;
}

void UIMessengerGroupWnd::OnLBtnDown(int x, int y) {
    if (y <= kMsgrDrawTitleStrip) {
        UIFrameWnd::OnLBtnDown(x, y);
        // A press on the title can start a drag, so the window placed beside this one fades to
        // half while the button is down; OnLBtnUp brings it back.
        if (UIWindow* companion = g_windowMgr.GetWindow(CompanionId())) {
            companion->m_alphaTarget = kMsgrDrawFadeAlpha;
            companion->m_fadeStartTime = g_uiInput.Now();
        }
        return;
    }
    if (HitTestRow(x, y)) Invalidate();
    const FriendInfo* entry = Selected();
    // A click on an online entry is reported through listClick, which may be unset.
    if (entry && !entry->offline && g_uiMode.listClick) g_uiMode.listClick(entry->accountId);
}

void UIMessengerGroupWnd::OnLBtnUp(int x, int y) {
    UIFrameWnd::OnLBtnUp(x, y);
    // Done on every release, wherever the press began, as nothing records whether the companion
    // was faded.
    if (UIWindow* companion = g_windowMgr.GetWindow(CompanionId())) {
        companion->m_alphaTarget = kMsgrDrawOpaque;
        companion->m_fadeStartTime = g_uiInput.Now();
    }
}

void UIMessengerGroupWnd::OnMouseMove(int x, int y) {
    UIFrameWnd::OnMouseMove(x, y);
    // Keeps the companion at this window's side while the title is being dragged.
    PlaceCompanion();
}

void UIMessengerGroupWnd::OnRBtnUp(int x, int y) {
    if (s_restricted) return;
    // The row under the mouse is selected first, so the menu that OpenMenu builds is about that
    // entry.
    if (HitTestRow(x, y)) Invalidate();
    if (Selected()) SendMsg(nullptr, kMsgrDrawMenuOpen, 0, 0, 0, 0);
}

void UIMessengerGroupWnd::OnLBtnDblClk(int, int) {
    // Whispers to the current selection; RunCommand does nothing when there is none.
    if (!s_restricted) RunCommand(kMsgrDrawWhisperCmd, this);
}

// Runs at each draw, so the buttons follow changes in page, membership and window height without a
// call of their own. With members on the party page, invite is at x 161 and leave at 187; without
// members, form takes 161. The rest are parked at -100.
void UIMessengerGroupWnd::PlacePartyButtons() {
    const bool party = m_page == kPartyPage;
    const bool members = g_clientContext.PartyFriends().GetPartyMemberCount() > 0;
    // 403 form, 404 leave, 405 invite: their x on this page, or off the window.
    const int xs[3] = {party && !members ? kMsgrDrawPartyButtonX : -100,
                       party && members ? kMsgrDrawPartyButtonX + 26 : -100,
                       party && members ? kMsgrDrawPartyButtonX : -100};
    for (int i = 0; i < 3; ++i) {
        UIBitmapButton* button = m_buttons[size_t(7 + i)];
        const int y = xs[i] < 0 ? -100 : m_h - 40;
        // Moving only on a real change keeps drawing from moving the buttons every time.
        if (button->m_x != xs[i] || button->m_y != y) button->Move(xs[i], y);
    }
}

void UIMessengerGroupWnd::OnDraw() {
    DrawTitleBar(1, nullptr, 0);
    FillRect(0, kMsgrDrawRowTop, m_w, m_h - 38, ColorChipArgb(2, 2));
    DrawRectFrame(0, kMsgrDrawRowTop, m_w, m_h - 38, kMsgrDrawFrame);
    DrawButtonBar(0, 0, 1);
    const int stripY = m_h - 40;
    if (CBitmapRes* left = MessengerBitmap("mesbtn_left.bmp")) DrawBitmap(0, stripY, left, 0);
    // The 7-pixel tiles are counted rounding up so no gap is left: at width 220, (220 - 14 + 6) /
    // 7 gives 30. The right end is drawn afterwards and covers any overlap.
    if (CBitmapRes* mid = MessengerBitmap("mesbtn_mid.bmp"))
        for (int i = 0; i < (m_w - 14 + 6) / 7; ++i) DrawBitmap(7 + 7 * i, stripY, mid, 0);
    if (CBitmapRes* right = MessengerBitmap("mesbtn_right.bmp"))
        DrawBitmap(m_w - BitmapWidth(right), stripY, right, 0);
    DrawRows();
    PlacePartyButtons();
}

void UIMessengerGroupWnd::DrawRows() {
    const CResourceNames& names = g_clientContext.ResourceNames();
    for (int r = 0; r < m_visibleRows; ++r) {
        const int position = m_firstRow * m_columns + r;
        const FriendInfo* entry = EntryAt(position);
        if (!entry) break;
        const int x0 = 3, y0 = r * kRowHeight + kMsgrDrawRowTop;
        const char* name = entry->name.c_str();
        if (position == m_selected)
            FillRect(x0 + 17, y0 + 3, GetTextWidth(name, 0, 0, 12, 0) + 3, 16, ColorChipArgb(6, 2));
        // Role 0 marks the leader, but only on the party page; friends with that value get the
        // ordinary icon.
        const bool leader = m_page == kPartyPage && entry->role == 0;
        if (!entry->offline)
            if (CBitmapRes* icon = MessengerBitmap(leader ? "grp_leader.bmp" : "grp_online.bmp"))
                DrawBitmap(x0 + 1, y0 + 4, icon, 1);
        // The map name is added for drawing alone. The highlight and HitTestRow measure the bare
        // name, so the map part is not clickable.
        std::string text = entry->name;
        if (!entry->offline && !entry->mapName.empty())
            text += "(" + std::string(names.GetMapDisplayName(entry->mapName.c_str())) + ")";
        const uint32_t colour = MessengerTextColour(entry->colour);
        if (leader)
            TextOutWithOutline(x0 + 19, y0 + 6, text.c_str(), 0, colour, kMsgrDrawWhite, 0, 12, 0);
        else
            TextOut(x0 + 19, y0 + 6, text.c_str(), 0, 0, 12, colour);
        if (m_page != kPartyPage || entry->offline || position >= kGauges) continue;
        const UIPcGage* gauge = m_gauges[size_t(position)];
        // LayoutGauges parks a gauge at a negative x when the entry's HP is not known, so no
        // numbers are drawn for it either.
        if (gauge->m_x < 0) continue;
        const std::string hp = std::to_string(gauge->m_cur1) + "/" + std::to_string(gauge->m_max1);
        TextOut(90, y0 + 18, hp.c_str(), 0, 0, 10, 0);
    }
}
