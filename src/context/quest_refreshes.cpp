// The quest windows told to reload after the server changes the quest list.
#include "context/client_context.h"

namespace {

constexpr int kQuestRefreshMessage = 23;
constexpr int kQuestListWnd = 134;
constexpr int kQuestDetailWnd = 135;
constexpr int kQuestDisplayWnd = 204;
constexpr int kNewQuestWnd = 205;

}  // namespace

// The new quest window passes the reload on to its list and inner window itself.
void CClientContext::RefreshQuestWnds() {
    if (m_owners.sendWindowMsg) {
        m_owners.sendWindowMsg(kQuestListWnd, kQuestRefreshMessage);
        m_owners.sendWindowMsg(kNewQuestWnd, kQuestRefreshMessage);
    }
    if (m_owners.invalidateWindow) m_owners.invalidateWindow(kQuestDisplayWnd);
}

void CClientContext::RefreshQuestDetailWnd() {
    if (m_owners.sendWindowMsg) m_owners.sendWindowMsg(kQuestDetailWnd, kQuestRefreshMessage);
}
