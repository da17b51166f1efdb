// The count window that asks for a chat ban's minutes.
#pragma once

// The mode messages the count sends: shorten a ban, or give one, by that many minutes.
constexpr int kChatBanShorten = 151, kChatBanLengthen = 152;

// A count window for the mode message, captioned for it, starting at 1.
void OpenChatBanCount(int modeMsg);
