// What a packet handler touches: the game mode (its world and its groups of state), the window manager
// and the client context's groups. Handlers reach these only through the context, never the globals.
#pragma once

class CClientContext;
class CGameMode;
class UIWindowMgr;

struct HandlerContext {
    // The mode with its world, view and groups of state.
    CGameMode& mode;
    UIWindowMgr& windows;
    CClientContext& client;
};

// The context of the mode over the program-wide window manager and client context.
HandlerContext MakeHandlerContext(CGameMode& mode);
