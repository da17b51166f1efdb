// The loading window: its bar and the choice of the picture shown in the middle of the screen.
#include "ui/windows/login/loading_wnd.h"

#include <cstdlib>
#include <vector>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "core/msg_string_table.h"
#include "res/resource_cache.h"
#include "ui/controls/bar_graph.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_shell_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/loading_msgs.h"

namespace {

constexpr char kLoadingFirstPicture[] = "유저인터페이스\\loading00.jpg";

}  // namespace

std::string PickLoadingPicture() {
    const std::vector<std::string>* pictures =
        g_uiShell.loadingPictures ? g_uiShell.loadingPictures() : nullptr;
    const size_t count = pictures ? pictures->size() : 0;
    // "/loading" sets the switch that keeps the pick in order; a load picks at random without it.
    if (g_clientContext.GameOptionFlags().m_switches.loading == 0)
        return count == 0 ? kLoadingFirstPicture : (*pictures)[size_t(std::rand()) % count];
    int32_t& next = g_windowMgr.m_nextLoadingPicture;
    if (next < 0 || size_t(next) >= count) {
        next = 0;
        return kLoadingFirstPicture;
    }
    return (*pictures)[size_t(next++)];
}

void UILoadingWnd::OnCreate(int, int) {
    m_bar = new UIBarGraph2;
    m_bar->Create(240, 15);
    m_bar->Move(0, 0);
    m_bar->SetRatio(0);
    GetColorChip(22, 2, &m_bar->m_barR, &m_bar->m_barG, &m_bar->m_barB);
    AddChild(m_bar);
    m_pictureName = PickLoadingPicture();
    g_windowMgr.SetCenterPicture(CResourceCache::GetInstance().Get(GetUIResPath(m_pictureName.c_str())));
}

int UILoadingWnd::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    if (msg == MsgNo(LoadingWndMsg::kPercent) && m_bar) m_bar->SetRatio(float(val1));
    return 0;
}
