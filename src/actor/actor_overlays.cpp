// CGameActor's per-frame overlays: the chat balloon, titles and casting bar kept over the actor,
// and the queued hits delivered at their time with their chat-log lines.
#include <algorithm>
#include <string>

#include "actor/actor_directory_port.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "context/small_queries.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/actor_titles.h"
#include "ui/controls/gauge.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"

namespace {

constexpr uint32_t kBalloonMs = 5000;
constexpr int kTitleHalfWidth = 70, kCastBarHalfWidth = 30;
constexpr uint32_t kOwnLineColour = 0x00FFFF, kMemberLineColour = 0xC8C8FF;
constexpr int kOwnLineKind = 15, kMemberLineKind = 16;

// At least -3 and at most the screen's size less the window's plus 3.
int ClampToScreen(int value, int screen, int size) {
    return std::min(std::max(value, -3), screen - size + 3);
}

uint32_t PlayerId() {
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    return player ? player->m_gid : g_clientContext.PlayerStatus().m_accountId;
}

std::string NameOf(uint32_t id) {
    const CActorDirectoryPort* host = GetActorDirectory();
    std::string name = host ? host->GetActorName(id) : std::string();
    return name.empty() ? GetMsgStr(msg_texts::kSomeoneText) : name;
}

}  // namespace

void CGameActor::UpdateOverlays() {
    const uint32_t now = ActorNow();
    const int screenW = g_clientContext.m_display.width, screenH = g_clientContext.m_display.height;
    const int lift = int(m_screenScale * float(screenH * 81 / 480));
    if (m_chatBalloon) {
        if (Since(now, m_balloonTime) < int32_t(kBalloonMs)) {
            m_chatBalloon->Move(ClampToScreen(m_screenX - m_balloonWidth / 2, screenW, m_balloonWidth),
                                ClampToScreen(m_screenY - lift - m_balloonHeight, screenH, m_balloonHeight));
        } else {
            g_windowMgr.RemoveWindow(m_chatBalloon);
            m_chatBalloon = nullptr;
        }
    }
    if (m_chatRoomTitle) m_chatRoomTitle->Move(m_screenX - kTitleHalfWidth, m_screenY - lift - 17);
    if (m_shopTitle) m_shopTitle->Move(m_screenX - kTitleHalfWidth, m_screenY - lift - 34);
    if (m_buyingTitle) m_buyingTitle->Move(m_screenX - kTitleHalfWidth, m_screenY - lift - 34);
    if (!m_castGage) return;
    if (Since(now, m_castEndTime) > 0) {
        SendMsg(this, actor_msgs::kDropCastBar, 0, 0, 0, 0);
        if (m_state == kStateFacingPose) SetState(kStateStand, 1);
        return;
    }
    m_castGage->Move(m_screenX - kCastBarHalfWidth, m_screenY - lift);
    // A cast time past the 32-bit range wraps: the bar then counts a total of 1.
    const int32_t total = std::max(Since(m_castEndTime, m_castStartTime), 1);
    const int64_t elapsed = int64_t{total} - Since(m_castEndTime, now);
    m_castGage->SetValues(int32_t(std::min<int64_t>(total, elapsed)), total);
}

void CGameActor::ProcessDelayedMsgs() {
    // A handler may queue more records or empty the queue: the walk goes by index, takes the
    // delivered record out only when it is still where it was, and leaves what was queued during the
    // walk to the next frame, so a record that queues itself again cannot hold the frame.
    const uint32_t now = ActorNow();
    size_t left = m_delayedMsgs.size();
    for (size_t i = 0; left > 0 && i < m_delayedMsgs.size(); --left) {
        const DamageRecord record = m_delayedMsgs[i];
        if (Since(now, record.time) < 0) {
            ++i;
            continue;
        }
        if (record.damage > 0) WriteHitLine(record);
        SendMsg(this, record.messageId, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
        if (i < m_delayedMsgs.size()) m_delayedMsgs.erase(m_delayedMsgs.begin() + std::ptrdiff_t(i));
    }
}

void CGameActor::WriteHitLine(const DamageRecord& record) const {
    const CSmallQueries& queries = g_clientContext.SmallQueries();
    const uint32_t player = PlayerId(), target = uint32_t(record.targetId),
                   attacker = uint32_t(record.attackerId);
    const std::string first = NameOf(target), second = NameOf(attacker);
    std::string line;
    bool own = true;
    if (IsPcJob(GetEffectiveJob())) {
        if (target == player) {
            line = FormatMsgText(GetMsgStr(msg_texts::kPlayerHitMsg), {second, record.damage});
        } else if (queries.IsPartyMember(target, true)) {
            line = FormatMsgText(GetMsgStr(msg_texts::kMemberHitMsg), {first, second, record.damage});
            own = false;
        }
    } else if (attacker == player) {
        line = FormatMsgText(GetMsgStr(msg_texts::kPlayerHitsMsg), {first, record.damage});
    } else if (queries.IsPartyMember(attacker, true)) {
        line = FormatMsgText(GetMsgStr(msg_texts::kMemberHitsMsg), {second, first, record.damage});
        own = false;
    }
    if (line.empty()) return;
    g_clientContext.ShowChatLineOfKind(line.c_str(), own ? kOwnLineColour : kMemberLineColour,
                                       own ? kOwnLineKind : kMemberLineKind);
}
