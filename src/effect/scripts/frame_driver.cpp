// CQelEffect's life: construction, launch set-up, the frame driver, its messages and its end.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>

#include "actor/actor_msgs.h"
#include "actor/mode_port.h"
#include "actor/qel_effect_msgs.h"
#include "core/error_box.h"
#include "effect/prim/effect_prim.h"
#include "effect/prim/effect_prim_msgs.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_clip_table.h"
#include "effect/scripts/effect_durations.h"
#include "effect/scripts/effect_rows.h"
#include "res/effect_anim_res.h"

namespace {

// An effect is set up once and then stepped through OnProcess, where a false result means it is
// over. A counted step finds the row for m_effectId, runs its script and advances m_frame by one,
// so scripts tell the time from m_frame and can change their length through m_duration. Between
// steps, SendMsg takes in targets, values and durations, and drops the pointers to an owner or
// primitives that have ended. The destructor does the reverse and tells the primitives and the
// owner that the effect is going.
constexpr int32_t kQelFirstHighId = 491;
// Message 44's first values that pick a colour preset or a colour mode instead of a level.
constexpr intptr_t kQelColourPresetValue = 65535, kQelColourModeValue = 65534;
constexpr int32_t kQelHighestLevel = 50;
// The effects whose last primitive takes a phase from message 143.
constexpr intptr_t kQelFirstPhaseId = 735, kQelLastPhaseId = 738;

int32_t QelTicksThisFrame() {
    // Without a mode port each call counts as one tick, so effects still advance.
    const CModePort* host = GetModePort();
    return host ? host->GetFrameTickCount() : 1;
}

}  // namespace

CQelEffect::CQelEffect() = default;

// A primitive must not answer with kPrimEnded from inside this loop, because that would erase from
// the list being walked.
CQelEffect::~CQelEffect() {
    // Each forgets this effect and ends on its next step.
    for (CEffectPrim* prim : m_prims) prim->SendMsg(this, MsgNo(EffectPrimMsg::kOwnerGone), 0, 0, 0, 0);
    m_prims.clear();
    // kOwnerGone has already cleared m_owner if the owner ended first, so this does not reach an
    // object that is gone.
    if (m_owner) m_owner->SendMsg(this, actor_msgs::kEffectEnded, 0, 0, 0, 0);
    if (m_strRes) m_strRes->Release();
}

void CQelEffect::InitStrEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset) {
    m_effectId = effectId;
    // The cast gives null for a null owner or one that is not a CRenderObject. Position and angle
    // then keep their initial values, and the first OnProcess ends the effect.
    m_owner = dynamic_cast<CRenderObject*>(owner);
    if (m_owner) {
        m_pos = m_owner->m_pos;
        m_ownerAngle = m_owner->m_angle;
    }
    // Bounded: the launcher accepts ids far past the table.
    m_duration = EffectDuration(effectId);
    // Starting values only: a later kTarget message overwrites the same three fields.
    m_targetX = offset.x;
    m_launchParam = offset.y;
    m_targetZ = offset.z;
    const EffectClipChoice clip = ChooseEffectClip(effectId, AreEffectsReduced());
    m_clipRepeats = clip.repeats;
    if (!clip.name.empty()) LoadStrClip(clip.name.c_str());
}

bool CQelEffect::OnProcess() {
    if (!m_owner) return false;
    // Looked up before the tick test because that test needs the row's alwaysRun.
    const EffectRow* row = FindEffectRow(m_effectId);
    const int32_t ticks = QelTicksThisFrame();
    // Without a tick the effect stays alive but neither runs its script nor counts a frame. Rows
    // with alwaysRun, such as 489 and 490, go on regardless. Several ticks in one call still make
    // a single step.
    if (ticks == 0 && !(row && row->alwaysRun)) return true;
    // Owner render effects are asked for again on every tick; a request lapses once drawn.
    if (ticks > 0 && m_owner->m_drawn) {
        // Cleared before the script runs, so that flags the script sets in this step survive until
        // the owner is drawn.
        m_owner->m_renderFlags = 0;
        m_owner->m_drawn = 0;
    }
    bool goOn;
    // A row with a null script, such as 19, ends as invalid, and so does an id below 491 without a
    // row. An id of 491 or more without a row goes on counting.
    if (row && row->script) {
        goOn = row->script(*this, *row);
    } else {
        // Past the table the high ids only count frames; the main range's holes are invalid.
        goOn = !row && m_effectId >= kQelFirstHighId ? true : EndInvalid();
    }
    if (!goOn) return false;
    // Compared after the script, so a duration the script has just set already applies. A duration
    // of 50 runs frames 0 to 49, and one of 0 still gets a single step.
    return ++m_frame < m_duration;
}

bool CQelEffect::EndInvalid() {
    // A server that repeats the id would otherwise stop the game with box after box.
    static std::set<int32_t> shown;
    // The set is shared by all effects and lasts as long as the program, so an id raises its box
    // only once. The effect ends either way.
    if (shown.insert(m_effectId).second) {
        char text[40];
        // The text needs at most 30 bytes: 18 for the words and spaces, 11 for the longest int32_t
        // and one for the terminator.
        std::snprintf(text, sizeof text, "Invalid Effect Id %d", m_effectId);
        ShowErrorBox(text);
    }
    return false;
}

void CQelEffect::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t) {
    switch (message) {
        case MsgNo(QelEffectMsg::kTarget):
            // a1 and a2 carry pointers, and a null one leaves its fields alone. The vectors are
            // copied here, so they need to last only for the call.
            if (const auto* point = reinterpret_cast<const Vector3d*>(a1)) {
                m_targetX = point->x;
                m_launchParam = point->y;
                m_targetZ = point->z;
            }
            if (const auto* second = reinterpret_cast<const Vector3d*>(a2)) m_savedPos = *second;
            break;
        // The next OnProcess sees the null owner and returns false.
        case MsgNo(QelEffectMsg::kOwnerGone): m_owner = nullptr; break;
        case MsgNo(QelEffectMsg::kPrimEnded):
            // A non-zero a1 drops the whole list; zero removes only the sender, and a sender that
            // is null or not listed is ignored.
            if (a1 != 0) {
                for (CEffectPrim* prim : m_prims)
                    prim->SendMsg(this, MsgNo(EffectPrimMsg::kOwnerGone), 0, 0, 0, 0);
                m_prims.clear();
                m_lastPrim = nullptr;
            } else if (const auto it = std::find(m_prims.begin(), m_prims.end(), sender);
                       sender && it != m_prims.end()) {
                // Has to come before the erase, which invalidates the iterator. A stale m_lastPrim
                // would otherwise be written through by kPrimPhase.
                if (*it == m_lastPrim) m_lastPrim = nullptr;
                m_prims.erase(it);
            }
            break;
        case MsgNo(QelEffectMsg::kValue): TakeValue(a1, a2, a3); break;
        case MsgNo(QelEffectMsg::kFloats):
            // The pointer must lead to at least four floats.
            if (const auto* floats = reinterpret_cast<const float*>(a1)) {
                m_scriptFloat = floats[0];
                m_scriptFloat3 = floats[1];
                m_scriptFloat4 = floats[2];
                m_scriptFloat5 = floats[3];
            }
            break;
        // Replaces the duration outright, so it can also shorten the effect: a value at or below
        // m_frame ends it on the next counted step.
        case MsgNo(QelEffectMsg::kDuration): m_duration = int32_t(a1); break;
        case MsgNo(QelEffectMsg::kPrimPhase):
            // The range test is on the id sent in a1, not on this effect's own m_effectId.
            if (a1 >= kQelFirstPhaseId && a1 <= kQelLastPhaseId && m_lastPrim)
                m_lastPrim->m_spawnState = int32_t(a2);
            break;
        default: break;
    }
}

// The first value picks one of three uses: a colour mode, a colour preset or a plain level. In the
// first two, m_pos carries the colour instead of a place, and m_hasColourPreset records that.
void CQelEffect::TakeValue(intptr_t value, intptr_t preset, intptr_t extra) {
    if (value == kQelColourModeValue) {
        if (preset == 128) m_pos = {-1, -1, -1};
        if (preset == 130) m_pos = {-2, -2, -2};
        // An unknown mode leaves the flag as it was; this path never clears it.
        m_hasColourPreset = m_hasColourPreset || preset == 128 || preset == 130;
        return;
    }
    if (value != kQelColourPresetValue) {
        // Capped from above only: 70 becomes 50, while 10 or a negative value passes through.
        m_scriptInt2 = int32_t(std::min<intptr_t>(value, kQelHighestLevel));
        return;
    }
    switch (preset) {
        case 128: m_pos = {250, 150, 150}; break;
        case 130:
        case 250: m_pos = {200, 200, 0}; break;
        case 169: m_pos = {180, 180, 250}; break;
        case 792:
        case 824:
        case 925: m_pos = {250, 250, 250}; break;
        case 243:
            m_pos = {250, 250, 250};
            m_duration = int32_t(extra);
            break;
        case 1058:
            m_pos = {250, 150, 150};
            m_duration = int32_t(extra);
            break;
        default: return;
    }
    // Reached only by a known preset, since the default case returns with colour and flag
    // untouched.
    m_hasColourPreset = true;
}

void CQelEffect::KeepAlive(int32_t frames) {
    // Added in 64 bits because m_frame plus a large request could overflow int32_t.
    const int64_t wanted = int64_t{m_frame} + frames;
    // The lower bound is the present duration, so a request can extend the effect but not shorten
    // it. On frame 90, a request for 20 turns a duration of 100 into 110 and leaves one of 200
    // alone.
    m_duration = int32_t(std::clamp<int64_t>(wanted, m_duration, INT32_MAX));
}

// Returning true leaves the driver to count frames up to the duration. A null script is no
// substitute, as the driver treats it as an invalid id.
bool NoScript(CQelEffect&, const EffectRow&) { return true; }

// The ids without a script: the invalid ones of the main range, and those that only count frames.
EffectRows FrameCountRows() {
    // Rows 161 and 198 have a duration of 0 and so end on their first counted step.
    static constexpr EffectRow kRows[] = {
        {.id = 19, .script = nullptr, .duration = 50},
        {.id = 105, .script = NoScript, .duration = 250},
        {.id = 161, .script = NoScript, .duration = 0},
        {.id = 198, .script = NoScript, .duration = 0},
        {.id = 243, .script = nullptr, .duration = 9999},
        {.id = 357, .script = NoScript, .duration = 99999999},
        {.id = 443, .script = NoScript, .duration = 30},
        {.id = 489, .script = NoScript, .duration = 400, .alwaysRun = true},
        {.id = 490, .script = NoScript, .duration = 400, .alwaysRun = true},
        {.id = 511, .script = NoScript, .duration = 10},
        {.id = 591, .script = NoScript, .duration = 200},
        {.id = 657, .script = NoScript, .duration = 50},
        {.id = 658, .script = NoScript, .duration = 50},
        {.id = 659, .script = NoScript, .duration = 50},
        {.id = 660, .script = NoScript, .duration = 50},
        {.id = 661, .script = NoScript, .duration = 50},
        {.id = 662, .script = NoScript, .duration = 50},
        {.id = 663, .script = NoScript, .duration = 50},
        {.id = 664, .script = NoScript, .duration = 50},
        {.id = 855, .script = NoScript, .duration = 300},
        {.id = 968, .script = NoScript, .duration = 99999999},
        {.id = 974, .script = NoScript, .duration = 99999999},
        {.id = 976, .script = NoScript, .duration = 99999999},
        {.id = 977, .script = NoScript, .duration = 99999999},
        {.id = 978, .script = NoScript, .duration = 99999999},
        {.id = 979, .script = NoScript, .duration = 99999999},
        {.id = 980, .script = NoScript, .duration = 99999999},
        {.id = 981, .script = NoScript, .duration = 99999999},
        {.id = 982, .script = NoScript, .duration = 99999999},
        {.id = 983, .script = NoScript, .duration = 99999999},
        {.id = 984, .script = NoScript, .duration = 99999999},
        {.id = 985, .script = NoScript, .duration = 99999999},
        {.id = 986, .script = NoScript, .duration = 99999999},
        {.id = 989, .script = NoScript, .duration = 99999999},
        {.id = 990, .script = NoScript, .duration = 99999999},
        {.id = 991, .script = NoScript, .duration = 99999999},
        {.id = 992, .script = NoScript, .duration = 99999999},
        {.id = 993, .script = NoScript, .duration = 99999999},
        {.id = 994, .script = NoScript, .duration = 99999999},
        {.id = 995, .script = NoScript, .duration = 99999999},
        {.id = 996, .script = NoScript, .duration = 99999999},
        {.id = 997, .script = NoScript, .duration = 99999999},
        {.id = 998, .script = NoScript, .duration = 99999999},
        {.id = 999, .script = NoScript, .duration = 99999999},
        {.id = 1000, .script = NoScript, .duration = 99999999},
        {.id = 1001, .script = NoScript, .duration = 99999999},
        {.id = 1002, .script = NoScript, .duration = 99999999},
        {.id = 1005, .script = NoScript, .duration = 99999999},
        {.id = 1007, .script = NoScript, .duration = 99999999},
        {.id = 1008, .script = NoScript, .duration = 99999999},
        {.id = 1009, .script = NoScript, .duration = 99999999},
        {.id = 1010, .script = NoScript, .duration = 99999999},
        {.id = 1011, .script = NoScript, .duration = 99999999},
        {.id = 1012, .script = NoScript, .duration = 99999999},
        {.id = 1013, .script = NoScript, .duration = 99999999},
        {.id = 1014, .script = NoScript, .duration = 99999999},
        {.id = 1022, .script = NoScript, .duration = 999},
        {.id = 1023, .script = NoScript, .duration = 999},
        {.id = 1024, .script = NoScript, .duration = 999},
        {.id = 1025, .script = NoScript, .duration = 999},
        {.id = 1027, .script = NoScript, .duration = 999},
        {.id = 1034, .script = NoScript, .duration = 999},
        {.id = 1035, .script = NoScript, .duration = 999},
        {.id = 1036, .script = NoScript, .duration = 999},
        {.id = 1038, .script = NoScript, .duration = 9999},
        {.id = 1039, .script = NoScript, .duration = 999},
        {.id = 1056, .script = NoScript, .duration = 9999},
        {.id = 1058, .script = NoScript, .duration = 9999},
        {.id = 1059, .script = NoScript, .duration = 350},
        {.id = 1060, .script = NoScript, .duration = 9999},
    };
    return kRows;
}
