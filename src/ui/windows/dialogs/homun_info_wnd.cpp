// The homunculus window's controls, words, drawing and commands.
#include "ui/windows/dialogs/homun_info_wnd.h"

#include <cstdio>
#include <string>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bar_graph.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Builds and paints the homunculus window from the companions record, and turns its buttons into
// changes to that record or messages to the game mode. OnCreate hands the bars the addresses of
// the record's fields, and OnDraw reads the same record for the texts. The name-changed bit links
// the methods: OnCommand sets it after a rename, OnCreate then blocks the edit and moves the
// button away, and OnDraw paints the name itself. A kind of -1 makes the name read-only and leaves
// the values out of the picture.
constexpr int kHiEditX = 135, kHiEditY = 22, kHiNameY = 24, kHiAway = -100;
constexpr int kHiDeleteX = 187, kHiSkillX = 232, kHiButtonY = 44, kHiFeedX = 210, kHiFeedY = 155;
constexpr int kHiRenameX = 232, kHiRenameY = 21;
constexpr int kHiBarX = 101, kHiExpY = 119, kHiFullnessY = 145, kHiBarW = 102, kHiBarH = 6;
constexpr int kHiTooLongMsg = 938, kHiConfirmMsg = 939, kHiFeedAskMsg = 601;
constexpr int kHiDeleteAskMsg = 955, kHiUnknownMsg = 676;
constexpr int kHiFeedValue = 1, kHiNameChangedBit = 1;
constexpr uint32_t kHiNameGreen = 0x00FF00, kHiNameShade = 0x1E1E1E;

CCompanions& Homun() { return g_clientContext.Companions(); }

// The bar's flag has the opposite sense of lowColour: true stores 0 in m_noLowColor. Fullness asks
// for the low colour, experience does not.
void AddValueBar(UIWindow* parent, int y, const int32_t* cur, const int32_t* max, bool lowColour) {
    auto* bar = new UIBarGraph4;
    bar->Create(kHiBarW, kHiBarH);
    bar->m_noLowColor = lowColour ? 0 : 1;
    bar->SetValues(cur, max);
    bar->Move(kHiBarX, y);
    parent->AddChild(bar);
}

}  // namespace

// The upper bounds are inclusive and must stay in rising order, as the first match wins: 250 gives
// 673, 251 gives 669, 910 gives 674 and 911 gives 675. Values outside 0 to 1000 get the unknown
// text.
int UIHomunInfoWnd::IntimacyMsg(int intimacy) {
    if (intimacy < 0 || intimacy > 1000) return kHiUnknownMsg;
    if (intimacy <= 3) return 1022;
    if (intimacy <= 10) return 1021;
    if (intimacy <= 100) return 672;
    if (intimacy <= 250) return 673;
    if (intimacy <= 750) return 669;
    return intimacy <= 910 ? 674 : 675;
}

void UIHomunInfoWnd::OnCreate(int w, int) {
    MakeCloseButton(nullptr, w);
    CCompanions& homun = Homun();
    const bool editable = homun.m_homunKind != -1 && !(homun.m_homunNameChanged & kHiNameChangedBit);
    MakeNameEdit(homun.m_homunName, kHiEditX, kHiEditY, editable);
    const std::string folder = "유저인터페이스\\";
    AddBitmapButton(this, folder + "btn_del", kDeleteId, kHiDeleteX, kHiButtonY);
    AddBitmapButton(this, folder + "btn_skill", kSkillsId, kHiSkillX, kHiButtonY);
    AddBitmapButton(this, folder + "btn_feed", kFeedId, kHiFeedX, kHiFeedY);
    m_renameButton = AddBitmapButton(this, folder + "btn_rewrite", kIdOk, kHiRenameX, kHiRenameY);
    // The button is still created and only parked at (-100, -100), outside the window, so
    // m_renameButton is set in either case.
    if (homun.m_homunNameChanged & kHiNameChangedBit) m_renameButton->Move(kHiAway, kHiAway);
    AddHpSpBars(&homun.m_homunHp, &homun.m_homunMaxHp, &homun.m_homunSp, &homun.m_homunMaxSp);
    AddValueBar(this, kHiExpY, &homun.m_homunExp, &homun.m_homunMaxExp, false);
    AddValueBar(this, kHiFullnessY, &homun.m_homunHunger, &kFullnessMax, true);
}

void UIHomunInfoWnd::OnDraw() {
    const CCompanions& homun = Homun();
    DrawSheet(homun.m_homunCombat);
    Text(5, 2, GetMsgStr(msg_texts::kHiCaptionMsg));
    const int labels[][3] = {{407, 100, 24},  {408, 100, 47},  {1019, 100, 105},
                             {597, 216, 105}, {585, 100, 131}, {586, 100, 159}};
    for (const auto& [msg, x, y] : labels) Text(x, y, GetMsgStr(msg));
    Text(140, 159, ":");
    // Once the rename is used up the name is painted as plain text at the edit's place, green
    // first and the dark copy one pixel to the right over it.
    if (homun.m_homunNameChanged & kHiNameChangedBit) {
        Text(kHiEditX, kHiNameY, homun.m_homunName, kHiNameGreen);
        Text(kHiEditX + 1, kHiNameY, homun.m_homunName, kHiNameShade);
    }
    Text(135, 47, std::to_string(homun.m_homunLevel));
    // Labels and level are drawn even for kind -1; the values below, the food and the intimacy are
    // not.
    if (homun.m_homunKind == -1) return;
    DrawHpSpTexts(homun.m_homunHp, homun.m_homunMaxHp, homun.m_homunSp, homun.m_homunMaxSp);
    TextOutRight(200, 104, std::to_string(homun.m_homunMaxExp).c_str(), 0, 0, 12, 0);
    char fullness[48];
    std::snprintf(fullness, sizeof(fullness), "%d / %d", homun.m_homunHunger, kFullnessMax);
    TextOutRight(200, 130, fullness, 0, 0, 12, 0);
    // The food the homunculus eats, by its item id; without a picture for it the "not worn" word.
    const std::string food = std::to_string(homun.m_homunLook);
    // The icon is looked up only for a positive id. Zero, a negative id or a failed load all end
    // in the word drawn instead.
    CBitmapRes* icon =
        homun.m_homunLook > 0
            ? LoadUIBitmap(g_clientContext.ResourceNames().GetItemBmpPathById(food.c_str(), true).c_str())
            : nullptr;
    if (icon)
        DrawBitmap(235, 122, icon, 1);
    else
        Text(220, 130, GetMsgStr(msg_texts::kNotWornMsg));
    Text(150, 159, GetMsgStr(IntimacyMsg(homun.m_homunIntimacy)));
}

void UIHomunInfoWnd::OnCommand(intptr_t id) {
    // RenameFromEdit runs only for the OK id, and the bit is set only when it reports success, so
    // a refused rename can be tried again.
    if (id == kIdOk &&
        RenameFromEdit(Homun().m_homunName, {kHiTooLongMsg, kHiConfirmMsg, mode_msgs::kRenameHomunculus}))
        Homun().m_homunNameChanged |= kHiNameChangedBit;
    // The later tests compare only the id parameter and touch no member, so they hold even if this
    // call has removed the window.
    if (id == kIdCloseButton) g_windowMgr.DeleteWindow(window_ids::kHomunInfoWnd);
    if (id == kSkillsId) ToggleSkillList(window_ids::kHomunSkillListWnd);
    if (id == kFeedId && AskYes(kHiFeedAskMsg))
        g_uiMode.SendModeMsg(mode_msgs::kHomunculusCommand, kHiFeedValue, 0, 0, 0);
    if (id == kDeleteId) Delete();
}

// Nothing is cleared unless GiveUp succeeds. It is given this window's own id, and the lines after
// it work only on the global context; keep them free of this window's members.
void UIHomunInfoWnd::Delete() {
    if (!GiveUp(kHiDeleteAskMsg, mode_msgs::kHomunculusCommand, window_ids::kHomunInfoWnd,
                window_ids::kHomunSkillListWnd))
        return;
    g_clientContext.PlayerStatus().ClearHomunInfo();
    Homun().m_homunPresent = 0;
}
