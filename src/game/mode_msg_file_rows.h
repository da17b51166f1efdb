// The rows each request file exports, which only the mode message operation joins: a new request
// file adds its line here, and no header that the request files include changes.
#pragma once
#include "game/mode_msg_rows.h"

ModeMsgRows ModeStateMessagesModeMsgRows();
ModeMsgRows ChatRequestsModeMsgRows();
ModeMsgRows NpcRequestsModeMsgRows();
ModeMsgRows ItemRequestsModeMsgRows();
ModeMsgRows ActorContextMenuModeMsgRows();
ModeMsgRows ShopRequestsModeMsgRows();
ModeMsgRows TalkTypesModeMsgRows();
ModeMsgRows ChatRoomRequestsModeMsgRows();
ModeMsgRows TradeRequestsModeMsgRows();
ModeMsgRows ItemMoveRequestsModeMsgRows();
ModeMsgRows PartyRequestsModeMsgRows();
ModeMsgRows CommunityRequestsModeMsgRows();
ModeMsgRows SkillRequestsModeMsgRows();
ModeMsgRows VendingRequestsModeMsgRows();
ModeMsgRows ActionRequestsModeMsgRows();
ModeMsgRows GuildRequestsModeMsgRows();
ModeMsgRows MailRequestsModeMsgRows();
ModeMsgRows ReplayControlModeMsgRows();
ModeMsgRows WindowRequestsModeMsgRows();
ModeMsgRows StoreSearchRequestsModeMsgRows();
ModeMsgRows BookingRequestsModeMsgRows();
