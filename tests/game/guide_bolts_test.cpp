// The guide's bolts end to end: the scripted map server's answer to the bolts line, taken by the
// game mode, makes the client's own skill rows launch the volley on the jelly, one bolt per level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "core/packet_id_generator.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "game/skill_effect_services.h"
#include "net/net_settings.h"
#include "net/packet_builder.h"
#include "packet_pump.h"
#include "recording_actor.h"
#include "world/frame_markers.h"
#include "writers/login_server_script.h"

namespace game_test::guide_bolts {
namespace {

// The map leg's answer to the chat line, the line's id scrambled as the client sends it.
std::string MapLegAnswerTo(std::string_view line) {
    PacketBuilder say(0xf3, 5 + line.size());
    say.U16(2, static_cast<uint16_t>(5 + line.size()));
    say.Text(4, line, line.size());
    std::vector<uint8_t> bytes = say.Take();
    CPacketIdGenerator ids;
    const PacketIdSeed seed = GetMapServerSeed();
    ids.Init(seed.state, seed.multiplier, seed.increment);
    const uint16_t id = static_cast<uint16_t>((bytes[0] | bytes[1] << 8) ^ ids.Next());
    bytes[0] = static_cast<uint8_t>(id);
    bytes[1] = static_cast<uint8_t>(id >> 8);
    LoginServerScript script(LoginServerScript::Leg::Map, {});
    return script.Feed(std::string(bytes.begin(), bytes.end()));
}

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
    Pump(MapLegAnswerTo("Demo : bolts"));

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
