// The mail list window's redraw after its list changed.
#include "game/handlers/mail_list_refresh.h"

#include "context/client_context.h"
#include "context/mail_auction_lists.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "game/game_mode_ids.h"
#include "game/handlers/handler_context.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/mail_wnds.h"

namespace handler_mail {

// Redraws the mail list window after its mails changed. A closed window or a mail still being sent
// makes it return early with mailListRefreshWaiting untouched, so a refresh already marked as
// waiting stays marked.
void RefreshMailList(HandlerContext& ctx) {
    UIWindow* list = ctx.windows.GetWindow(window_ids::kMailListWnd);
    MailAuctionLists& mail = ctx.client.WindowStates().m_mailAuction;
    if (!list || mail.mailSendBusy) return;
    mail.mailListRefreshWaiting = 0;
    // A window of any other type under this id has no write view to leave and gets the plain
    // refresh message.
    if (auto* mailList = dynamic_cast<UIMailListWnd*>(list))
        mailList->LeaveWriteView();
    else
        list->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
}

}  // namespace handler_mail
