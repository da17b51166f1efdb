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

intptr_t AskDisconnect(CGameMode& mode, const ModeMsg&) {
    return mode.SendMsg(mode_msgs::kDisconnectRequest, 0, 0, 0, 0);
}

// The player's homunculus hears an empty name while its window shows.
intptr_t TellShownHomun(CGameMode&, const ModeMsg&) {
    UIWindow* window = g_windowMgr.GetWindow(window_ids::kHomunInfoWnd);
    CGameActor* homun =
        HasCompanion(Companion::kHomun) ? FindActorOrPlayer(CompanionId(Companion::kHomun)) : nullptr;
    if (!window || !window->IsShow() || !homun) return 0;
    char empty[kHomunNameSize] = {};
    homun->SendMsg(nullptr, actor_msgs::kCompanionName, reinterpret_cast<intptr_t>(empty), 0, 0, 0);
    return 0;
}

constexpr PlainField Arg32At(uint8_t arg, uint8_t at) { return {arg, at, 4}; }
constexpr PlainField Arg16At(uint8_t arg, uint8_t at) { return {arg, at, 2}; }
constexpr PlainField Arg8At(uint8_t arg, uint8_t at) { return {arg, at, 1}; }

}  // namespace

ModeMsgRows CommunityRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        PlainRow<PlainRequest{mode_msgs::kPartyLeave, 0x0100, 2}>(),
        MsgRow(mode_msgs::kDisconnectAsked, &AskDisconnect),
        PlainRow<PlainRequest{mode_msgs::kPartyExpOption, 0x0102, 6, {Arg32At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kGuildRightsRequest, 0x014D, 2}>(),
        PlainRow<PlainRequest{mode_msgs::kGuildPageRequest, 0x014F, 6, {Arg32At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kGuildMemberInfo, 0x0157, 6, {Arg32At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kAnswerGuildInvite, 0x016B, 10, {Arg32At(1, 2), Arg32At(2, 6)}}>(),
        PlainRow<PlainRequest{mode_msgs::kAllianceAnswer, 0x0172, 10, {Arg32At(1, 2), Arg32At(2, 6)}}>(),
        PlainRow<PlainRequest{mode_msgs::kGuildJoinRequest, 0x0180, 6, {Arg32At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kDropGuildRelation, 0x0183, 10, {Arg32At(1, 2), Arg32At(2, 6)}}>(),
        PlainRow<PlainRequest{mode_msgs::kDisconnectRequest, 0x018A, 4}>(),
        PlainRow<PlainRequest{mode_msgs::kHatchEgg, 0x01A7, 4, {Arg16At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kPetEggInfo, 0x01A8, 4, {Arg16At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kPetTamingStart, 0x019F, 6, {Arg32At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kPetCommand, 0x01A1, 3, {Arg8At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kDeleteFriend, 0x0203, 10, {Arg32At(1, 2), Arg32At(2, 6)}}>(),
        PlainRow<PlainRequest{mode_msgs::kFriendRequest, 0x01F9, 6, {Arg32At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kHomunculusCommand, 0x0867, 5, {Arg8At(1, 4)}}>(),
        PlainRow<PlainRequest{mode_msgs::kMercenaryCommand, 0x029F, 3, {Arg8At(1, 2)}}>(),
        MsgRow(mode_msgs::kTellHomunculus, &TellShownHomun),
        PlainRow<PlainRequest{mode_msgs::kAcceptOrbitPlace, 0x0254, 3, {Arg8At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kMailListRequest, 0x023F, 2}>(),
        PlainRow<PlainRequest{mode_msgs::kMailTakeBack, 0x0246, 4, {Arg16At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kOpenMail, 0x0241, 6, {Arg32At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kDeleteMail, 0x0243, 6, {Arg32At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kTakeMailAttachment, 0x0244, 6, {Arg32At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kAuctionRegistration, 0x024B, 4, {Arg16At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kAuctionPutItem, 0x024C, 8, {Arg16At(1, 2), Arg32At(2, 4)}}>(),
        PlainRow<PlainRequest{
            mode_msgs::kAuctionRegister, 0x024D, 12, {Arg32At(1, 2), Arg32At(2, 6), Arg16At(3, 10)}}>(),
        PlainRow<PlainRequest{mode_msgs::kAuctionCancelSale, 0x024E, 6, {Arg32At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kAuctionBid, 0x024F, 10, {Arg32At(1, 2), Arg32At(2, 6)}}>(),
        PlainRow<PlainRequest{mode_msgs::kAuctionMyList, 0x025C, 4, {Arg16At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kAuctionEndSale, 0x025D, 6, {Arg32At(1, 2)}}>(),
        PlainRow<PlainRequest{mode_msgs::kBareRequest0279, 0x0279, 2}>(),
        PlainRow<PlainRequest{mode_msgs::kReturnItem, 0x0292, 2}>(),
        PlainRow<PlainRequest{mode_msgs::kShowEquipment, 0x02D8, 10, {Arg32At(1, 6)}}>(),
        PlainRow<PlainRequest{
            mode_msgs::kPartyOptions, 0x07D7, 8, {Arg32At(1, 2), Arg8At(2, 6), Arg8At(3, 7)}}>(),
        PlainRow<PlainRequest{mode_msgs::kPartyLeaderChange, 0x07DA, 6, {Arg32At(1, 2)}}>(),
    };
    return kRows;
}
