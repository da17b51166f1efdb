// Whether a fresh leg still waits for the server's 4 bare greeting bytes before packets flow; the
// login and the game mode share it.
#pragma once

extern bool g_isAwaitingAccountId;
