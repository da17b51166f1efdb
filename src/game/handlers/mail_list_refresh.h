// The mail list window's redraw after its list changed, held back while the window sends mail.
#pragma once

struct HandlerContext;
namespace handler_mail {

// When the list window is open and not busy: its waiting refresh is cleared and it leaves its write
// view (unless opened to write only) and redraws.
void RefreshMailList(HandlerContext& ctx);

}  // namespace handler_mail
