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

constexpr int kTellHomunMsg = 190, kHomunActorMsg = 9;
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
    {61, 0x0100, 2},
    {96, 0x0102, 6, {Arg32At(1, 2)}},
    {105, 0x014D, 2},
    {107, 0x014F, 6, {Arg32At(1, 2)}},
    {109, 0x0157, 6, {Arg32At(1, 2)}},
    {114, 0x016B, 10, {Arg32At(1, 2), Arg32At(2, 6)}},
    {120, 0x0172, 10, {Arg32At(1, 2), Arg32At(2, 6)}},
    {125, 0x0180, 6, {Arg32At(1, 2)}},
    {127, 0x0183, 10, {Arg32At(1, 2), Arg32At(2, 6)}},
    {128, 0x018A, 4},
    {146, 0x01A7, 4, {Arg16At(1, 2)}},
    {147, 0x01A8, 4, {Arg16At(1, 2)}},
    {149, 0x019F, 6, {Arg32At(1, 2)}},
    {150, 0x01A1, 3, {Arg8At(1, 2)}},
    {177, 0x0203, 10, {Arg32At(1, 2), Arg32At(2, 6)}},
    {180, 0x01F9, 6, {Arg32At(1, 2)}},
    {185, 0x0867, 5, {Arg8At(1, 4)}},
    {187, 0x029F, 3, {Arg8At(1, 2)}},
    {191, 0x0254, 3, {Arg8At(1, 2)}},
    {192, 0x023F, 2},
    {194, 0x0246, 4, {Arg16At(1, 2)}},
    {195, 0x0241, 6, {Arg32At(1, 2)}},
    {197, 0x0243, 6, {Arg32At(1, 2)}},
    {199, 0x0244, 6, {Arg32At(1, 2)}},
    {200, 0x024B, 4, {Arg16At(1, 2)}},
    {201, 0x024C, 8, {Arg16At(1, 2), Arg32At(2, 4)}},
    {202, 0x024D, 12, {Arg32At(1, 2), Arg32At(2, 6), Arg16At(3, 10)}},
    {203, 0x024E, 6, {Arg32At(1, 2)}},
    {204, 0x024F, 10, {Arg32At(1, 2), Arg32At(2, 6)}},
    {206, 0x025C, 4, {Arg16At(1, 2)}},
    {207, 0x025D, 6, {Arg32At(1, 2)}},
    {247, 0x0279, 2},
    {251, 0x0292, 2},
    {254, 0x02D8, 10, {Arg32At(1, 6)}},
    {260, 0x07D7, 8, {Arg32At(1, 2), Arg8At(2, 6), Arg8At(3, 7)}},
    {261, 0x07DA, 6, {Arg32At(1, 2)}},
};

}  // namespace

intptr_t CommunityRequest(CGameMode& mode, const ModeMsg& m) {
    if (m.msg == mode_msgs::kDisconnectAsked) return mode.SendMsg(mode_msgs::kDisconnectRequest, 0, 0, 0, 0);
    if (m.msg == kTellHomunMsg) return TellShownHomun();
    SendPlainRow(kCommunityRows, m);
    return 0;
}

ModeMsgRows CommunityRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {61, 61, &CommunityRequest},
        {mode_msgs::kDisconnectAsked, mode_msgs::kDisconnectAsked, &CommunityRequest},
        {96, 96, &CommunityRequest},
        {105, 105, &CommunityRequest},
        {107, 107, &CommunityRequest},
        {109, 109, &CommunityRequest},
        {114, 114, &CommunityRequest},
        {120, 120, &CommunityRequest},
        {mode_msgs::kGuildJoinRequest, mode_msgs::kGuildJoinRequest, &CommunityRequest},
        {127, 128, &CommunityRequest},
        {146, 147, &CommunityRequest},
        {149, 150, &CommunityRequest},
        {177, 177, &CommunityRequest},
        {mode_msgs::kFriendRequest, mode_msgs::kFriendRequest, &CommunityRequest},
        {mode_msgs::kHomunculusCommand, mode_msgs::kHomunculusCommand, &CommunityRequest},
        {mode_msgs::kMercenaryCommand, mode_msgs::kMercenaryCommand, &CommunityRequest},
        {190, 192, &CommunityRequest},
        {194, 195, &CommunityRequest},
        {197, 197, &CommunityRequest},
        {199, 204, &CommunityRequest},
        {206, 207, &CommunityRequest},
        {247, 247, &CommunityRequest},
        {mode_msgs::kReturnItem, mode_msgs::kReturnItem, &CommunityRequest},
        {254, 254, &CommunityRequest},
        {260, 261, &CommunityRequest}};
    return kRows;
}
