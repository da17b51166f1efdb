// The skill description window (46): the script's text for a skill, sized to its lines.
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/player_status.h"
#include "core/language_bridge.h"
#include "core/lua_host.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/describe_wnds.h"

namespace {

// Shows one skill's description, fetched from a Lua function, in a text viewer, and fits the
// window's height to the resulting rows. A request arrives in SendMsg and goes to ShowSkill, which
// remembers the skill's id so that asking for the same one again doesn't rebuild the text.
constexpr int kSkillLineHeight = 18, kUnknownLineBytes = 33;
constexpr uint32_t kSkillOuterFrame = 0xC3C3C3, kSkillInnerFrame = 0xFFFFFF;

}  // namespace

void UISkillDescribeWnd::OnCreate(int w, int h) {
    m_textViewer = new UITextViewer;
    m_textViewer->Create(3, 3, w - 6, h - 6, 0);
    GetColorChip(2, 2, &m_textViewer->m_bgRed, &m_textViewer->m_bgGreen, &m_textViewer->m_bgBlue);
    AddChild(m_textViewer);
    m_closeButton = MakeCloseButton("ESC", w);
}

void UISkillDescribeWnd::OnDraw() {
    ClearDC(0xFFFF00FF);
    DrawRoundFrame(0, 0, m_w, m_h, ColourRefToArgb(kSkillOuterFrame));
    DrawRoundFrame(2, 2, m_w - 4, m_h - 4, ColourRefToArgb(kSkillInnerFrame));
}

int UISkillDescribeWnd::ShowSkill(int skillId, int raise, int level, int hover) {
    // Out of sight while the skill list shows it under the pointer.
    if (hover)
        m_closeButton->Move(-100, -100);
    else
        m_closeButton->Move(m_w - 14, 3);
    // Tested after the button is placed, so the same skill can change between hovering and staying
    // open. The -1 tells the caller that the text was not rebuilt.
    if (skillId == m_skillId) return -1;
    m_skillId = skillId;
    m_textViewer->Clear();
    const char* text = nullptr;
    // Set only for a hover with both raise and level at zero.
    const int flag = raise == 0 && level == 0 && hover == 1 ? 1 : 0;
    // The format stands for three numbers in, the job, skill and flag, and one string out.
    if (CallLuaFunction(g_clientContext.LuaDataFiles().GetLuaHost(), "GetSkillDescript", "ddd>s",
                        g_clientContext.PlayerStatus().GetJob(), skillId, flag, &text)) {
        // A call that succeeds without text leaves the viewer empty; the fallback line is for a
        // failed call.
        if (text && *text) {
            const std::string tagged = UserCharsetTag() + text;
            m_textViewer->SendText(this, kCtlAppendText, tagged.c_str(), 0, 0, 1);
        }
    } else {
        m_textViewer->SendText(this, kCtlAppendText, "Unknown Skill", kUnknownLineBytes, 0, 0);
    }
    const int lines = m_textViewer->RowCount();
    // Five rows make the viewer 94 high and the window 100, which keeps a margin of 3 above and
    // below. The rows can be counted only once the text is in.
    m_textViewer->Resize(m_textViewer->m_w, kSkillLineHeight * lines + 4);
    Resize(280, kSkillLineHeight * lines + 10);
    Invalidate();
    g_windowMgr.BringToFront(this);
    return 0;
}

int UISkillDescribeWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                intptr_t val4) {
    if (msg == kCtlSkillRight) return ShowSkill(int(val1), int(val2), int(val3), int(val4));
    if (msg == kMsgCommand && val1 == kIdCloseButton) {
        g_windowMgr.DeleteWindow(kWndId);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}
