// The chat-command processor and its steps beyond its tables: the switches (talk_type_switches.cpp) and
// the local jobs (talk_type_jobs.cpp). Each answers whether the talk type was its own.
#pragma once
#include <cstdint>

class CGameMode;
struct TalkArgs;

// Chat-window notices and the option window's refresh.
inline constexpr uint32_t kNoticeColour = 0x64FFFF;
void ShowChatNotice(const char* text, uint32_t colour = kNoticeColour);
void ShowMsgNotice(int msgNumber, uint32_t colour = kNoticeColour);
void ClearChatLine();
void RefreshOptionWindow();

// The chat command of the talk type with its texts (none for null), by the tables, then the steps
// below, then the few of its own.
void ProcessTalkType(CGameMode& mode, int talkType, const TalkArgs* args);
bool RunSwitchTalkType(CGameMode& game, int talkType);
bool RunOwnNoticeSwitch(CGameMode& game, int talkType);
bool RunLocalTalkType(CGameMode& game, int talkType, const TalkArgs& args);
