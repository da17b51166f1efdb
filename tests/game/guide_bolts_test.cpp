// The guide's bolts end to end: the scripted map server's answer to the bolts line, taken by the
// game mode, makes the client's own skill rows launch the volley on the jelly, one bolt per level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "game/skill_effect_services.h"
#include "map_leg_answer.h"
#include "packet_pump.h"
#include "recording_actor.h"
#include "world/frame_markers.h"
#include "writers/login_server_script.h"

namespace game_test::guide_bolts {
namespace {

class GuideBolts : public PacketPump {};

TEST_F(GuideBolts, TheBoltsLineRainsThreeBoltsOnTheJelly) {
    RegisterSkillEffectServices();  // as the client's start-up does
    g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    g_frameMarkers.tickCount = 1;  // each step of the effect one frame
    RecordingActor* guide = AddActor(LoginServerScript::kGuideId);
    RecordingActor* jelly = AddActor(LoginServerScript::kJellyId);
    guide->forward = jelly->forward = true;
    guide->m_pos = {15, 0, 0};
    jelly->m_pos = {-20, 0, 0};
    Pump(MapLegAnswerToLine("Demo : bolts"));

    CQelEffect* volley = nullptr;
    for (const AttachedEffect& e : jelly->m_effectList)
        if (e.effectId == 26) volley = e.effect;
    ASSERT_NE(volley, nullptr) << "the bolt skill's row launches the volley on its target";
    // Bolts fall at frames 12, 22 and 32 and last 70 frames: all three are still falling at 40.
    for (int frame = 0; frame < 40; ++frame) ASSERT_TRUE(volley->OnProcess()) << frame;
    int bolts = 0;
    for (const CEffectPrim* prim : volley->m_prims) bolts += prim->m_primId == 16;
    EXPECT_EQ(bolts, 3);
}

}  // namespace
}  // namespace game_test::guide_bolts
