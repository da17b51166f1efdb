// The party, guild, friend, chat-room, mail, auction and companion requests of the mode message
// operation that only place their arguments, one row each; the disconnect asked (88) and the
// homunculus's note (190).
#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "game/companion_orders.h"
#include "game/game_mode.h"
#include "game/mode_msg_rows.h"
#include "game/plain_requests.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

constexpr size_t kHomunNameSize = 24;

// Goes back through the mode's own message operation, so the packet is the one
// kDisconnectRequestRow describes and its result is passed on. The arguments of the asking message
// are dropped.
intptr_t AskDisconnect(CGameMode& mode, const ModeMsg&) {
    return mode.SendMsg(mode_msgs::kDisconnectRequest, 0, 0, 0, 0);
}

// The player's homunculus hears an empty name while its window shows.
intptr_t TellShownHomun(CGameMode&, const ModeMsg&) {
    UIWindow* window = g_windowMgr.GetWindow(window_ids::kHomunInfoWnd);
    // HasCompanion goes first so that the ids meaning no companion are never looked up as actors.
    CGameActor* homun =
        HasCompanion(Companion::kHomun) ? FindActorOrPlayer(CompanionId(Companion::kHomun)) : nullptr;
    // A window that exists but is hidden counts as absent, and the homunculus may have an id
    // without an actor to be found; in both cases nothing is told.
    if (!window || !window->IsShow() || !homun) return 0;
    // The buffer lives on this stack frame, so its address holds only while SendMsg below runs.
    // All 24 bytes are zeroed, not just the first.
    char empty[kHomunNameSize] = {};
    homun->SendMsg(nullptr, actor_msgs::kCompanionName, reinterpret_cast<intptr_t>(empty), 0, 0, 0);
    return 0;
}

// A field is the argument's number, its byte offset in the packet and its size. Arguments count
// from 1, and offsets start at 2 because the packet number takes bytes 0 and 1. Arg32At(2, 6) thus
// puts the second argument in bytes 6 to 9.
constexpr PlainField Arg32At(uint8_t arg, uint8_t at) { return {arg, at, 4}; }
constexpr PlainField Arg16At(uint8_t arg, uint8_t at) { return {arg, at, 2}; }
constexpr PlainField Arg8At(uint8_t arg, uint8_t at) { return {arg, at, 1}; }

// A row holds the message, the packet number, the whole packet length and then the fields. Length
// 2 with no fields is the packet number alone.
constexpr PlainRequest kPartyLeaveRow{mode_msgs::kPartyLeave, 0x0100, 2};
// One 32-bit argument after the packet number: 2 + 4 = 6 bytes. The other rows of this length are
// laid out the same way.
constexpr PlainRequest kPartyExpOptionRow{mode_msgs::kPartyExpOption, 0x0102, 6, {Arg32At(1, 2)}};
constexpr PlainRequest kGuildRightsRequestRow{mode_msgs::kGuildRightsRequest, 0x014D, 2};
constexpr PlainRequest kGuildPageRequestRow{mode_msgs::kGuildPageRequest, 0x014F, 6, {Arg32At(1, 2)}};
constexpr PlainRequest kGuildMemberInfoRow{mode_msgs::kGuildMemberInfo, 0x0157, 6, {Arg32At(1, 2)}};
// Two 32-bit arguments back to back, at 2 and 6, make 2 + 4 + 4 = 10 bytes. Swapping the offsets
// would swap the values on the wire without changing the length.
constexpr PlainRequest kAnswerGuildInviteRow{
    mode_msgs::kAnswerGuildInvite, 0x016B, 10, {Arg32At(1, 2), Arg32At(2, 6)}};
constexpr PlainRequest kAllianceAnswerRow{
    mode_msgs::kAllianceAnswer, 0x0172, 10, {Arg32At(1, 2), Arg32At(2, 6)}};
constexpr PlainRequest kGuildJoinRequestRow{mode_msgs::kGuildJoinRequest, 0x0180, 6, {Arg32At(1, 2)}};
constexpr PlainRequest kDropGuildRelationRow{
    mode_msgs::kDropGuildRelation, 0x0183, 10, {Arg32At(1, 2), Arg32At(2, 6)}};
// Four bytes long but without fields, so no argument reaches bytes 2 and 3.
constexpr PlainRequest kDisconnectRequestRow{mode_msgs::kDisconnectRequest, 0x018A, 4};
// The argument takes only two bytes here, so the length is 2 + 2 = 4.
constexpr PlainRequest kHatchEggRow{mode_msgs::kHatchEgg, 0x01A7, 4, {Arg16At(1, 2)}};
constexpr PlainRequest kPetEggInfoRow{mode_msgs::kPetEggInfo, 0x01A8, 4, {Arg16At(1, 2)}};
constexpr PlainRequest kPetTamingStartRow{mode_msgs::kPetTamingStart, 0x019F, 6, {Arg32At(1, 2)}};
// A single byte follows the packet number, 2 + 1 = 3, so the command has to fit in 0 to 255.
constexpr PlainRequest kPetCommandRow{mode_msgs::kPetCommand, 0x01A1, 3, {Arg8At(1, 2)}};
constexpr PlainRequest kDeleteFriendRow{mode_msgs::kDeleteFriend, 0x0203, 10, {Arg32At(1, 2), Arg32At(2, 6)}};
constexpr PlainRequest kFriendRequestRow{mode_msgs::kFriendRequest, 0x01F9, 6, {Arg32At(1, 2)}};
// Unlike the pet and mercenary commands, the byte sits at offset 4, the last of five. Bytes 2 and
// 3 are given no argument.
constexpr PlainRequest kHomunculusCommandRow{mode_msgs::kHomunculusCommand, 0x0867, 5, {Arg8At(1, 4)}};
constexpr PlainRequest kMercenaryCommandRow{mode_msgs::kMercenaryCommand, 0x029F, 3, {Arg8At(1, 2)}};
constexpr PlainRequest kAcceptOrbitPlaceRow{mode_msgs::kAcceptOrbitPlace, 0x0254, 3, {Arg8At(1, 2)}};
constexpr PlainRequest kMailListRequestRow{mode_msgs::kMailListRequest, 0x023F, 2};
constexpr PlainRequest kMailTakeBackRow{mode_msgs::kMailTakeBack, 0x0246, 4, {Arg16At(1, 2)}};
constexpr PlainRequest kOpenMailRow{mode_msgs::kOpenMail, 0x0241, 6, {Arg32At(1, 2)}};
constexpr PlainRequest kDeleteMailRow{mode_msgs::kDeleteMail, 0x0243, 6, {Arg32At(1, 2)}};
constexpr PlainRequest kTakeMailAttachmentRow{mode_msgs::kTakeMailAttachment, 0x0244, 6, {Arg32At(1, 2)}};
constexpr PlainRequest kAuctionRegistrationRow{mode_msgs::kAuctionRegistration, 0x024B, 4, {Arg16At(1, 2)}};
// The sizes are mixed: 16 bits at 2, then 32 bits at 4 with no padding between them, 2 + 2 + 4 =
// 8.
constexpr PlainRequest kAuctionPutItemRow{
    mode_msgs::kAuctionPutItem, 0x024C, 8, {Arg16At(1, 2), Arg32At(2, 4)}};
// The third argument is the short one: 32 bits at 2, 32 bits at 6 and 16 bits at 10 add up to 12.
constexpr PlainRequest kAuctionRegisterRow{
    mode_msgs::kAuctionRegister, 0x024D, 12, {Arg32At(1, 2), Arg32At(2, 6), Arg16At(3, 10)}};
constexpr PlainRequest kAuctionCancelSaleRow{mode_msgs::kAuctionCancelSale, 0x024E, 6, {Arg32At(1, 2)}};
constexpr PlainRequest kAuctionBidRow{mode_msgs::kAuctionBid, 0x024F, 10, {Arg32At(1, 2), Arg32At(2, 6)}};
constexpr PlainRequest kAuctionMyListRow{mode_msgs::kAuctionMyList, 0x025C, 4, {Arg16At(1, 2)}};
constexpr PlainRequest kAuctionEndSaleRow{mode_msgs::kAuctionEndSale, 0x025D, 6, {Arg32At(1, 2)}};
constexpr PlainRequest kBareRequest0279Row{mode_msgs::kBareRequest0279, 0x0279, 2};
constexpr PlainRequest kReturnItemRow{mode_msgs::kReturnItem, 0x0292, 2};
// The only argument goes into the last four bytes, 6 to 9; bytes 2 to 5 are given none.
constexpr PlainRequest kShowEquipmentRow{mode_msgs::kShowEquipment, 0x02D8, 10, {Arg32At(1, 6)}};
// Two one-byte arguments follow the 32-bit one, each in a byte of its own: 2 + 4 + 1 + 1 = 8.
constexpr PlainRequest kPartyOptionsRow{
    mode_msgs::kPartyOptions, 0x07D7, 8, {Arg32At(1, 2), Arg8At(2, 6), Arg8At(3, 7)}};
constexpr PlainRequest kPartyLeaderChangeRow{mode_msgs::kPartyLeaderChange, 0x07DA, 6, {Arg32At(1, 2)}};

}  // namespace

ModeMsgRows CommunityRequestsModeMsgRows() {
    // A plain request needs two entries that name the same message: its PlainRequest above and its
    // line here. The request is a template argument, so it must stay constexpr, and each line gets
    // its own SendPlainRowOp instance. Only the asked disconnect and the homunculus's note have
    // handlers written out in this table.
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kPartyLeave, &SendPlainRowOp<kPartyLeaveRow>),
        MsgRow(mode_msgs::kDisconnectAsked, &AskDisconnect),
        MsgRow(mode_msgs::kPartyExpOption, &SendPlainRowOp<kPartyExpOptionRow>),
        MsgRow(mode_msgs::kGuildRightsRequest, &SendPlainRowOp<kGuildRightsRequestRow>),
        MsgRow(mode_msgs::kGuildPageRequest, &SendPlainRowOp<kGuildPageRequestRow>),
        MsgRow(mode_msgs::kGuildMemberInfo, &SendPlainRowOp<kGuildMemberInfoRow>),
        MsgRow(mode_msgs::kAnswerGuildInvite, &SendPlainRowOp<kAnswerGuildInviteRow>),
        MsgRow(mode_msgs::kAllianceAnswer, &SendPlainRowOp<kAllianceAnswerRow>),
        MsgRow(mode_msgs::kGuildJoinRequest, &SendPlainRowOp<kGuildJoinRequestRow>),
        MsgRow(mode_msgs::kDropGuildRelation, &SendPlainRowOp<kDropGuildRelationRow>),
        MsgRow(mode_msgs::kDisconnectRequest, &SendPlainRowOp<kDisconnectRequestRow>),
        MsgRow(mode_msgs::kHatchEgg, &SendPlainRowOp<kHatchEggRow>),
        MsgRow(mode_msgs::kPetEggInfo, &SendPlainRowOp<kPetEggInfoRow>),
        MsgRow(mode_msgs::kPetTamingStart, &SendPlainRowOp<kPetTamingStartRow>),
        MsgRow(mode_msgs::kPetCommand, &SendPlainRowOp<kPetCommandRow>),
        MsgRow(mode_msgs::kDeleteFriend, &SendPlainRowOp<kDeleteFriendRow>),
        MsgRow(mode_msgs::kFriendRequest, &SendPlainRowOp<kFriendRequestRow>),
        MsgRow(mode_msgs::kHomunculusCommand, &SendPlainRowOp<kHomunculusCommandRow>),
        MsgRow(mode_msgs::kMercenaryCommand, &SendPlainRowOp<kMercenaryCommandRow>),
        MsgRow(mode_msgs::kTellHomunculus, &TellShownHomun),
        MsgRow(mode_msgs::kAcceptOrbitPlace, &SendPlainRowOp<kAcceptOrbitPlaceRow>),
        MsgRow(mode_msgs::kMailListRequest, &SendPlainRowOp<kMailListRequestRow>),
        MsgRow(mode_msgs::kMailTakeBack, &SendPlainRowOp<kMailTakeBackRow>),
        MsgRow(mode_msgs::kOpenMail, &SendPlainRowOp<kOpenMailRow>),
        MsgRow(mode_msgs::kDeleteMail, &SendPlainRowOp<kDeleteMailRow>),
        MsgRow(mode_msgs::kTakeMailAttachment, &SendPlainRowOp<kTakeMailAttachmentRow>),
        MsgRow(mode_msgs::kAuctionRegistration, &SendPlainRowOp<kAuctionRegistrationRow>),
        MsgRow(mode_msgs::kAuctionPutItem, &SendPlainRowOp<kAuctionPutItemRow>),
        MsgRow(mode_msgs::kAuctionRegister, &SendPlainRowOp<kAuctionRegisterRow>),
        MsgRow(mode_msgs::kAuctionCancelSale, &SendPlainRowOp<kAuctionCancelSaleRow>),
        MsgRow(mode_msgs::kAuctionBid, &SendPlainRowOp<kAuctionBidRow>),
        MsgRow(mode_msgs::kAuctionMyList, &SendPlainRowOp<kAuctionMyListRow>),
        MsgRow(mode_msgs::kAuctionEndSale, &SendPlainRowOp<kAuctionEndSaleRow>),
        MsgRow(mode_msgs::kBareRequest0279, &SendPlainRowOp<kBareRequest0279Row>),
        MsgRow(mode_msgs::kReturnItem, &SendPlainRowOp<kReturnItemRow>),
        MsgRow(mode_msgs::kShowEquipment, &SendPlainRowOp<kShowEquipmentRow>),
        MsgRow(mode_msgs::kPartyOptions, &SendPlainRowOp<kPartyOptionsRow>),
        MsgRow(mode_msgs::kPartyLeaderChange, &SendPlainRowOp<kPartyLeaderChangeRow>),
    };
    return kRows;
}
