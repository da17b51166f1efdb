// Files the scripts write (key settings, window layouts) are the player's: a script's io.open for
// writing writes a temporary file beside the named one, and closing it puts it in place at once,
// so a kill or a full disk midway leaves the old file whole.
#pragma once

struct lua_State;

// Wraps io.open of the state; the io library must be open.
void ReplaceFilesOpenedForWriting(lua_State* L);
