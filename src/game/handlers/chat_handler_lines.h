// What the chat handlers share: the chat lines through the window manager, the chat window brought
// up, the chat-hiding switches and the log under automatic saving.
#pragma once
#include <cstdint>
#include <span>
#include <string>

struct HandlerContext;

namespace handler_chat {

// A chat text runs from at to the packet's end; cut at its first zero, and ended by the packet's end
// where the sender left the zero out.
std::string TextToEnd(std::span<const uint8_t> p, size_t at);
bool LengthWithin(std::span<const uint8_t> p, size_t least, size_t most);

// Window-manager message 3.
void BringUp(HandlerContext& ctx);
// Window-manager message 1: the text with its colour, line kind and extra text (a whisper's name, a
// broadcast's font).
void Line(HandlerContext& ctx, const std::string& text, uint32_t colour, intptr_t kind = 0,
          const char* extra = nullptr);
// Window-manager message 19, the second copy of broadcasts and warnings.
void SecondLine(HandlerContext& ctx, const std::string& text, uint32_t colour, intptr_t kind = 0,
                const char* extra = nullptr);
// Window-manager message 5: a line of the open chat room window.
void RoomLine(HandlerContext& ctx, const std::string& text, uint32_t colour);
// The message text n as a line after message 3.
void MsgLine(HandlerContext& ctx, int n, uint32_t colour, intptr_t kind = 0);
// "/nm", or with guild talk counted "/nm2" alone.
bool IsChatHidden(const HandlerContext& ctx);
bool IsGuildChatHidden(const HandlerContext& ctx);
bool IsChatRoomOpen(const HandlerContext& ctx);
// Written to the chat log while automatic saving is on.
void Log(HandlerContext& ctx, const std::string& text);

}  // namespace handler_chat
