// The sliding, homing and animated squares, the emitter and the water column: their steps on the
// effect stage, the effects the emitter launches and the triangles their draws queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/player_status.h"
#include "effect/prim/effect_prim.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "square_prims_fixture.h"
#include "support/bare_actor.h"

namespace {

constexpr int32_t kMovingAim = 86, kMovingSlide = 92, kMovingToPoint = 119, kMovingEmitter = 120,
                  kMovingHoming = 122, kMovingStrike = 125, kMovingToPointDim = 126, kMovingWaterColumn = 142,
                  kMovingSpinningSquare = 143, kMovingCrossfade = 148;
// Ids a float cannot tell apart: 2^24 + 1 rounds to 2^24.
constexpr uint32_t kMovingFarTargetId = 0x01000001, kMovingNearMissId = 0x01000000;

// Runs the square prims against actors the test places itself. m_actors owns the actors until the
// fixture ends, while m_host.actors holds plain pointers. A test can therefore take an actor out
// of the host's list in mid-flight without destroying the object.
class MovingSquares : public SquarePrims {
protected:
    // The returned pointer stays valid when m_actors grows, because each actor is a separate heap
    // object and only the unique_ptr moves.
    testing_support::BareActor* AddActor(uint32_t id, Vector3d at) {
        auto& actor = m_actors.emplace_back(std::make_unique<testing_support::BareActor>());
        actor->m_gid = id;
        actor->m_pos = at;
        m_host.actors.push_back(actor.get());
        return actor.get();
    }
    // A homing square: a head of the given speed and a live trail, pointed at the target id.
    CEffectPrim* LaunchHoming(int32_t id, uint32_t targetId, float speed = 2) {
        CEffectPrim* prim = Launch(id);
        // Long enough that the prim outlives the 52 steps of the longest homing test.
        prim->m_duration = 1000;
        prim->SetTargetId(targetId);
        // Layer 0 is the head and the others are its trail, which follows the head's earlier
        // places. Only the head needs a speed, in values[1].
        for (PrimLayer& layer : prim->m_layers) layer.state = 1;
        prim->m_layers[0].values[1] = speed;
        return prim;
    }
    // Compares screen positions only, after projecting the expected world point, so a wrong depth
    // along the same line of sight would not show here.
    void ExpectAt(const TLVertex& v, Vector3d p, const char* what) {
        const auto at = Screen(p);
        EXPECT_NEAR(v.x, at.first, 1e-3f) << what;
        EXPECT_NEAR(v.y, at.second, 1e-3f) << what;
    }

    std::vector<std::unique_ptr<testing_support::BareActor>> m_actors;
};

}  // namespace

// With a turn of 90 the square moves along +z, so corners[0].z is the distance covered. The speed
// grows by 2% a step from step 2 to step 10 and by 4% from step 11, where the alpha also starts to
// drop by 5. From 90 that takes 18 steps, so it is 0 on step 28, and the layer is switched off one
// step later.
TEST_F(MovingSquares, SlidingSquaresRiseFadeOutAndSpeedUp) {
    CEffectPrim* prim = Launch(kMovingSlide);
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.turn = 90;
    layer.values[1] = 1;
    m_stage.Run(1);
    EXPECT_NEAR(layer.corners[0].z, 1, 1e-5f) << "the first step moves at the launch speed";
    m_stage.Run(1);
    EXPECT_NEAR(layer.corners[0].z, 2.02f, 1e-5f);
    m_stage.Run(8);
    EXPECT_EQ(layer.alpha, 90);
    // Nine growths in ten steps, because the first step uses the launch speed unchanged.
    EXPECT_NEAR(layer.values[1], std::pow(1.02f, 9.0f), 1e-5f);
    m_stage.Run(1);
    EXPECT_EQ(layer.alpha, 85);
    EXPECT_NEAR(layer.values[1], std::pow(1.02f, 9.0f) * 1.04f, 1e-5f);
    EXPECT_EQ(layer.turn, 90) << "92 keeps its heading";
    m_stage.Run(17);
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_EQ(layer.state, 1) << "still on at step 28";
    m_stage.Run(1);
    EXPECT_EQ(layer.state, 0) << "gone at step 29";
}

// The target lies straight along +x from the prim, so the exact heading is 0 and whatever turn a
// layer gets is its spread. Thirty launches are made because the widest spread seen has to reach
// the limit itself, 5 or 15 degrees, and not just stay inside it.
TEST_F(MovingSquares, PointedSquaresHeadForTheTargetWithinTheirSpread) {
    for (const uint8_t narrow : {0, 1}) {
        int widest = 0;
        for (int round = 0; round < 30; ++round) {
            CEffectPrim* prim = Launch(kMovingAim);
            prim->m_pos = {10, 0, 10};
            prim->m_offset = {60, 0, 10};
            for (PrimLayer& layer : prim->m_layers) {
                layer.state = 1;
                layer.bytes[1] = narrow;
                // At -1 the layer still has one waiting step, so the first call below leaves its
                // turn alone and the second one points it.
                layer.counter = -1;
            }
            // The step function is called straight from the prim's row, without running the stage.
            FindPrimRow(kMovingAim)->step(*prim);
            EXPECT_EQ(prim->m_layers[0].turn, 0) << "a waiting layer is not pointed";
            FindPrimRow(kMovingAim)->step(*prim);
            for (const PrimLayer& layer : prim->m_layers) {
                // Headings are kept in 0..359, so one just below 0 reads as a large angle: 350
                // counts as -10 here.
                const int off = layer.turn > 180 ? layer.turn - 360 : layer.turn;
                widest = std::max(widest, std::abs(off));
                EXPECT_GE(layer.turn, 0);
                EXPECT_LT(layer.turn, 360);
            }
        }
        EXPECT_EQ(widest, narrow ? 5 : 15) << int(narrow);
    }
}

TEST_F(MovingSquares, SlidingSquareAnimationCyclesFourTexturesSixStepsEach) {
    CEffectPrim* prim = Launch(kMovingSlide, 4);
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    // High enough that the fade, which begins at step 11, cannot end the square within the 24
    // steps. It also lets the check below see that an alpha above 255 is drawn as 255.
    layer.alpha = 400;
    layer.radius = 3;
    layer.bytes[1] = 1;
    // The slot is the step number divided by 6, modulo 4. The first texture shows for only five
    // steps at the start because counting begins at step 1, and step 24 is back at slot 0.
    const int slots[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 0};
    std::vector<const RenderPrim*> drawn;
    for (int step = 0; step < 24; ++step) {
        m_stage.Run(1);
        drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0]->texture, Token(slots[step])) << "step " << step + 1;
    }
    EXPECT_EQ(RgbOf(drawn[0]->vertices[0]), 0xCDCDFFu);
    // Clearing bytes[1] turns the animation off: the draw goes back to the first texture and to a
    // slightly darker tint, whatever the counter says.
    layer.bytes[1] = 0;
    layer.corners[0] = {1, 2, 3};
    layer.turn = 0;
    drawn = Drawn(prim);
    EXPECT_EQ(drawn[0]->texture, Token(0));
    EXPECT_EQ(RgbOf(drawn[0]->vertices[0]), 0xC8C8FFu);
    EXPECT_EQ(AlphaOf(drawn[0]->vertices[0]), 255u);
    // The first corner lies 45 degrees past the turn at a distance of radius 3, about (3.12, 2,
    // 5.12).
    ExpectAt(drawn[0]->vertices[0], {1 + 3 * CosDeg(45), 2, 3 + 3 * SinDeg(45)}, "absolute corner");
}

// Both ids move alike and differ in their alpha: from step 10 to step 12 one loses 5 a step (225
// to 215), the other 3 (54 to 48).
TEST_F(MovingSquares, SquaresToAPointWaitAimFadeInAndLeaveATrail) {
    struct Case {
        int32_t id;
        int16_t alphaAt10, alphaAt12;
    };
    for (const Case& c : {Case{kMovingToPoint, 225, 215}, Case{kMovingToPointDim, 54, 48}}) {
        CEffectPrim* prim = LaunchHoming(c.id, 0, 1);
        // The point lies along -z, which is heading 270, so the travel shows in corners[0].z
        // alone.
        prim->m_offset = {0, 0, -80};
        PrimLayer& head = prim->m_layers[0];
        head.counter = -3;
        m_stage.Run(3);
        EXPECT_EQ(head.corners[0].z, 0) << c.id << " waits three steps";
        // Indexed by the number of steps after the wait, so track[1] is the place after the first
        // move.
        float track[13] = {};
        for (int n = 1; n <= 12; ++n) {
            m_stage.Run(1);
            track[n] = head.corners[0].z;
            if (n == 1) {
                EXPECT_EQ(head.turn, 270) << c.id;
            }
            if (n == 10) {
                EXPECT_EQ(head.alpha, c.alphaAt10) << c.id;
            }
        }
        EXPECT_EQ(head.alpha, c.alphaAt12) << c.id;
        EXPECT_NEAR(track[2] - track[1], -1.02f, 1e-4f) << c.id;
        // The twelfth move has grown by 2% nine times, on steps 2 to 10, and by 4% twice, on steps
        // 11 and 12.
        EXPECT_NEAR(track[12] - track[11], -std::pow(1.02f, 9.0f) * 1.04f * 1.04f, 1e-4f) << c.id;
        // The trail samples the head's path three steps apart. On step 12 the first trail layer
        // stands on the head and the next two stand where it was on steps 9 and 6. The first one's
        // alpha is 0.8 of the head's, cut to a whole number: 48 gives 38.
        EXPECT_EQ(prim->m_layers[1].corners[0].z, track[12]) << c.id;
        EXPECT_EQ(prim->m_layers[2].corners[0].z, track[9]) << c.id;
        EXPECT_EQ(prim->m_layers[3].corners[0].z, track[6]) << c.id;
        EXPECT_EQ(prim->m_layers[1].alpha, int(c.alphaAt12 * 0.8f)) << c.id;
        EXPECT_EQ(prim->m_layers[1].angle3, head.angle3) << c.id;
        EXPECT_EQ(head.angle3, (12 * 30) % 360) << c.id;
    }
}

TEST_F(MovingSquares, HomingSquaresFindTargetsWhoseIdsNeedAllThirtyTwoBits) {
    // The near miss is added first and on the opposite side. If ids were compared as floats the
    // two would be equal, and picking this actor would send the homing square off at 270 instead
    // of 90.
    AddActor(kMovingNearMissId, {-60, 0, 0});
    AddActor(kMovingFarTargetId, {60, 0, 0});
    // The player actor's own id is 7, so the target 0x02000001 can lead to it only through the
    // account id. As 2^25 + 1, that id does not fit a float either.
    m_host.player = AddActor(7, {0, 0, 60});
    g_clientContext.PlayerStatus().m_accountId = 0x02000001;
    struct Case {
        int32_t id;
        uint32_t target;
        int lowest, highest;  // of the heading after the first step
    };
    // The first heading is the direct one plus an offset: exactly 90 for the homing square, 25 to
    // 45 for the strike. The far target lies at heading 0 and the player, on +z, at 90, so the
    // player rows are the target rows plus 90.
    const Case cases[] = {{kMovingHoming, kMovingFarTargetId, 90, 90},
                          {kMovingStrike, kMovingFarTargetId, 25, 45},
                          {kMovingHoming, 0x02000001, 180, 180},
                          {kMovingStrike, 0x02000001, 115, 135}};
    for (const Case& c : cases) {
        CEffectPrim* prim = LaunchHoming(c.id, c.target);
        PrimLayer& head = prim->m_layers[0];
        m_stage.Run(1);
        EXPECT_GE(head.turn, c.lowest) << c.id << " at " << c.target;
        EXPECT_LE(head.turn, c.highest) << c.id << " at " << c.target;
        const int16_t afterAim = head.turn;
        // Of these five steps only the last, step 6, steers, and it takes 5 degrees off.
        m_stage.Run(5);
        EXPECT_EQ(head.bytes[1], 0) << c.id << " still homing in";
        EXPECT_EQ(head.turn, afterAim - 5) << c.id << ": steers from step 6";
    }
}

// bytes[1] holds the phase of the flight: 0 while homing in, 20 while turning back, 10 while
// fading out. Losing the target sends the strike straight to 10, but the homing square goes
// through 20 first.
TEST_F(MovingSquares, HomingSquaresWhoseTargetLeavesMidFlight) {
    for (const int32_t id : {kMovingHoming, kMovingStrike}) {
        testing_support::BareActor* target = AddActor(kMovingFarTargetId, {60, 0, 0});
        CEffectPrim* prim = LaunchHoming(id, kMovingFarTargetId);
        prim->m_pos = {0, 0, 0};
        PrimLayer& head = prim->m_layers[0];
        m_stage.Run(10);
        // Only the host's list forgets the actor. The object lives on in m_actors, so the prim
        // notices the loss because the lookup by id now fails.
        std::erase(m_host.actors, target);
        m_stage.Run(1);
        if (id == kMovingStrike) {
            EXPECT_EQ(head.bytes[1], 10) << "the strike fades out at once";
            m_host.actors.clear();
            continue;
        }
        EXPECT_EQ(head.bytes[1], 20) << "the homing square turns back";
        float farthest = 0, distance = 0;
        // The square still swings outward for a while after the loss, so the test records the
        // greatest distance and checks that the last one is clearly smaller.
        for (int n = 12; n <= 50; ++n) {
            m_stage.Run(1);
            distance = std::hypot(head.corners[0].x, head.corners[0].z);
            farthest = std::max(farthest, distance);
        }
        EXPECT_EQ(head.bytes[1], 20);
        EXPECT_LT(distance, farthest - 8) << "on its way back to the start";
        m_stage.Run(1);
        EXPECT_EQ(head.bytes[1], 10) << "fades after step 50";
        const int16_t turn = head.turn, alpha = head.alpha;
        m_stage.Run(1);
        EXPECT_EQ(head.turn, turn - 1) << "spiralling";
        EXPECT_EQ(head.alpha, alpha - 5);
        m_host.actors.clear();
    }
}

// No actor has id 99, so the strike starts out in its fading phase and the preset turn of 77 stays
// until the steering begins on step 6.
TEST_F(MovingSquares, StrikeWithoutATargetIsNeverPointed) {
    CEffectPrim* prim = LaunchHoming(kMovingStrike, 99);
    PrimLayer& head = prim->m_layers[0];
    head.turn = 77;
    m_stage.Run(1);
    EXPECT_EQ(head.bytes[1], 10);
    EXPECT_EQ(head.corners[0].x, 0) << "the first step stops before moving";
    EXPECT_EQ(head.angle3, 0);
    m_stage.Run(19);
    EXPECT_EQ(head.turn, 77 - 15) << "one a step from step 6";
    // Step 1 changes nothing. Steps 2 to 5 add 8 each, which makes 32, and steps 6 to 20 add 8 - 5
    // = 3 each, which makes 45, so the alpha is 77.
    EXPECT_EQ(head.alpha, 4 * 8 + 15 * 3) << "gains 8 and loses 5 from step 6 to 20";
    // The first trail layer last copied the head on step 18, when the head's alpha was 32 + 13 * 3
    // = 71. That gives 56, and it has lost 10 more by step 20.
    EXPECT_EQ(prim->m_layers[1].alpha, int(71 * 0.8f) - 10) << "the trail fades too";
    // Nineteen moves of 2, since the first step did not move. The tolerance allows for the
    // slightly bent path, whose ends are a little closer together than its length.
    EXPECT_NEAR(std::hypot(head.corners[0].x, head.corners[0].z), 19 * 2, 0.6f);
}

TEST_F(MovingSquares, HomingSquaresDrawByColourAndTheDimOneStandsUpright) {
    struct Case {
        int32_t id;
        uint8_t colour;
        size_t triangles;
        uint32_t rgb, destBlend;
    };
    // Colour 3 draws nothing for the plain square to a point, but the dim one still draws with it,
    // in green. Only the strike's colour 2 uses alpha blending here.
    const Case cases[] = {{kMovingToPoint, 0, 2, 0x5050FF, kOne},
                          {kMovingHoming, 1, 2, 0x50FF50, kOne},
                          {kMovingStrike, 2, 2, 0xFFFFFF, kInvSrcAlpha},
                          {kMovingToPoint, 3, 0, 0, 0},
                          {kMovingToPointDim, 3, 2, 0x50FF50, kOne}};
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(c.id);
        prim->m_pos = {50, 50, 50};
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        // The smallest alpha that still draws. Setting it to 0 further down must queue nothing.
        layer.alpha = 1;
        layer.bytes[3] = c.colour;
        layer.angle3 = 300;
        layer.turn = 90;
        layer.radius = 4;
        layer.corners[0] = {1, 2, 3};
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), c.triangles) << c.id << " colour " << int(c.colour);
        if (drawn.empty()) continue;
        EXPECT_EQ(RgbOf(drawn[0]->vertices[0]), c.rgb) << c.id;
        EXPECT_EQ(drawn[0]->destBlend, c.destBlend) << c.id;
        // Corner 1 at 300 + 90 - 360 = 30 degrees, not moved by m_pos.
        const Vector3d corner = c.id == kMovingToPointDim
                                    ? Vector3d{1, 2 + 4 * SinDeg(30), 3 + 4 * CosDeg(30)}
                                    : Vector3d{1 + 4 * CosDeg(30), 2, 3 + 4 * SinDeg(30)};
        ExpectAt(drawn[0]->vertices[0], corner, "corner 1");
        layer.alpha = 0;
        EXPECT_TRUE(Drawn(prim).empty()) << c.id;
    }
}

// The launches happen in Render, not in the step, so drawing one step three times launches three
// times. Kind 1 launches on each of the 16 steps, 16 * 3 = 48. Kind 0 launches only on steps 8 and
// 16, 2 * 3 = 6. Kind 2, or effects switched off, launches nothing.
TEST_F(MovingSquares, EmitterLaunchesOnEveryDrawnFrameOfItsSteps) {
    m_host.player = AddActor(7, {});
    struct Case {
        uint8_t kind;
        int effectsOn;
        size_t launches;
        int32_t effectId;
    };
    const Case cases[] = {{0, 1, 6, 552}, {1, 1, 48, 556}, {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 1, 0, 0}};
    for (const Case& c : cases) {
        g_clientContext.GameOptionFlags().m_isEffectOn = c.effectsOn;
        m_host.effects.clear();
        CEffectPrim* prim = Launch(kMovingEmitter);
        prim->m_offset = {100, 0, 0};
        for (PrimLayer& layer : prim->m_layers) {
            layer.state = 1;
            // At speed 1 along +x a layer's x equals the number of steps run, so the recorded
            // positions below also tell on which step an effect was launched.
            layer.values[1] = 1;
        }
        prim->m_layers[0].bytes[0] = c.kind;
        for (int tick = 0; tick < 16; ++tick) {
            m_stage.Run(1);
            for (int frame = 0; frame < 3; ++frame) prim->Render(m_view);
        }
        EXPECT_EQ(prim->m_layers[3].corners[0].x, 16) << "every layer moves";
        ASSERT_EQ(m_host.effects.size(), c.launches) << int(c.kind) << " effects " << c.effectsOn;
        for (size_t i = 0; i < c.launches; ++i) {
            const testing_support::RecordingQelEffect& effect = *m_host.effects[i];
            EXPECT_EQ(effect.m_effectId, c.effectId);
            ASSERT_EQ(effect.m_messages.size(), 1u);
            EXPECT_EQ(effect.m_messages[0].message, 14);
            if (c.kind == 0) {
                // The first three effects come from the frames of step 8 and the other three from
                // step 16. The saved height tells the two apart, 1 and then 0.
                const float counter = i < 3 ? 8 : 16;
                EXPECT_EQ(effect.m_targetX, counter) << "the head's place";
                EXPECT_EQ(effect.m_savedPos.x, counter);
                EXPECT_EQ(effect.m_savedPos.y, i < 3 ? 1 : 0);
            } else {
                // Three launches share a step: effects 0 to 2 belong to step 1, effects 3 to 5 to
                // step 2.
                EXPECT_EQ(effect.m_targetX, float(i / 3 + 1));
                EXPECT_EQ(effect.m_messages[0].args[1], 0) << "no second point";
            }
        }
        prim->m_duration = 0;
        m_stage.Run(1);
    }
}

TEST_F(MovingSquares, SpinningSquarePlaysItsTexturesAndSpinsByItsMode) {
    struct Case {
        float mode;
        int16_t turn, phase;
        uint32_t destBlend;
    };
    // Only mode 0 spins, by 6 degrees a step in turn and 3 in angle3. After 36 steps that is 216
    // and 108. Modes 1 and 2 keep their angles, and mode 1 alone uses alpha blending.
    for (const Case& c : {Case{0, 36 * 6 % 360, 36 * 3 % 360, kOne}, Case{1.0f, 10, 20, kInvSrcAlpha},
                          Case{2.0f, 10, 20, kOne}}) {
        CEffectPrim* prim = Launch(kMovingSpinningSquare, 9);
        prim->m_motionCount = 9;
        PrimLayer& layer = prim->m_layers[0];
        layer.state = 1;
        layer.alpha = 200;
        layer.radius = 18;
        layer.values[2] = c.mode;
        layer.turn = c.mode == 0 ? 0 : 10;
        layer.angle3 = c.mode == 0 ? 0 : 20;
        // The texture index is the step number divided by 4, so the first one shows for three
        // steps and the later ones for four. Nine textures make a cycle of 36 steps.
        const int frames[] = {0, 0, 0, 1, 1, 1, 1, 2};
        for (const int frame : frames) {
            m_stage.Run(1);
            EXPECT_EQ(Drawn(prim)[0]->texture, Token(frame));
        }
        // Step 35, the last one before the wrap: 35 / 4 = 8.
        m_stage.Run(27);
        EXPECT_EQ(layer.values[1], 8);
        m_stage.Run(1);
        EXPECT_EQ(layer.values[1], 0) << "back to the first at step 36";
        EXPECT_EQ(layer.turn, c.turn) << c.mode;
        EXPECT_EQ(layer.angle3, c.phase) << c.mode;
        EXPECT_EQ(Drawn(prim)[0]->destBlend, c.destBlend) << c.mode;
    }
}

TEST_F(MovingSquares, CrossfadeSquareSwapsItsTexturesOverTwoHundredFiftySixSteps) {
    CEffectPrim* prim = Launch(kMovingCrossfade, 2);
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.radius = 20;
    layer.turn = 15;
    layer.angle3 = 40;
    // The draw works out both alphas from the counter, so the test sets it directly. Past the
    // middle the first texture loses 2 a step: at 200 it has 255 - 72 * 2 = 111. The second
    // texture has the rest up to 255.
    for (const auto& [count, first] : {std::pair{0, 0u}, {128, 255u}, {200, 111u}, {255, 1u}}) {
        layer.counter = count;
        const auto drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_EQ(AlphaOf(drawn[0]->vertices[0]), first) << count;
        EXPECT_EQ(AlphaOf(drawn[2]->vertices[0]), 255 - first) << count;
        EXPECT_EQ(drawn[0]->texture, Token(0));
        EXPECT_EQ(drawn[2]->texture, Token(1));
    }
    layer.counter = 0;
    m_stage.Run(3);
    EXPECT_EQ(layer.counter, 3);
    EXPECT_EQ(layer.turn, 15) << "neither turns";
    EXPECT_EQ(layer.angle3, 40) << "nor pulses";
    layer.counter = -1;
    EXPECT_TRUE(Drawn(prim).empty()) << "a layer counting up to its start waits";
}

TEST_F(MovingSquares, WaterColumnPlaysFourTextureSequences) {
    CEffectPrim* prim = Launch(kMovingWaterColumn, 117);
    prim->m_pos = {5, 0, 0};
    PrimLayer& layer = prim->m_layers[0];
    layer.state = 1;
    layer.alpha = 230;
    layer.radius = 10;
    layer.turn = 90;
    // One step short of 29, where the alpha is checked just before three of the sequences wrap.
    layer.counter = 28;
    m_stage.Run(1);
    EXPECT_EQ(layer.alpha, 230);
    std::vector<const RenderPrim*> drawn;
    // Three sequences run for 30 steps and wrap at step 30: 87 to 116, 0 to 29 and 30 to 59. The
    // fourth is 33 plus the counter at both steps, so it moves on from 62 to 63 without wrapping.
    for (const auto& [count, slots] :
         {std::pair{29, std::array{116, 29, 59, 62}}, {30, std::array{87, 0, 30, 63}}}) {
        layer.counter = count;
        drawn = Drawn(prim);
        ASSERT_EQ(drawn.size(), 8u);
        for (int q = 0; q < 4; ++q) EXPECT_EQ(drawn[2 * q]->texture, Token(slots[size_t(q)])) << count;
    }
    // The lower face's first corner (s/2, 0, 0) turned by 90 degrees, then moved by m_pos.
    ExpectAt(drawn[2]->vertices[0], {5 + 5 * CosDeg(90), 0, 5 * SinDeg(90)}, "lower face");
    layer.counter = -4;
    EXPECT_TRUE(Drawn(prim).empty());
    layer.counter = 0;
    layer.alpha = 0;
    EXPECT_TRUE(Drawn(prim).empty());
}
