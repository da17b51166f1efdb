// What the party, guild and friend handlers share: the player's own ids and name, names that pass
// the word filter, messages to windows only while they are open, and the member mark of an actor.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct HandlerContext;
#include "core/message_format.h"

namespace handler_community {

bool IsPlayerAccount(HandlerContext& ctx, uint32_t accountId);
bool IsPlayerName(HandlerContext& ctx, const std::string& name);
// With every forbidden word masked.
std::string Masked(std::string text);
// The message text n with the values in place of its conversions.
std::string MsgText(int n, std::initializer_list<MsgArg> args = {});
// A map's name without its three-letter extension, so "x.gat" and "x.rsw" name one map.
std::string_view MapStem(std::string_view name);
// Window message msg to the window when it exists.
void MsgToOpenWindow(HandlerContext& ctx, int windowId, int msg);
// The party's new options to whichever form of the party setting window is open (53, or 212 to
// create a party).
void RedrawPartySettingWnd(HandlerContext& ctx);
// The member mark of the actor of the id, when in view.
void MarkActor(HandlerContext& ctx, uint32_t accountId, int32_t mark);

}  // namespace handler_community
