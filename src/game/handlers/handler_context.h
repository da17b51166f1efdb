// What a packet handler touches: the game mode's own state and lifecycle, its world with the actors,
// the window manager and the client context's groups.
#pragma once
#include <memory>

class CClientContext;
class CGameMode;
class CWorld;
class UIWindowMgr;

struct HandlerContext {
    CGameMode& mode;
    // The mode's world, which a map change replaces.
    std::unique_ptr<CWorld>& world;
    UIWindowMgr& windows;
    CClientContext& client;
};

// The context of the mode over the program-wide window manager and client context.
HandlerContext MakeHandlerContext(CGameMode& mode);
