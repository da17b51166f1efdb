// The chat windows the window manager talks to: the main chat window with its recent whisper
// names and input panel, the whisper windows, the numbered sub chat windows and the chat room.
#pragma once
#include "ui/windows/community/chat_room_wnd.h"
#include "ui/windows/community/new_chat_wnd.h"
#include "ui/windows/community/sub_chat_his_wnd.h"
#include "ui/windows/community/whisper_wnd.h"
