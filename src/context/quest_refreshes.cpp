// The quest windows told to reload after the server changes the quest list.
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/player_name.h"

namespace {

constexpr int kQuestRefreshMessage = 23;
constexpr int kQuestListWnd = 134;
constexpr int kQuestDetailWnd = 135;
constexpr int kQuestDisplayWnd = 204;
constexpr int kNewQuestWnd = 205;

}  // namespace

// The new quest window passes the reload on to its list and inner window itself.
void CPlayerName::RefreshQuestWnds() {
    if (g_clientContext.Owners().sendWindowMsg) {
        g_clientContext.Owners().sendWindowMsg(kQuestListWnd, kQuestRefreshMessage);
        g_clientContext.Owners().sendWindowMsg(kNewQuestWnd, kQuestRefreshMessage);
    }
    if (g_clientContext.Owners().invalidateWindow)
        g_clientContext.Owners().invalidateWindow(kQuestDisplayWnd);
}

void CPlayerName::RefreshQuestDetailWnd() {
    if (g_clientContext.Owners().sendWindowMsg)
        g_clientContext.Owners().sendWindowMsg(kQuestDetailWnd, kQuestRefreshMessage);
}
