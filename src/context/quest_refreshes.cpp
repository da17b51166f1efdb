// The quest windows told to reload after the server changes the quest list.
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/player_name.h"
#include "context/window_ids.h"

namespace {

constexpr int kQuestRefreshMessage = 23;

}  // namespace

// The new quest window passes the reload on to its list and inner window itself.
void CPlayerName::RefreshQuestWnds() {
    if (g_clientContext.Owners().sendWindowMsg) {
        g_clientContext.Owners().sendWindowMsg(window_ids::kQuestWnd, kQuestRefreshMessage);
        g_clientContext.Owners().sendWindowMsg(window_ids::kNewQuestWnd, kQuestRefreshMessage);
    }
    if (g_clientContext.Owners().invalidateWindow)
        g_clientContext.Owners().invalidateWindow(window_ids::kQuestDisplayWnd);
}

void CPlayerName::RefreshQuestDetailWnd() {
    if (g_clientContext.Owners().sendWindowMsg)
        g_clientContext.Owners().sendWindowMsg(window_ids::kQuestDetailWnd, kQuestRefreshMessage);
}
