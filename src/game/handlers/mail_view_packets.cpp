// An opened mail shown in the mail view window and marked read, and the result of deleting one.
#include <string>

#include "context/client_context.h"
#include "context/mail_auction_lists.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/mail_list_refresh.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

// Decodes an opened mail at fixed packet offsets into the shared mail state, shows it in the view
// window and reports how a deletion went. The refresh message carries only the body text, so the
// decoded record is stored before the window is told. Both handlers redraw the list window only
// when the mail was found in the stored list.
constexpr size_t kOpenMailTitleBytes = 40, kOpenMailSenderBytes = 24;
// Two-byte cards start at 91, so four of them end at 91 + 8 = 99, where the text begins.
constexpr size_t kOpenMailTextAt = 99;
// The view window's text buffer, its closing zero included.
constexpr size_t kOpenMailTextBuffer = 600;
constexpr uint32_t kMailDeletedColour = 0xFFFFFF, kMailKeptColour = 255;

MailAuctionLists& MailView(HandlerContext& ctx) { return ctx.client.WindowStates().m_mailAuction; }

// Offsets count from the packet's start, id included. The title's 40 bytes from 8 end at 48, where
// the sender starts, and its 24 bytes end at 72, the next field.
OpenMail ReadOpenMail(CGameMode::Packet p) {
    OpenMail mail;
    mail.mailId = S32At(p, 4);
    mail.title = TextAt(p, 8, kOpenMailTitleBytes);
    // Five spaces stand in for an empty title, so openMail.title is never empty after a read.
    if (mail.title.empty()) mail.title = "     ";
    mail.sender = TextAt(p, 48, kOpenMailSenderBytes);
    mail.kept = S32At(p, 72);
    mail.money = S32At(p, 76);
    mail.itemCount = S32At(p, 80);
    mail.itemId = U16At(p, 84);
    mail.itemType = U16At(p, 86);
    mail.identified = U8At(p, 88);
    mail.damaged = U8At(p, 89);
    mail.refine = U8At(p, 90);
    for (size_t i = 0; i < mail.cards.size(); ++i) mail.cards[i] = U16At(p, 91 + 2 * i);
    return mail;
}

}  // namespace

// The opened mail and a deletion's result (handlers/mail_view_packets.cpp).
void OnMailContent(HandlerContext& ctx, Packet p) {
    MailAuctionLists& mail = MailView(ctx);
    mail.openMail = ReadOpenMail(p);
    // A text that would not leave room for the buffer's zero is cut.
    const std::string text = TextAt(p, kOpenMailTextAt, kOpenMailTextBuffer - 1);
    // The pointer leads into the local string and dies with this handler, so the window must take
    // its own copy while it handles the message. The size passed leaves out the closing zero.
    if (UIWindow* view = ctx.windows.MakeWindow(window_ids::kMailViewWnd))
        view->SendMsg(nullptr, kMsgRefresh, static_cast<intptr_t>(text.size()),
                      reinterpret_cast<intptr_t>(text.c_str()), 0, 0);
    // The opened mail may be absent from the stored list; then there is no read flag to set and no
    // list row to redraw.
    MailEntry* listed = mail.FindMail(mail.openMail.mailId);
    if (!listed) return;
    listed->ReadFlag() = 1;
    handler_mail::RefreshMailList(ctx);
}

void OnMailDeleteResult(HandlerContext& ctx, Packet p) {
    // Any result but 0 means the mail was not deleted: the view window stays open and the list is
    // left alone.
    if (S16At(p, 6) != 0)
        return handler_chat::Line(ctx, GetMsgStr(msg_texts::kMailNotDeletedMsg), kMailKeptColour);
    handler_chat::Line(ctx, GetMsgStr(msg_texts::kMailDeletedMsg), kMailDeletedColour);
    ctx.windows.DeleteWindow(window_ids::kMailViewWnd);
    if (MailView(ctx).EraseMail(S32At(p, 2))) handler_mail::RefreshMailList(ctx);
}

PacketRows MailViewPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x242, OnMailContent},
        {0x257, OnMailDeleteResult},
    };
    return kRows;
}
