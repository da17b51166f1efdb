// The chat-command processor's steps beyond its tables: the switches (talk_type_switches.cpp) and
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

bool RunSwitchTalkType(CGameMode& game, int talkType);
bool RunOwnNoticeSwitch(CGameMode& game, int talkType);
bool RunLocalTalkType(CGameMode& game, int talkType, const TalkArgs& args);
