// The mercenary window's controls, drawing and commands.
#include "ui/windows/dialogs/mer_info_wnd.h"

#include <string>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/local_date_text.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kMerFireX = 187, kMerSkillX = 232, kMerButtonY = 44;
constexpr int kMerDismissMsg = 1370;
constexpr uint32_t kMerGrey = 0x646464, kMerRed = 255;

CCompanions& Merc() { return g_clientContext.Companions(); }

}  // namespace

// Each range covers ten job ids, so 6017 to 6026 give 1181 and 6027 gives 1183. Every other value
// falls through to 1367, the -1 that OnDraw tests for included.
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
    // The addresses of the shared companion fields are passed here, not their present values.
    AddHpSpBars(&merc.m_mercHp, &merc.m_mercMaxHp, &merc.m_mercSp, &merc.m_mercMaxSp);
}

void UIMerInfoWnd::OnDraw() {
    const CCompanions& merc = Merc();
    DrawSheet(merc.m_mercCombat);
    Text(5, 2, GetMsgStr(CaptionMsg(merc.m_mercKind)));
    const int labels[][3] = {{407, 100, 24},   {408, 100, 47},   {1184, 100, 111},
                             {1185, 100, 135}, {1186, 100, 159}, {1187, 230, 133}};
    for (const auto& [msg, x, y] : labels) Text(x, y, GetMsgStr(msg));
    // The grey copy sits one pixel to the right and must be drawn first; in the other order it
    // would cover the name instead of shading it.
    Text(136, 24, merc.m_mercName, kMerGrey);
    Text(135, 24, merc.m_mercName);
    Text(135, 47, std::to_string(merc.m_mercLevel));
    // With kind -1 the sheet, caption, labels, name and level are already drawn; only the HP and
    // SP texts, the contract end and the counters are left out.
    if (merc.m_mercKind == -1) return;
    DrawHpSpTexts(merc.m_mercHp, merc.m_mercMaxHp, merc.m_mercSp, merc.m_mercMaxSp);
    Text(155, 111, LocalDateText(uint32_t(merc.m_mercDeletionTime), msg_texts::kMonthDayTimeFormatText),
         kMerRed);
    Text(170, 133, std::to_string(merc.m_mercFaith));
    Text(170, 157, std::to_string(merc.m_mercSummons));
    Text(245, 157, std::to_string(merc.m_mercKills));
}

void UIMerInfoWnd::OnCommand(intptr_t id) {
    // OK only asks for a redraw; the window goes away through the close button.
    if (id == kIdOk) Invalidate();
    if (id == kIdCloseButton) g_windowMgr.DeleteWindow(window_ids::kMerInfoWnd);
    if (id == kSkillsId) ToggleSkillList(window_ids::kMerSkillListWnd);
    if (id == kFireId) Dismiss();
}

// When GiveUp returns false nothing changes. The local mercenary data is cleared only after it
// succeeds, so a refused dismissal keeps the window's values.
void UIMerInfoWnd::Dismiss() {
    if (!GiveUp(kMerDismissMsg, mode_msgs::kMercenaryCommand, window_ids::kMerInfoWnd,
                window_ids::kMerSkillListWnd))
        return;
    g_clientContext.PlayerStatus().ClearMercenaryInfo();
    Merc().m_mercPresent = 0;
}
