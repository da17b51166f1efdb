// The companion windows' layout record, questions and rename.
#include "ui/windows/dialogs/companion_info_wnd.h"

#include <cstdio>

#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "ui/controls/bar_graph.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/rect_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Holds the common behaviour of the companion windows, which add their own part through OnCommand.
// A layout record arrives by message, places the window and is filled again by StoreInfo, so the
// window writes into a record it was handed. Questions run through modal-style boxes whose answer
// decides whether a request is sent, and after a request the window updates itself at once. The
// drawing helpers print plain numbers at fixed places.
constexpr int kCiEditW = 80, kCiEditH = 16, kCiEditGrey = 232, kCiAway = -100;
constexpr int kCiBoxW = 280, kCiBoxH = 120, kCiGiveUpValue = 2;
constexpr int kCiBarX = 117, kCiHpY = 73, kCiSpY = 88, kCiBarW = 85, kCiBarH = 9, kCiTextHeight = 12;
constexpr int kCiValueRight = 79, kCiValueTop = 24, kCiValueStep = 18, kCiSpeedY = 150, kCiValueHeight = 14;
constexpr int kCiPoolX = 218, kCiHpTextY = 70, kCiSpTextY = 85;

void AddBar(UIWindow* parent, UIBarGraphPlayerHp* bar, int y, const int32_t* cur, const int32_t* max) {
    bar->Create(kCiBarW, kCiBarH);
    bar->Move(kCiBarX, y);
    bar->SetValues(cur, max);
    parent->AddChild(bar);
}

}  // namespace

void UICompanionInfoWnd::StoreInfo() {
    // Without a record from KeepLayout there is nowhere to store the place and size, so nothing is
    // kept.
    if (m_layout) m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
}

int UICompanionInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                intptr_t val4) {
    switch (msg) {
        case kMsgEnter: return 0;
        case kMsgCommand:
            RecordUIEvent(int(val1), int(val2), int(val3), int(val4));
            OnCommand(val1);
            return 0;
        case kMsgApplyLayout: KeepLayout(val1); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UICompanionInfoWnd::KeepLayout(intptr_t record) {
    auto* layout = reinterpret_cast<WndInfo*>(record);
    // A null record leaves the earlier one in use.
    if (!layout) return;
    m_layout = layout;
    if (!layout->IsValid()) layout->Reset();
    // Applies the position alone; the record's size is not used here, though StoreInfo writes it.
    Move(layout->x, layout->y);
}

void UICompanionInfoWnd::MakeNameEdit(const std::string& name, int x, int y, bool editable) {
    m_nameEdit = new UIEditCtrl;
    m_nameEdit->Create(kCiEditW, kCiEditH);
    m_nameEdit->SetMaxLength(kEditMaxLength);
    m_nameEdit->SetBackColor(kCiEditGrey, kCiEditGrey, kCiEditGrey);
    AddChild(m_nameEdit);
    m_nameEdit->SetText(name.c_str());
    // The edit is made even for a fixed name and parked at -100. Being 80 wide and 16 high, it
    // then ends at -20 and -84, fully outside the window.
    m_nameEdit->Move(editable ? x : kCiAway, editable ? y : kCiAway);
}

void UICompanionInfoWnd::ToggleSkillList(int skillWnd) {
    // A false result from DeleteWindow is taken to mean that the list was not open, so it is
    // opened now.
    if (!g_windowMgr.DeleteWindow(skillWnd)) g_windowMgr.MakeWindow(skillWnd);
}

bool UICompanionInfoWnd::GiveUp(int askMsg, int modeMsg, int infoWnd, int skillWnd) {
    if (!AskYes(askMsg)) return false;
    g_uiMode.SendModeMsg(modeMsg, kCiGiveUpValue, 0, 0, 0);
    g_windowMgr.DeleteWindow(infoWnd);
    g_windowMgr.DeleteWindow(skillWnd);
    return true;
}

bool UICompanionInfoWnd::AskYes(int msg) {
    // Any answer other than kIdAnswerA counts as no.
    return g_windowMgr.ErrorMsg(GetMsgStr(msg), 2, 1, 0, 0, "메시지", kCiBoxW, kCiBoxH) == kIdAnswerA;
}

bool UICompanionInfoWnd::RenameFromEdit(std::string& name, const RenameTexts& texts) {
    const std::string wanted = m_nameEdit->GetText();
    // The edit accepts up to 50, more than a name may have, so the length has to be checked here.
    // It counts bytes, not characters. A name that is too long stays in the edit for the player to
    // shorten.
    if (wanted.size() > size_t(kNameMaxBytes)) {
        g_windowMgr.ErrorMsg(GetMsgStr(texts.tooLongMsg), 0, 1, 0, 0, "메시지", kCiBoxW, kCiBoxH);
        return false;
    }
    const std::string question = FormatCheckedMsg(GetMsgStr(texts.confirmMsg), {wanted});
    if (g_windowMgr.ErrorMsg(question.c_str(), 2, 1, 0, 0, "메시지", kCiBoxW, kCiBoxH) != kIdAnswerA) {
        // A refused question puts the old name back, unlike the length error above.
        m_nameEdit->SetText(name.c_str());
        return false;
    }
    g_uiMode.SendModeText(texts.modeMsg, wanted.c_str());
    // The caller's name changes right after the request, without waiting for an answer.
    name = wanted;
    if (m_renameButton) m_renameButton->Move(kCiAway, kCiAway);
    m_nameEdit->Move(kCiAway, kCiAway);
    Invalidate();
    return true;
}

void UICompanionInfoWnd::AddHpSpBars(const int32_t* hp, const int32_t* maxHp, const int32_t* sp,
                                     const int32_t* maxSp) {
    AddBar(this, new UIBarGraphPlayerHp, kCiHpY, hp, maxHp);
    AddBar(this, new UIBarGraphPlayerSp, kCiSpY, sp, maxSp);
}

void UICompanionInfoWnd::DrawSheet(const int (&combat)[8]) {
    if (CBitmapRes* back = LoadUIBitmap("유저인터페이스\\basic_interface\\homuninfo_bg.bmp"))
        DrawBitmap(0, 0, back, 0);
    const auto value = [this](int y, int number) {
        TextOutRight(kCiValueRight, y, std::to_string(number).c_str(), 0, 1, kCiValueHeight, 0);
    };
    for (int i = 0; i < 7; ++i) value(kCiValueTop + kCiValueStep * i, combat[i]);
    // The eighth value needs converting, so it stays out of the loop, whose rows end at 24 + 18 *
    // 6 = 132. A delay of 500 shows as (2000 - 500) / 10 = 150, and a shorter delay gives a higher
    // number.
    value(kCiSpeedY, (2000 - combat[7]) / 10);
}

void UICompanionInfoWnd::DrawHpSpTexts(int hp, int maxHp, int sp, int maxSp) {
    // Two 32-bit numbers take at most 11 characters each, so with the 3 between them and the end
    // mark 26 bytes suffice.
    char pair[48];
    std::snprintf(pair, sizeof(pair), "%d / %d", hp, maxHp);
    Text(kCiPoolX, kCiHpTextY, pair);
    std::snprintf(pair, sizeof(pair), "%d / %d", sp, maxSp);
    Text(kCiPoolX, kCiSpTextY, pair);
}

void UICompanionInfoWnd::Text(int x, int y, const std::string& text, uint32_t colour) {
    TextOut(x, y, text.c_str(), 0, 0, kCiTextHeight, colour);
}
