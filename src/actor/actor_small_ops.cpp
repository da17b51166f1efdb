// CGameActor's small operations: the guild emblem and the windows over the actor, the pick record,
// the AI command records, the display-job overrides, the head offset, the fade-out and the
// hallucination copy.
#include <algorithm>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/actor_windows_port.h"
#include "actor/game_actor.h"
#include "actor/hallu_pc.h"
#include "actor/mode_port.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/map_properties.h"
#include "context/resource_names.h"
#include "core/mode_msgs.h"
#include "core/truncate_to_int.h"
#include "res/resource_cache.h"
#include "ui/window_mgr.h"

namespace {

// Twice 255: UpdateFadeOut halves the milliseconds left to get the alpha, so a fade starts fully
// opaque.
constexpr uint32_t kFadeOutMs = 510;
// The smallest pick rectangle: 40 times the renderer's projection scale, 1.0 until it keeps one.
constexpr int32_t kMinPickSize = 40;

bool IsMonsterRange(int32_t job) { return job >= 1001 && job <= 3999; }

}  // namespace

// Widens a span about its centre until it is about size long. The half is a whole number, so an
// odd shortfall leaves it one short: 10..35 grown to 40 becomes 3..42. The 64-bit difference holds
// even when high lies far below low.
void GrowTo(float& low, float& high, int32_t size) {
    const int32_t now = TruncateToInt(high - low);
    if (now >= size) return;
    const int32_t half = int32_t((int64_t{size} - now) / 2);
    low -= float(half);
    high += float(half);
}

void CGameActor::SetGuildEmblem(int32_t guildId, int32_t version) {
    if (guildId <= 0) return;
    // The guild id is kept even if the version or the job ends the call below; the emblem version
    // then keeps its old value.
    m_guildId = guildId;
    const int32_t job = GetEffectiveJob();
    // Only a guild flag accepts a version of zero or less.
    if (version <= 0 && job != kFlagJob) return;
    if (!IsPcJob(job) && !(job >= 1285 && job <= 1287) && job != kFlagJob) return;
    m_emblemVersion = version;
    const std::string name = g_clientContext.ResourceNames().MakeEmblemFileName(guildId, version);
    // An emblem already in the resource cache needs no request; otherwise the mode is told to
    // remember one for this guild.
    if (CResourceCache::GetInstance().IsExist(name.c_str())) return;
    if (CModePort* host = GetModePort()) host->SendMsg(mode_msgs::kRememberEmblemRequest, guildId, 0, 0, 0);
}

void CGameActor::AttachEmblemWnd() {
    const int mapType = g_clientContext.MapProperties().m_mapType;
    if (!g_clientContext.IdClasses().GetWorldFlagA() || mapType == 3 || mapType == 8 || mapType == 9) return;
    if (CActorWindowsPort* host = GetActorWindows())
        host->AttachEmblemWnd(this, GetGuildId(), GetEmblemVersion());
}

void CGameActor::RemoveEmblemWnd() {
    if (!g_clientContext.IdClasses().GetWorldFlagA() || !m_emblemWnd) return;
    g_windowMgr.RemoveWindow(m_emblemWnd);
    // Clearing the field makes a second call do nothing, so the window is not handed to the
    // manager twice.
    m_emblemWnd = nullptr;
}

void CGameActor::AttachWordWnd() {
    if (CActorWindowsPort* host = GetActorWindows()) host->AttachWordDisplayWnd(this);
}

void CGameActor::RemoveWordWnd() {
    if (!m_wordWnd) return;
    g_windowMgr.RemoveWindow(m_wordWnd);
    m_wordWnd = nullptr;
}

// The value depends on the job class, and the monster wish swaps the weights. With the world flag
// on and no wish, a member of the player's guild gets 400 and other player characters 100; with
// the wish it is the other way round. Without the flag, guilds do not count.
int32_t CGameActor::PickBias() {
    const int32_t job = GetEffectiveJob();
    const CModePort* host = GetModePort();
    const bool wish = host && host->GetMonsterWish();
    const bool worldFlag = g_clientContext.IdClasses().GetWorldFlagA() != 0;
    if (IsPcJob(job)) {
        const bool ownGuild = worldFlag && g_clientContext.IdClasses().IsPlayerGuildId(GetGuildId());
        if (!worldFlag) return wish ? 100 : 400;
        return ownGuild == wish ? 100 : 400;
    }
    if (CIdClasses::IsNpcJob(job)) return wish ? 200 : 100;
    // A pet has a monster's job but stays at 50 whatever the wish says.
    if (IsMonsterRange(job)) return m_objectType == kPetObjectType ? 50 : wish ? 400 : 200;
    return CIdClasses::IsHomunOrMercenaryJob(job) ? 200 : 0;
}

void CGameActor::AddPickInfo(const PickRect& rect, float screenX, float screenY) {
    CModePort* host = GetModePort();
    if (m_collectPickRect && host) {
        const int32_t job = GetEffectiveJob();
        const auto bias = float(PickBias());
        PickInfo record;
        // The sides may arrive swapped, and they must be in order before GrowTo measures the
        // width.
        record.left = std::min(rect.left, rect.right);
        record.right = std::max(rect.left, rect.right);
        record.top = rect.top;
        record.bottom = rect.bottom;
        record.priority1 = record.priority2 = bias;
        record.id = m_gid;
        record.job = job;
        record.stateValue = m_stateValue;
        record.object = this;
        const bool companion =
            CIdClasses::IsHomunOrMercenaryJob(job) || m_actorKind == 9 || m_actorKind == 10;
        // A pet is tested first. Actor kinds 9 and 10 count as companions whatever their job.
        record.kind = IsMonsterRange(job) && m_objectType == kPetObjectType ? 3 : companion ? 4 : 0;
        // A sprite 10 wide at 100..110 can be picked over 85..125.
        GrowTo(record.left, record.right, kMinPickSize);
        GrowTo(record.top, record.bottom, kMinPickSize);
        host->AddPickInfo(record);
    }
    // The screen position is updated even when no pick record is collected.
    SetScreenPos(screenX, screenY);
}

// m_aiMsg interleaves the two kinds: rows 0 and 1 are the message and response of kind 0, rows 2
// and 3 those of kind 1.
const int32_t* CGameActor::GetAiMsg(int32_t kind) {
    return kind == 0 || kind == 1 ? m_aiMsg[kind * 2] : nullptr;
}
const int32_t* CGameActor::GetAiResMsg(int32_t kind) {
    return kind == 0 || kind == 1 ? m_aiMsg[kind * 2 + 1] : nullptr;
}

void CGameActor::SetAiMsg(const int32_t* record, int32_t kind) {
    // The record must hold at least six values. Another kind or a null record leaves the stored
    // one unchanged.
    if (record && (kind == 0 || kind == 1)) std::copy_n(record, 6, m_aiMsg[kind * 2]);
}

void CGameActor::SetAiResMsg(const int32_t* record, int32_t kind) {
    if (record && (kind == 0 || kind == 1)) std::copy_n(record, 6, m_aiMsg[kind * 2 + 1]);
}

void CGameActor::SetJobOverride(int32_t value, int32_t kind) {
    const CActorDirectoryPort* host = GetActorDirectory();
    // The player's own overrides go to the shared view ids and not into m_jobOverride.
    if (host && host->GetPlayer() == this)
        g_clientContext.IdClasses().SetViewId(value, kind);
    else if (kind >= 0 && kind <= 2)
        m_jobOverride[kind] = value;
    ShowDisplayJob(value);
}

void CGameActor::SetDisplayJob(int32_t value) {
    // Slot 3 lies past the three that SetJobOverride can write.
    m_jobOverride[3] = value;
    ShowDisplayJob(value);
}

void CGameActor::ShowDisplayJob(int32_t value) {
    m_jobOverrideMax = 0;
    // Zero or a negative value falls back to the effective job. The current state is then set
    // again on top of the new job.
    SetJob(value > 0 ? value : GetEffectiveJob());
    SetState(m_state, 1);
}

void CGameActor::RaiseJobOverrideMax(int32_t value) {
    // The maximum only rises until a value of zero or less resets it: 5 then 3 keeps 5, then 0
    // stores 0.
    if (value <= 0 || value > m_jobOverrideMax) m_jobOverrideMax = value;
}

int32_t CGameActor::GetHeadOffset() const {
    const int32_t job = GetEffectiveJob();
    const CActorDirectoryPort* host = GetActorDirectory();
    const bool player = host && host->GetPlayer() == this;
    // The player gets an offset whatever its job; other actors need a player character's or an
    // NPC's job.
    if (!IsPcJob(job) && !CIdClasses::IsNpcJob(job) && !player) return 0;
    if (CIdClasses::IsBabyJob(job)) return m_altOutfit ? 10 : -20;
    return m_altOutfit ? 30 : 0;
}

bool CGameActor::UpdateFadeOut() {
    const uint32_t now = ActorNow();
    if (Since(now, m_fadeOutEnd) > 0) return false;
    // With 300 ms left the alpha is 150. It reaches 0 at the end time, and the next later call
    // returns false.
    const uint32_t alpha = std::min<uint32_t>(255, (m_fadeOutEnd - now) / 2);
    m_color = (m_color & 0x00FFFFFF) | alpha << 24;
    return true;
}

void CGameActor::StartFadeOut() {
    // From here on the actor no longer answers to its old id, although it is still drawn while it
    // fades.
    m_gid = uint32_t(-1);
    m_auraState = 0;
    m_hasShadow = 0;
    m_fadeOutEnd = ActorNow() + kFadeOutMs;
    // The end time is never stored as 0: if the clock wraps to exactly that, the fade ends 1 ms
    // later.
    if (m_fadeOutEnd == 0) m_fadeOutEnd = 1;
}

void CGameActor::FreezeWhenPetrified() {
    // This only sets the flag; leaving these body states does not clear it here.
    if (m_bodyState == 1 || m_bodyState == 2) m_motionFrozen = 1;
}

void CGameActor::MakeHallucinationCopy(int32_t job, int32_t sex, int32_t head, const Vector3d& position,
                                       int32_t alpha) {
    CActorDirectoryPort* host = GetActorDirectory();
    // Checked before anything is allocated, as the directory takes the copy over at the end.
    if (!host) return;
    CPc source;
    source.SetSex(sex);
    source.SetJobId(job);
    source.SetHead(head);
    source.LoadImf();
    auto* copy = new CHalluPC(source);
    copy->m_pos = position;
    // An alpha of -1 keeps the one the copy was built with. Otherwise the low byte is used, so 128
    // gives the colour 0x80FFFFFF.
    const uint32_t keptAlpha = alpha == -1 ? copy->m_color & 0xFF000000 : uint32_t(alpha & 0xFF) << 24;
    copy->m_color = keptAlpha | 0x00FFFFFF;
    host->AddOwnedObject(copy);
}
