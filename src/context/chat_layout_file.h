// The chat layout file "SaveData\ChatWndInfo_U.lua", which the layout scripts read back at start-up.
#pragma once
#include <string>

class CChatLayout;

// The file's text: CanDragWnd, then one table per tab ("On") and per sub-window ("Off").
std::string FormatChatWndInfo(const CChatLayout& layout, bool canDragWnd);
// Replaces the file with the client context's layout; the old file stays whole until the new one
// is complete. False, after the error box, when it could not be written.
bool SaveChatWndInfo();
