// The count window that asks for a chat ban's minutes.
#pragma once

// A count window for the mode message (mode_msgs::kShortenChatBan or kLengthenChatBan: shorten a
// ban, or give one, by that many minutes), captioned for it, starting at 1.
void OpenChatBanCount(int modeMsg);
