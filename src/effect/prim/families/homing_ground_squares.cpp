// Homing ground squares: a spinning square with a trail of three fainter copies that glides over the
// ground to a point or homes in on an actor, and the emitter that drops effects along its way.
#include <algorithm>

#include "actor/actor_directory_port.h"
#include "actor/game_actor.h"
#include "actor/qel_effect_msgs.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/families/square_family_rules.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

// Flies squares over the ground along a heading and lets an emitter launch effects on its way.
// Layer 0 is the head: it carries the counter, heading, speed and steering mode, and
// HomingTrailCopy fills the other layers from it. The two homing steps call HomingBegin, then
// steer or fade, then HomingEnd, so the move uses the heading just set. The emitter moves its live
// layers without a trail, and its draw launches effects through the player instead of emitting
// quads.
constexpr uint8_t kHomingLive = 1, kHomingGone = 0;
// Steering modes of the homing squares.
constexpr uint8_t kHomeIn = 0, kHomeFade = 10, kHomeReturn = 20;
constexpr int32_t kHomingSpin = 30, kHomingCopyEvery = 3, kHomingAimTolerance = 3, kHomingSteer = 5;
constexpr uint16_t kHomingAdditive = 0, kHomingBlended = 1;
constexpr int32_t kEmitterEffect = 552, kEmitterStreamEffect = 556;
constexpr uint8_t kEmitterDrops = 0, kEmitterStream = 1;

struct HomingFade {
    int32_t inStep, inLimit, outStep;
};
constexpr HomingFade kSquareFade = {25, 250, 5}, kDimSquareFade = {6, 60, 3};

// Moves in x and z only: heading 0 goes along x, 90 along z, and the height stays.
void HomingMove(PrimLayer& layer) {
    const float speed = layer.values[1];
    layer.corners[0].x += speed * CosDeg(layer.turn);
    layer.corners[0].z += speed * SinDeg(layer.turn);
}

// At 30 degrees a step, twelve steps make a full turn.
void HomingSpin(PrimLayer& layer) { layer.angle3 = int16_t(SquareWrapOnce(layer.angle3 + kHomingSpin)); }

// Each trail copy takes the place and spin of the one ahead and 80 % of its alpha.
void HomingTrailCopy(CEffectPrim& prim, int32_t n) {
    // Copying on every third count leaves each copy three steps behind the one ahead.
    if (n % kHomingCopyEvery != 0) return;
    // Goes from the last copy to the first, so each takes what the one ahead held before this
    // pass. The other way round, all would end up at the head's place.
    for (int j = kPrimLayerCount - 1; j >= 1; --j) {
        PrimLayer& copy = prim.m_layers[j];
        const PrimLayer& ahead = prim.m_layers[j - 1];
        copy.corners[0] = ahead.corners[0];
        copy.angle3 = ahead.angle3;
        // Under a head steady at 250 the copies settle at 200, 160 and 128.
        copy.alpha = int16_t(float(ahead.alpha) * 0.8f);
    }
}

int16_t HomingBearing(const Vector3d& from, const Vector3d& to) {
    int16_t bearing = 0;
    AngleFromVector(to.x - from.x, to.z - from.z, &bearing);
    return bearing;
}

// The head's straight run to m_offset, fading in and out by the given amounts.
void SquareToPoint(CEffectPrim& prim, const HomingFade& fade) {
    PrimLayer& head = prim.m_layers[0];
    if (head.state != kHomingLive) return;
    const int32_t n = ++head.counter;
    // A counter that starts below 0 delays the flight; nothing moves until it reaches 1.
    if (n <= 0) return;
    HomingSpin(head);
    if (n == 1) {
        // The bearing is taken once, so the run stays straight. There is no test for arrival; the
        // fade ends the flight.
        head.turn = HomingBearing(prim.m_pos, prim.m_offset);
    } else if (n <= 10) {
        head.alpha = int16_t(std::min(head.alpha + fade.inStep, fade.inLimit));
        head.values[1] *= 1.02f;
    } else {
        head.alpha = int16_t(head.alpha - fade.outStep);
        head.values[1] *= 1.04f;
        // With kSquareFade from alpha 0, count 10 reaches 225, count 55 reaches 0 and count 56
        // falls below it, which puts the head out.
        if (head.alpha < 0) {
            head.alpha = 0;
            head.state = kHomingGone;
        }
    }
    HomingMove(head);
    HomingTrailCopy(prim, n);
}

// The target actor, kept by its whole id: the player's own id names the player actor.
const CGameActor* HomingTarget(const CEffectPrim& prim) {
    // Looked up anew on each step, so the primitive keeps no actor pointer between steps. Null
    // when there is no directory.
    const CActorDirectoryPort* host = GetActorDirectory();
    if (!host) return nullptr;
    if (prim.m_targetId == g_clientContext.PlayerStatus().m_accountId) return host->GetPlayer();
    return host->FindActor(prim.m_targetId);
}

// Turns the head by 5 toward the bearing unless it is within 3 of it (plain integers, no wrap);
// true when it was within.
bool HomingSteer(PrimLayer& head, const Vector3d& aim) {
    const int16_t a = HomingBearing(head.corners[0], aim);
    // Away from the wrap the window is seven whole degrees wide, so steps of 5 cannot jump across
    // it.
    if (head.turn >= a - kHomingAimTolerance && head.turn <= a + kHomingAimTolerance) return true;
    // The scheme alone picks the side, not the shorter way. With heading 100 and bearing 90,
    // scheme 0 goes 95, 90 and is aligned, while another scheme goes 105, 110 and on round the
    // circle.
    head.turn = SquareFold(head.turn + (head.scheme() == 0 ? -kHomingSteer : kHomingSteer));
    return false;
}

// Every layer loses 5 alpha, going out below 0, while the head spirals.
void HomingFadeOut(CEffectPrim& prim) {
    for (PrimLayer& layer : prim.m_layers) {
        // Covers the copies too, but on every third count the trail copy in HomingEnd sets their
        // alpha again from the layer ahead.
        layer.alpha = int16_t(layer.alpha - 5);
        if (layer.alpha < 0) {
            layer.alpha = 0;
            layer.state = kHomingGone;
        }
    }
    PrimLayer& head = prim.m_layers[0];
    head.turn = SquareFold(head.turn + (head.scheme() == 0 ? -1 : 1));
}

struct HomingStart {
    int32_t n;
    const CGameActor* target;
};

// Counts the head's step and finds the target; n 0 when the step goes no further.
HomingStart HomingBegin(CEffectPrim& prim, bool strike) {
    PrimLayer& head = prim.m_layers[0];
    if (head.state != kHomingLive) return {0, nullptr};
    const int32_t n = ++head.counter;
    if (n <= 0) return {0, nullptr};
    const CGameActor* target = HomingTarget(prim);
    uint8_t& mode = head.bytes[1];
    // A strike without a target goes straight to its fade. The homing square heads back instead,
    // unless its mode is already fade or return.
    if (!target) {
        if (strike)
            mode = kHomeFade;
        else if (mode < kHomeFade)
            mode = kHomeReturn;
        // Both callers read the target's position at count 1 without a check, so this return must
        // stay. From count 2 on they can get a null target and test for it.
        if (n == 1) return {0, nullptr};
    }
    HomingSpin(head);
    return {n, target};
}

void HomingEnd(CEffectPrim& prim, int32_t n) {
    // Moves before copying, so the first copy takes the head's new place.
    HomingMove(prim.m_layers[0]);
    HomingTrailCopy(prim, n);
}

bool StepSquareToPoint(CEffectPrim& p) {
    SquareToPoint(p, kSquareFade);
    return true;
}

bool StepSquareToPointDim(CEffectPrim& p) {
    SquareToPoint(p, kDimSquareFade);
    return true;
}

bool StepSquareHoming(CEffectPrim& p) {
    const auto [n, target] = HomingBegin(p, false);
    if (n == 0) return true;
    PrimLayer& head = p.m_layers[0];
    uint8_t& mode = head.bytes[1];
    if (n == 1) {
        // Starts 90 degrees to the side from which HomingSteer turns back: scheme 0 begins at +90
        // and steers down. For a target that keeps its bearing, that takes 18 steering steps and
        // makes an arc.
        head.turn = SquareFold(HomingBearing(p.m_pos, target->m_pos) + (head.scheme() == 0 ? 90 : -90));
    } else if (n <= 20) {
        head.alpha = int16_t(std::min(head.alpha + 15, 250));
    } else if (n > 140 || (n > 90 && head.kind() == 1)) {
        // Kind 1 gets 90 counts before it fades, other kinds 140.
        mode = kHomeFade;
    }
    // For the first five counts the square flies straight on its starting heading.
    if (n > 5) {
        if (mode == kHomeIn && target) {
            // The result is ignored, so the square goes on following the target after it is
            // aligned.
            HomingSteer(head, target->m_pos);
        } else if (mode == kHomeFade) {
            HomingFadeOut(p);
        } else if (mode == kHomeReturn) {
            HomingSteer(head, p.m_pos);
            // The fade set here begins on the next step, since this step has already chosen its
            // branch.
            if (n > 50) mode = kHomeFade;
        }
    }
    HomingEnd(p, n);
    return true;
}

bool StepSquareStrike(CEffectPrim& p) {
    const auto [n, target] = HomingBegin(p, true);
    if (n == 0) return true;
    PrimLayer& head = p.m_layers[0];
    uint8_t& mode = head.bytes[1];
    if (n == 1) {
        // Between 25 and 45 degrees for a random number that is not negative, a flatter arc than
        // the homing square's 90.
        const int off = EffectRand() % 21 + 25;
        head.turn = SquareFold(HomingBearing(p.m_pos, target->m_pos) + (head.scheme() == 0 ? off : -off));
    } else if (n <= 20) {
        head.alpha = int16_t(std::min(head.alpha + 8, 120));
    } else {
        // Limits the steering to counts 6 to 20, even if the square was never aligned.
        mode = kHomeFade;
    }
    if (n > 5) {
        if (mode == kHomeIn && target) {
            // Once aligned, the strike stops following the target and fades from the next step on.
            if (HomingSteer(head, target->m_pos)) mode = kHomeFade;
        } else if (mode == kHomeFade) {
            HomingFadeOut(p);
        }
    }
    HomingEnd(p, n);
    return true;
}

bool StepEmitterToPoint(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kHomingLive) continue;
        const int32_t n = ++layer.counter;
        if (n <= 0) continue;
        // Every live layer takes its own heading at its own count 1, from the same two points.
        if (n == 1) layer.turn = HomingBearing(p.m_pos, p.m_offset);
        HomingMove(layer);
    }
    return true;
}

void DrawHomingGroundSquares(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : prim.m_layers) {
        if (layer.state != kHomingLive || layer.alpha < 1) continue;
        uint8_t red = 80, green = 80, blue = 255;
        uint16_t blendMode = kHomingAdditive;
        // Picks the colour; for a value above 2 the continue leaves the switch and goes on to the
        // next layer, drawing nothing.
        switch (layer.bytes[3]) {
            case 0: break;
            case 1:
                green = 255;
                blue = 80;
                break;
            case 2:
                red = green = 255;
                blendMode = kHomingBlended;
                break;
            default: continue;
        }
        Vector3d p[4];
        SquareFlatCorners(p, SquareWrapOnce(layer.angle3 + 90), layer.radius, layer.corners[0]);
        prim.EmitQuad(&counter, SquareDrawnAlpha(layer.alpha), p[0], p[1], p[2], p[3], view, blendMode, 0, 1,
                      red, green, blue, 0, 1, 0, 1, 0);
    }
}

void DrawUprightSquares(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : prim.m_layers) {
        if (layer.state != kHomingLive || layer.alpha < 1) continue;
        const float r = layer.radius, cd = CosDeg(layer.turn), sd = SinDeg(layer.turn);
        const Vector3d& c = layer.corners[0];
        Vector3d p[4];
        for (int j = 1; j <= 4; ++j) {
            const int g = SquareWrapOnce(layer.angle3 + 90 * j);
            // The square stands upright along its heading: the cosine reaches forward, the sine
            // upward. At g 0 the corner lies r ahead of the centre, at g 90 it lies r above it.
            const float h = r * CosDeg(g);
            p[j - 1] = {c.x + h * cd, c.y + r * SinDeg(g), c.z + h * sd};
        }
        prim.EmitQuad(&counter, SquareDrawnAlpha(layer.alpha), p[0], p[1], p[2], p[3], view, kHomingAdditive,
                      0, 1, 80, 255, 80, 0, 1, 0, 1, 0);
    }
}

void DrawEmitterDrops(CEffectPrim& p, const Matrix&) {
    const PrimLayer& head = p.m_layers[0];
    if (head.state != kHomingLive) return;
    const CActorDirectoryPort* host = GetActorDirectory();
    CGameActor* player = host ? host->GetPlayer() : nullptr;
    // The effects are launched through the player's actor, so without one nothing is dropped.
    if (!player) return;
    const uint8_t kind = head.bytes[0];
    if (kind == kEmitterDrops && head.counter % 8 == 0) {
        if (CQelEffect* effect = player->LaunchEffect(kEmitterEffect, {}, 0)) {
            // Carries the count in x and alternates y between drops: 1 at count 8, 0 at 16, 1 at
            // 24.
            const Vector3d second{float(head.counter), head.counter % 16 == 0 ? 0.0f : 1.0f, 0};
            SendEffectTarget(*effect, &p, &head.corners[0], &second);
        }
    } else if (kind == kEmitterStream) {
        // No test of the count here: this kind launches on every draw while the head is live.
        if (CQelEffect* effect = player->LaunchEffect(kEmitterStreamEffect, {}, 0))
            SendEffectTarget(*effect, &p, &head.corners[0]);
    }
}

}  // namespace

std::span<const PrimRow> HomingGroundSquaresRows() {
    static constexpr PrimRow kRows[] = {
        {119, StepSquareToPoint, DrawHomingGroundSquares}, {120, StepEmitterToPoint, DrawEmitterDrops},
        {122, StepSquareHoming, DrawHomingGroundSquares},  {125, StepSquareStrike, DrawHomingGroundSquares},
        {126, StepSquareToPointDim, DrawUprightSquares},
    };
    return kRows;
}
