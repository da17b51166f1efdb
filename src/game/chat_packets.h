// The chat requests' shared steps: the typed lines (chat_lines.cpp) and the packet that carries a
// chat text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CGameMode;

// A public line is cut to this many bytes; party and battle lines to what a 2048-byte packet holds.
inline constexpr size_t kMaxChatLine = 246, kMaxGroupChatLine = 2048 - 5;

// The chat packets by channel.
inline constexpr uint16_t kPublicChat = 0x00F3, kPartyChat = 0x0108, kGuildChat = 0x017E,
                          kBattleChat = 0x02DB;

// id, 16-bit length = text length + 5, the text and its zero at 4.
void SendChatTextPacket(uint16_t id, std::string_view text);
// "<player> : <charset tag><text>", cut to limit bytes.
std::string MakeChatLine(std::string_view text, size_t limit);
std::string CharsetTag();
void ClearChatInput();

// Mode messages 6, 66, 129, 255 and 11.
void SendPublicChat(CGameMode& game);
void SendGroupChat(CGameMode& game, uint16_t packetId);
void SendWhisper(CGameMode& game, const char* name);
