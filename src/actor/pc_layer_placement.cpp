// Where a character's layers sit: the motion each shows, the anchor and script offsets that tie the
// head and accessories to the body, and each layer's depth step.
#include <algorithm>
#include <cmath>

#include "actor/actor_values.h"
#include "actor/pc_draw_frame.h"
#include "actor/pc_scripts.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "res/action_res.h"

namespace {

// One offset shared by all characters. LayerOffsets writes it for the head and reads it for the
// accessories, so a character's head must be placed before its accessories; otherwise they follow
// the offset left by an earlier head.
constinit HeadOffset& g_headOffset = g_actorValuesObject.Object().headOffset;

constexpr int32_t kFloatingJobFirst = 4046, kFloatingJobLast = 4048;
// Near cameras separate the head and accessories by small steps.
constexpr float kNearCameraDistance = 320;

// The substitute action of the floating jobs' attack and skill motions, or -1.
int32_t SubstituteAction(int32_t sex, int32_t action, int32_t motion) {
    // Each row serves two actions, and the column is the motion's place in the pair. Sex 0, action
    // 90 and motion 5 give row (90 - 88) / 2 = 1 and column 5 - 4 = 1, so action 7.
    static constexpr int32_t kAttackPairs[4][2] = {{6, 5}, {6, 7}, {2, 1}, {2, 3}};
    static constexpr int32_t kSkillActions[4] = {0, 6, 4, 2};
    if (action >= 88 && action <= 95) {
        const int32_t first = sex == 0 ? 4 : 3;
        if (motion != first && motion != first + 1) return -1;
        return kAttackPairs[(action - 88) / 2][motion - first];
    }
    // Action 98 gives index 1 and so action 6. From 102 on the index stays at 3, inside the table.
    if (action >= 96 && motion == 1) return kSkillActions[std::min((action - 96) / 2, 3)];
    return -1;
}

// Both motions have anchors and their first anchors are of one kind.
bool AnchorsMatch(const CMotion& a, const CMotion& b) {
    return !a.m_attachInfo.empty() && !b.m_attachInfo.empty() &&
           a.m_attachInfo[0].attr == b.m_attachInfo[0].attr;
}

}  // namespace

// A substitute action is shown by its motion 0. LayerOffsets makes the same choice for the head
// when it aligns an accessory, so the anchors belong to the head motion chosen here.
const CMotion& CPc::SelectLayerMotion(int32_t layer, const CActRes& act) const {
    const int32_t job = GetEffectiveJob();
    if (job >= kFloatingJobFirst && job <= kFloatingJobLast && layer >= kHead && layer <= kAccessory3) {
        const int32_t substitute = SubstituteAction(m_sex, m_curAction, m_curMotion);
        if (substitute != -1) return act.GetMotion(substitute, 0);
    }
    return act.GetMotion(m_curAction, m_curMotion);
}

// Adds to the offsets already there; a failed script call leaves them as they were.
void CPc::AddEditInfo(PcLayerDraw& draw, bool head) {
    int dx = 0, dy = 0;
    if (AskPcScript(head ? PcScript::HeadEditInfo : PcScript::BodyEditInfo, "ddd>dd", m_job, m_curAction,
                    m_curMotion, &dx, &dy)) {
        draw.ox += float(dx);
        draw.oy += float(dy);
    }
}

// Works in a fixed order: script offsets, anchors, the shared head offset, then the spin. Each
// step adds to the sums of those before it.
void CPc::LayerOffsets(PcLayerDraw& draw, const CMotion& motion) {
    const int32_t layer = draw.layer;
    CActRes* head = m_layerAct[kHead];
    if (layer <= kHead && m_altOutfit == 1) {
        AddEditInfo(draw, false);
        // A head of sex 0 gets both corrections: (2, -1) for the body and (1, 0) for the head make
        // (3, -1).
        if (layer == kHead && m_sex == 0) AddEditInfo(draw, true);
    }
    if (layer == kHead && m_layerAct[kBody]) {
        const CMotion& body = m_layerAct[kBody]->GetMotion(m_curAction, m_curMotion);
        if (AnchorsMatch(body, motion)) {
            // Moves the head so that its anchor lands on the body's: body (3, -40) and head (1,
            // -2) give (2, -38). The saved offset also holds the script offsets added above, cut
            // to whole numbers.
            draw.ox += float(body.m_attachInfo[0].x - motion.m_attachInfo[0].x);
            draw.oy += float(body.m_attachInfo[0].y - motion.m_attachInfo[0].y);
            g_headOffset = {int32_t(draw.ox), int32_t(draw.oy)};
        }
    }
    if (layer >= kAccessory1 && layer <= kAccessory3) {
        const CMotion* shown = &motion;
        int frame = 0;
        if (const CMotion* timed = g_clientContext.PlayerName().GetAnimFrame(
                head, draw.act, m_curAction, m_curMotion, m_motionStartTime, frame);
            timed && frame != m_curMotion) {
            shown = timed;
            // The clip changes together with the motion, so that the image drawn and the anchor
            // used below come from the same frame.
            draw.clip = &timed->GetClip(0);
        }
        if (head) {
            const CMotion& headMotion = SelectLayerMotion(kHead, *head);
            if (AnchorsMatch(*shown, headMotion)) {
                draw.ox += float(headMotion.m_attachInfo[0].x - shown->m_attachInfo[0].x);
                draw.oy += float(headMotion.m_attachInfo[0].y - shown->m_attachInfo[0].y);
            }
        }
        // The anchor difference is relative to the head, so the head's own offset goes on top.
        // Head anchor (1, -2), accessory anchor (0, -5) and head offset (2, -38) give (1, 3) + (2,
        // -38) = (3, -35).
        draw.ox += float(g_headOffset.x);
        draw.oy += float(g_headOffset.y);
    }
    float headX = float(g_headOffset.x), headY = float(g_headOffset.y);
    GetSpinOffset(layer, draw.ox, draw.oy, headX, headY);
    // Only the head stores the result of the spin step, so accessories placed later start from it.
    // For other layers headX and headY are dropped.
    if (layer == kHead) g_headOffset = {int32_t(headX), int32_t(headY)};
}

// In the alternate outfit a script value for the body or head replaces the built-in step. If the
// script fails or gives a number that isn't finite, which would spoil the depths, the steps below
// apply.
void CPc::AdjustLayerDepth(int32_t layer, SpriteQuad& quad) {
    if (m_altOutfit == 1 && layer <= kHead) {
        double oow = 0;
        if (AskPcScript(layer == kBody ? PcScript::BodyOow : PcScript::HeadOow, "ddd>l", m_job, m_curAction,
                        m_curMotion, &oow) &&
            std::isfinite(oow)) {
            quad.bottomDepth -= float(oow);
            quad.topDepth -= float(oow);
            return;
        }
    }
    // The head and accessory steps need a near camera, while the weapon's applies at any distance.
    const bool near = PcCameraDistance() < kNearCameraDistance;
    float step = 0;
    switch (layer) {
        case kHead: step = near ? 0.000025f : 0; break;
        case kAccessory1: step = near ? 0.000027f : 0; break;
        case kAccessory2: step = near ? 0.00004f : 0; break;
        case kAccessory3: step = near ? 0.00003f : 0; break;
        case kWeaponLayer: step = 0.00006f; break;
        default: break;
    }
    // Both ends move by the same amount, so the quad keeps its depth slope.
    quad.bottomDepth += step;
    quad.topDepth += step;
}
