// The chat-room and shop titles: their texts, the box drawn from tiles or fills, and the requests
// a click sends.
#include "ui/controls/actor_titles.h"
#include "core/mode_msgs.h"

#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"

namespace {

// Shows titles over actors and turns clicks on them into mode messages. Both titles receive their
// text through kCtlSetup and hand it to ShowTitle, which fits it into the text child that OnCreate
// makes; before OnCreate only the style is kept. Each class draws its own box behind the text. The
// chat room's behaviour follows the kind in its record, the shop's the kind given to its
// constructor.
constexpr char kTitleFolder[] = "유저인터페이스\\";
constexpr int kTitleTile = 12, kTitleArrowGap = 6;

const CBitmapRes* TitleBitmap(const char* name) {
    return LoadUIBitmap((std::string(kTitleFolder) + name).c_str());
}

// A tile of the box repeated every 12 pixels from x = 12, enough times to reach the right corner.
void DrawTitleTiles(UIWindow& title, const char* name, int y) {
    const CBitmapRes* tile = TitleBitmap(name);
    for (int i = 0, count = TitleTileCount(title.m_w); i < count; ++i)
        title.DrawBitmap(kTitleTile + i * kTitleTile, y, tile, 1);
}

}  // namespace

// The span between the two 12-pixel ends, divided by the tile width and rounded up. Width 100
// gives (100 - 24 + 11) / 12 = 7 tiles, reaching x = 96 where the span ends at 88. The max keeps
// very narrow titles at 0 instead of a negative count.
int TitleTileCount(int width) { return std::max(0, (width - 2 * kTitleTile + kTitleTile - 1) / kTitleTile); }

void UIActorTitle::OnCreate(int w, int) {
    m_titleText = new UIStaticText;
    // At x = 31 this width ends 3 pixels short of the right edge; the left margin leaves room for
    // the picture that OnDraw puts at (3, 3).
    m_titleText->Create(w - 34, 15);
    m_titleText->Move(31, 8);
    m_titleText->SetFont(0, 12);
    m_titleText->SetText("", 0);
    AddChild(m_titleText);
}

void UIActorTitle::OnMouseShape(int x, int y) {
    g_uiInput.SetCursor(x >= 0 && x < m_w && y >= 0 && y <= m_h ? 2 : 0);
}

void UIActorTitle::ShowTitle(const std::string& text, int style) {
    m_style = int16_t(style);
    if (!m_titleText) return;
    m_titleText->SetFont(BalloonStyleFontType(style), 12);
    m_titleText->SetTextEllipsis(text);
    Invalidate();
}

int UIChatRoomTitle::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                             intptr_t val4) {
    // Swallowed here, so a command does not reach UIWindow's handler.
    if (msg == kMsgCommand) return 0;
    if (msg != kCtlSetup) return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    // A null record keeps the earlier room and only renews the text and style.
    if (val1) m_room = *reinterpret_cast<const ChatRoomRecord*>(val1);
    std::string text = m_room.title;
    // Kind 3 shows its bare title. Other kinds add the head count: "Trade" with 3 of 20 becomes
    // "Trade (3/20)".
    if (m_room.kind != 3)
        text += " (" + std::to_string(m_room.current) + "/" + std::to_string(m_room.maximum) + ")";
    ShowTitle(text, int(val2));
    return 0;
}

void UIChatRoomTitle::OnLBtnDblClk(int, int) {
    // Kind 3 cannot be joined by a click. Kind 0 goes through the password window, which is given
    // the room id; the remaining kinds send the join message at once.
    if (m_room.kind == 3) return;
    if (m_room.kind != 0) {
        g_uiMode.SendModeMsg(mode_msgs::kJoinChatRoom, m_room.roomId, 0, 0, 0);
        return;
    }
    if (UIWindow* password = g_windowMgr.MakeWindow(window_ids::kPasswordWnd))
        password->SendMsg(nullptr, kCtlJoinChatRoom, m_room.roomId, 0, 0, 0);
}

void UIChatRoomTitle::OnDraw() {
    // Parts that no bitmap covers, such as the strip beside the arrow, keep the key colour.
    ClearDC(kKeyColour);
    const CBitmapRes* rightUp = TitleBitmap("sysbox_ru.bmp");
    const CBitmapRes* leftDown = TitleBitmap("sysbox_ld.bmp");
    const CBitmapRes* rightDown = TitleBitmap("sysbox_rd.bmp");
    const CBitmapRes* arrow = TitleBitmap("sysbox_arr_l.bmp");
    DrawBitmap(0, 0, TitleBitmap("sysbox_lu.bmp"), 1);
    DrawBitmap(m_w - BitmapWidth(rightUp), 0, rightUp, 1);
    DrawTitleTiles(*this, "sysbox_mu.bmp", 0);
    // The box ends 6 pixels above the window's bottom, so the arrow, drawn flush with that bottom,
    // can hang below it. With m_h 36 and a 12-pixel corner, bottom is 36 - 12 - 6 = 18.
    const int bottom = m_h - BitmapHeight(leftDown) - kTitleArrowGap;
    DrawBitmap(0, bottom, leftDown, 1);
    DrawBitmap(m_w - BitmapWidth(rightDown), m_h - BitmapHeight(rightDown) - kTitleArrowGap, rightDown, 1);
    DrawTitleTiles(*this, "sysbox_md.bmp", m_h - BitmapHeight(TitleBitmap("sysbox_md.bmp")) - kTitleArrowGap);
    DrawBitmap(m_w / 2 - BitmapWidth(arrow) / 2, m_h - BitmapHeight(arrow), arrow, 1);
    DrawBitmap(3, 3, TitleBitmap(m_room.kind == 0 ? "chat_close.bmp" : "chat_open.bmp"), 1);
}

UIMerchantShopTitle::UIMerchantShopTitle(int kind) : m_kind(kind) { m_id = kIdMerchantShopTitle; }

int UIMerchantShopTitle::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                 intptr_t val4) {
    switch (msg) {
        case kMsgCommand: return 0;
        // Clicks send this id and OnDraw compares it for the highlight, so it has to be bound
        // before either means anything; until then it is 0.
        case kCtlBindTitle: m_ownerId = int32_t(val1); return 0;
        // A null text becomes an empty title, because a std::string must not be built from a null
        // pointer.
        case kCtlSetup: ShowTitle(val1 ? reinterpret_cast<const char*>(val1) : "", int(val2)); return 0;
        default: return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIMerchantShopTitle::OnLBtnDblClk(int, int) {
    const bool vending = m_kind == 0;
    // While the window for this kind of shop is open the request is dropped; the other kind's
    // window is not looked at.
    if (g_windowMgr.GetWindow(vending ? window_ids::kMerchantItemShopWnd
                                      : window_ids::kMerchantItemPurchaseWnd))
        return;
    g_uiMode.SendModeMsg(vending ? mode_msgs::kOpenVendorShop : mode_msgs::kOpenBuyingStore, m_ownerId, 0, 0,
                         0);
}

void UIMerchantShopTitle::OnLBtnDown(int x, int y) {
    // With the option on, a single press takes the double click's path, including its check for an
    // open window.
    if (g_clientContext.GameOptionFlags().m_isOneClickShop) OnLBtnDblClk(x, y);
}

void UIMerchantShopTitle::OnRBtnDown(int, int) {
    // Leaving by a right press belongs to the same one-click option; with it off the press does
    // nothing.
    if (!g_clientContext.GameOptionFlags().m_isOneClickShop) return;
    g_uiMode.SendModeMsg(mode_msgs::kLeaveVendingShops, 0, 0, 0, 0);
    g_clientContext.ItemLists().ClearMerchantPurchaseLists();
}

void UIMerchantShopTitle::OnDraw() {
    ClearDC(kKeyColour);
    // Compared at each draw, so a newly chosen owner's box turns yellow only when it is next
    // drawn.
    const bool chosen = m_ownerId == g_clientContext.WindowStates().m_storeSearchChosenOwner;
    FillRoundRect(0, 0, m_w, m_h - 6, chosen ? OpaqueArgb(255, 250, 125) : OpaqueArgb(255, 255, 255));
    // The frame lies 2 pixels inside the fill: the fill ends at m_h - 6, the frame at 2 + m_h - 10
    // = m_h - 8.
    DrawRoundFrame(2, 2, m_w - 4, m_h - 10, OpaqueArgb(195, 195, 195));
    DrawBitmap(3, 3, TitleBitmap(m_kind == 0 ? "shop.bmp" : "buyingshop.bmp"), 1);
}
