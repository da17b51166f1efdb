// The actor messages of the windows over an actor: the chat balloon and the chat-room, vending and
// buying-store titles.
#include <string>

#include "actor/actor_directory_port.h"
#include "actor/actor_message_steps.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "ui/controls/actor_titles.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/screen_scale.h"
#include "ui/window_mgr.h"

namespace {

// These handlers keep up to four windows over one actor, each held by a pointer in that actor.
// Showing creates the window on first use, gives it to the window manager, and on every accepted
// call sets its text and places it above the actor's screen point. Dropping a title takes it out
// of the manager and nulls the pointer, so the next show builds a fresh one. The three titles
// share ShowTitle and RemoveTitle, while Say also records the balloon's time and size in the
// actor.
constexpr int kBalloonWrap = 35, kBalloonLift = 110;
constexpr int kTitleWidth = 140, kTitleHeight = 34;
constexpr int kVendingStyle = 0, kBuyingStyle = 1;

// Created first in the manager's list when absent, then told its text and placed.
template <typename Title, typename Make>
void ShowTitle(CGameActor& actor, Title*& title, Make make, intptr_t text, bool bindOwner) {
    if (!title) {
        title = make();
        title->Create(kTitleWidth, kTitleHeight);
        g_windowMgr.AddWindowFront(title);
    }
    // Sent on every call, so a title that is already open takes the new text without being
    // rebuilt.
    title->SendMsg(nullptr, kCtlSetup, text, actor.m_fontKind, 0, 0);
    if (bindOwner) title->SendMsg(nullptr, kCtlBindTitle, intptr_t(actor.m_gid), 0, 0, 0);
    // Half the width is taken off to centre the title: at m_screenX 400 its left edge lies at 330.
    title->Move(actor.m_screenX - kTitleWidth / 2, actor.m_screenY - ScaleY480(kBalloonLift));
}

template <typename Title>
void RemoveTitle(Title*& title) {
    if (title) g_windowMgr.RemoveWindow(title);
    // ShowTitle creates only on a null pointer, so one left set here would have it message a
    // removed window.
    title = nullptr;
}

}  // namespace

void Say(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    const auto* text = reinterpret_cast<const char*>(a[0]);
    // Null or empty text returns early and leaves an open balloon, its text and its time
    // untouched.
    if (!text || !*text) return;
    actor.m_balloonTime = ActorNow();
    if (!actor.m_chatBalloon) {
        actor.m_chatBalloon = new UITransBalloonText;
        actor.m_chatBalloon->Create(8, 8);
        g_windowMgr.AddWindowFront(actor.m_chatBalloon);
    }
    UITransBalloonText& balloon = *actor.m_chatBalloon;
    const CActorDirectoryPort* host = GetActorDirectory();
    // With no directory nobody counts as the player, and the font kind comes from the actor.
    const bool player = host && host->GetPlayer() == &actor;
    balloon.m_style = player ? g_clientContext.PlayerStatus().m_fontKind : actor.m_fontKind;
    balloon.SetText(text, kBalloonWrap);
    // Zero means no colour was given, so a colour value of 0 cannot be asked for.
    if (a[1] != 0) {
        balloon.m_fontColor = uint32_t(a[1]);
        balloon.m_fontColor2 = 0;
    }
    // Read only after SetText, since 8 by 8 was just the size at creation.
    actor.m_balloonWidth = balloon.m_w;
    actor.m_balloonHeight = balloon.m_h;
    balloon.Move(actor.m_screenX - balloon.m_w / 2, actor.m_screenY - ScaleY480(kBalloonLift));
}

void ChatRoomTitle(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    ShowTitle(
        actor, actor.m_chatRoomTitle, [] { return new UIChatRoomTitle; }, a[0], false);
}

void DropChatRoomTitle(CGameActor& actor, CGameObject*, const ActorMsgArgs&) {
    RemoveTitle(actor.m_chatRoomTitle);
}

void ShopTitle(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    ShowTitle(
        actor, actor.m_shopTitle, [] { return new UIMerchantShopTitle(kVendingStyle); }, a[0], true);
}

void DropShopTitle(CGameActor& actor, CGameObject*, const ActorMsgArgs&) { RemoveTitle(actor.m_shopTitle); }

void BuyingTitle(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    ShowTitle(
        actor, actor.m_buyingTitle, [] { return new UIMerchantShopTitle(kBuyingStyle); }, a[0], true);
}

void DropBuyingTitle(CGameActor& actor, CGameObject*, const ActorMsgArgs&) {
    RemoveTitle(actor.m_buyingTitle);
}
