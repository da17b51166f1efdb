// The party, guild, friend, chat-room, mail, auction and companion requests of the mode message
// operation that only place their arguments, one row each; and the homunculus's note (190).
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

constexpr int kHomunActorMsg = 9;
constexpr size_t kHomunNameSize = 24;

// The player's homunculus hears an empty name while its window shows.
intptr_t TellShownHomun() {
    UIWindow* window = g_windowMgr.GetWindow(window_ids::kHomunInfoWnd);
    CGameActor* homun =
        HasCompanion(Companion::kHomun) ? FindActorOrPlayer(CompanionId(Companion::kHomun)) : nullptr;
    if (!window || !window->IsShow() || !homun) return 0;
    char empty[kHomunNameSize] = {};
    homun->SendMsg(nullptr, kHomunActorMsg, reinterpret_cast<intptr_t>(empty), 0, 0, 0);
    return 0;
}

constexpr PlainField Arg32At(uint8_t arg, uint8_t at) { return {arg, at, 4}; }
constexpr PlainField Arg16At(uint8_t arg, uint8_t at) { return {arg, at, 2}; }
constexpr PlainField Arg8At(uint8_t arg, uint8_t at) { return {arg, at, 1}; }

constexpr PlainRequest kCommunityRows[] = {
    {mode_msgs::kPartyLeave, 0x0100, 2},
    {mode_msgs::kPartyExpOption, 0x0102, 6, {Arg32At(1, 2)}},
    {mode_msgs::kGuildRightsRequest, 0x014D, 2},
    {mode_msgs::kGuildPageRequest, 0x014F, 6, {Arg32At(1, 2)}},
    {mode_msgs::kGuildMemberInfo, 0x0157, 6, {Arg32At(1, 2)}},
    {mode_msgs::kAnswerGuildInvite, 0x016B, 10, {Arg32At(1, 2), Arg32At(2, 6)}},
    {mode_msgs::kAllianceAnswer, 0x0172, 10, {Arg32At(1, 2), Arg32At(2, 6)}},
    {mode_msgs::kGuildJoinRequest, 0x0180, 6, {Arg32At(1, 2)}},
    {mode_msgs::kDropGuildRelation, 0x0183, 10, {Arg32At(1, 2), Arg32At(2, 6)}},
    {mode_msgs::kDisconnectRequest, 0x018A, 4},
    {mode_msgs::kHatchEgg, 0x01A7, 4, {Arg16At(1, 2)}},
    {mode_msgs::kPetEggInfo, 0x01A8, 4, {Arg16At(1, 2)}},
    {mode_msgs::kPetTamingStart, 0x019F, 6, {Arg32At(1, 2)}},
    {mode_msgs::kPetCommand, 0x01A1, 3, {Arg8At(1, 2)}},
    {mode_msgs::kDeleteFriend, 0x0203, 10, {Arg32At(1, 2), Arg32At(2, 6)}},
    {mode_msgs::kFriendRequest, 0x01F9, 6, {Arg32At(1, 2)}},
    {mode_msgs::kHomunculusCommand, 0x0867, 5, {Arg8At(1, 4)}},
    {mode_msgs::kMercenaryCommand, 0x029F, 3, {Arg8At(1, 2)}},
    {mode_msgs::kAcceptOrbitPlace, 0x0254, 3, {Arg8At(1, 2)}},
    {mode_msgs::kMailListRequest, 0x023F, 2},
    {mode_msgs::kMailTakeBack, 0x0246, 4, {Arg16At(1, 2)}},
    {mode_msgs::kOpenMail, 0x0241, 6, {Arg32At(1, 2)}},
    {mode_msgs::kDeleteMail, 0x0243, 6, {Arg32At(1, 2)}},
    {mode_msgs::kTakeMailAttachment, 0x0244, 6, {Arg32At(1, 2)}},
    {mode_msgs::kAuctionRegistration, 0x024B, 4, {Arg16At(1, 2)}},
    {mode_msgs::kAuctionPutItem, 0x024C, 8, {Arg16At(1, 2), Arg32At(2, 4)}},
    {mode_msgs::kAuctionRegister, 0x024D, 12, {Arg32At(1, 2), Arg32At(2, 6), Arg16At(3, 10)}},
    {mode_msgs::kAuctionCancelSale, 0x024E, 6, {Arg32At(1, 2)}},
    {mode_msgs::kAuctionBid, 0x024F, 10, {Arg32At(1, 2), Arg32At(2, 6)}},
    {mode_msgs::kAuctionMyList, 0x025C, 4, {Arg16At(1, 2)}},
    {mode_msgs::kAuctionEndSale, 0x025D, 6, {Arg32At(1, 2)}},
    {mode_msgs::kBareRequest0279, 0x0279, 2},
    {mode_msgs::kReturnItem, 0x0292, 2},
    {mode_msgs::kShowEquipment, 0x02D8, 10, {Arg32At(1, 6)}},
    {mode_msgs::kPartyOptions, 0x07D7, 8, {Arg32At(1, 2), Arg8At(2, 6), Arg8At(3, 7)}},
    {mode_msgs::kPartyLeaderChange, 0x07DA, 6, {Arg32At(1, 2)}},
};

}  // namespace

intptr_t CommunityRequest(CGameMode& mode, const ModeMsg& m) {
    if (m.msg == mode_msgs::kDisconnectAsked) return mode.SendMsg(mode_msgs::kDisconnectRequest, 0, 0, 0, 0);
    if (m.msg == mode_msgs::kTellHomunculus) return TellShownHomun();
    SendPlainRow(kCommunityRows, m);
    return 0;
}

ModeMsgRows CommunityRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kPartyLeave, mode_msgs::kPartyLeave, &CommunityRequest},
        {mode_msgs::kDisconnectAsked, mode_msgs::kDisconnectAsked, &CommunityRequest},
        {mode_msgs::kPartyExpOption, mode_msgs::kPartyExpOption, &CommunityRequest},
        {mode_msgs::kGuildRightsRequest, mode_msgs::kGuildRightsRequest, &CommunityRequest},
        {mode_msgs::kGuildPageRequest, mode_msgs::kGuildPageRequest, &CommunityRequest},
        {mode_msgs::kGuildMemberInfo, mode_msgs::kGuildMemberInfo, &CommunityRequest},
        {mode_msgs::kAnswerGuildInvite, mode_msgs::kAnswerGuildInvite, &CommunityRequest},
        {mode_msgs::kAllianceAnswer, mode_msgs::kAllianceAnswer, &CommunityRequest},
        {mode_msgs::kGuildJoinRequest, mode_msgs::kGuildJoinRequest, &CommunityRequest},
        {mode_msgs::kDropGuildRelation, mode_msgs::kDisconnectRequest, &CommunityRequest},
        {mode_msgs::kHatchEgg, mode_msgs::kPetEggInfo, &CommunityRequest},
        {mode_msgs::kPetTamingStart, mode_msgs::kPetCommand, &CommunityRequest},
        {mode_msgs::kDeleteFriend, mode_msgs::kDeleteFriend, &CommunityRequest},
        {mode_msgs::kFriendRequest, mode_msgs::kFriendRequest, &CommunityRequest},
        {mode_msgs::kHomunculusCommand, mode_msgs::kHomunculusCommand, &CommunityRequest},
        {mode_msgs::kMercenaryCommand, mode_msgs::kMercenaryCommand, &CommunityRequest},
        {mode_msgs::kTellHomunculus, mode_msgs::kMailListRequest, &CommunityRequest},
        {mode_msgs::kMailTakeBack, mode_msgs::kOpenMail, &CommunityRequest},
        {mode_msgs::kDeleteMail, mode_msgs::kDeleteMail, &CommunityRequest},
        {mode_msgs::kTakeMailAttachment, mode_msgs::kAuctionBid, &CommunityRequest},
        {mode_msgs::kAuctionMyList, mode_msgs::kAuctionEndSale, &CommunityRequest},
        {mode_msgs::kBareRequest0279, mode_msgs::kBareRequest0279, &CommunityRequest},
        {mode_msgs::kReturnItem, mode_msgs::kReturnItem, &CommunityRequest},
        {mode_msgs::kShowEquipment, mode_msgs::kShowEquipment, &CommunityRequest},
        {mode_msgs::kPartyOptions, mode_msgs::kPartyLeaderChange, &CommunityRequest}};
    return kRows;
}
