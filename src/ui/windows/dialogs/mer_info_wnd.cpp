// The mercenary window's controls, drawing and commands.
#include "ui/windows/dialogs/mer_info_wnd.h"

#include <cstdio>
#include <string>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "ui/controls/bar_graph.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/local_date_text.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_services.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kMerBarX = 117, kMerHpY = 73, kMerSpY = 88, kMerBarW = 85, kMerBarH = 9;
constexpr int kMerFireX = 187, kMerSkillX = 232, kMerButtonY = 44, kMerTextHeight = 12;
constexpr int kMerDismissMsg = 1370, kMerDismissValue = 2, kMerDateMsg = 1260;
constexpr uint32_t kMerBlack = 0, kMerGrey = 0x646464, kMerRed = 255;

CCompanions& Merc() { return g_clientContext.Companions(); }

void AddBar(UIWindow* parent, UIBarGraphPlayerHp* bar, int y, const int32_t* cur, const int32_t* max) {
    bar->Create(kMerBarW, kMerBarH);
    bar->Move(kMerBarX, y);
    bar->SetValues(cur, max);
    parent->AddChild(bar);
}

}  // namespace

int UIMerInfoWnd::CaptionMsg(int job) {
    if (job >= 6017 && job <= 6026) return 1181;
    if (job >= 6037 && job <= 6046) return 1182;
    if (job >= 6027 && job <= 6036) return 1183;
    return 1367;
}

void UIMerInfoWnd::OnCreate(int w, int) {
    MakeCloseButton(nullptr, w);
    AddBitmapButton(this, "유저인터페이스\\btn_fired", kFireId, kMerFireX, kMerButtonY);
    AddBitmapButton(this, "유저인터페이스\\btn_skill", kSkillsId, kMerSkillX, kMerButtonY);
    CCompanions& merc = Merc();
    AddBar(this, new UIBarGraphPlayerHp, kMerHpY, &merc.m_mercHp, &merc.m_mercMaxHp);
    AddBar(this, new UIBarGraphPlayerSp, kMerSpY, &merc.m_mercSp, &merc.m_mercMaxSp);
}

void UIMerInfoWnd::OnDraw() {
    const CCompanions& merc = Merc();
    if (CBitmapRes* back = LoadUIBitmap("유저인터페이스\\basic_interface\\homuninfo_bg.bmp"))
        DrawBitmap(0, 0, back, 0);
    const auto text = [this](int x, int y, const std::string& value, uint32_t colour = kMerBlack) {
        TextOut(x, y, value.c_str(), 0, 0, kMerTextHeight, colour);
    };
    text(5, 2, GetMsgStr(CaptionMsg(merc.m_mercKind)));
    const int labels[][3] = {{407, 100, 24},   {408, 100, 47},   {1184, 100, 111},
                             {1185, 100, 135}, {1186, 100, 159}, {1187, 230, 133}};
    for (const auto& [msg, x, y] : labels) text(x, y, GetMsgStr(msg));
    for (int i = 0; i < 7; ++i)
        TextOutRight(79, 24 + 18 * i, std::to_string(merc.m_mercCombat[i]).c_str(), 0, 1, 14, kMerBlack);
    TextOutRight(79, 150, std::to_string((2000 - merc.m_mercCombat[7]) / 10).c_str(), 0, 1, 14, kMerBlack);
    text(136, 24, merc.m_mercName, kMerGrey);
    text(135, 24, merc.m_mercName);
    text(135, 47, std::to_string(merc.m_mercLevel));
    if (merc.m_mercKind == -1) return;
    char pair[48];
    std::snprintf(pair, sizeof(pair), "%d / %d", merc.m_mercHp, merc.m_mercMaxHp);
    text(218, 70, pair);
    std::snprintf(pair, sizeof(pair), "%d / %d", merc.m_mercSp, merc.m_mercMaxSp);
    text(218, 85, pair);
    text(155, 111, LocalDateText(uint32_t(merc.m_mercDeletionTime), kMerDateMsg), kMerRed);
    text(170, 133, std::to_string(merc.m_mercFaith));
    text(170, 157, std::to_string(merc.m_mercSummons));
    text(245, 157, std::to_string(merc.m_mercKills));
}

int UIMerInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    switch (msg) {
        case kMsgEnter: return 0;
        case kMsgCommand:
            RecordUIEvent(int(val1), int(val2), int(val3), int(val4));
            if (val1 == kIdOk) Invalidate();
            if (val1 == kIdCloseButton) g_windowMgr.DeleteWindow(window_ids::kMerInfoWnd);
            if (val1 == kSkillsId && !g_windowMgr.DeleteWindow(window_ids::kMerSkillListWnd))
                g_windowMgr.MakeWindow(window_ids::kMerSkillListWnd);
            if (val1 == kFireId) Dismiss();
            return 0;
        case kMsgApplyLayout: KeepLayout(val1); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIMerInfoWnd::Dismiss() {
    if (g_windowMgr.ErrorMsg(GetMsgStr(kMerDismissMsg), 2, 1, 0, 0, "메시지", 280, 120) != kIdAnswerA) return;
    g_uiServices.SendModeMsg(mode_msgs::kMercenaryCommand, kMerDismissValue, 0, 0, 0);
    g_windowMgr.DeleteWindow(window_ids::kMerInfoWnd);
    g_windowMgr.DeleteWindow(window_ids::kMerSkillListWnd);
    g_clientContext.PlayerStatus().ClearMercenaryInfo();
    Merc().m_mercPresent = 0;
}
