// The handlers' context made over the program-wide window manager and client context: the one place
// where the handlers' globals are named.
#include "context/client_context.h"
#include "game/handlers/handler_context.h"
#include "ui/window_mgr.h"

HandlerContext MakeHandlerContext(CGameMode& mode) {
    return HandlerContext{mode, g_windowMgr, g_clientContext};
}
