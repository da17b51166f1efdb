// Effects that follow an actor named by its id: the skill rows carry the whole id to the effect, whose
// primitives home on that actor or launch their trail on it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "game/skill_effect_services.h"
#include "net/packet_builder.h"
#include "packet_pump.h"
#include "recording_actor.h"
#include "world/frame_markers.h"
#include "writers/game_packet_writer.h"

namespace game_test::target_id_effects {
namespace {

// An id a float cannot hold as a number: only its 32 bits name the actor.
constexpr uint32_t kUserId = 7301, kTargetId = 110000123;

CQelEffect* Attached(const CGameActor& actor, int32_t effectId) {
    for (const AttachedEffect& e : actor.m_effectList)
        if (e.effectId == effectId) return e.effect;
    return nullptr;
}

CEffectPrim* FirstPrim(const CQelEffect& effect, int32_t primId) {
    for (CEffectPrim* prim : effect.m_prims)
        if (prim->m_primId == primId) return prim;
    return nullptr;
}

float Distance(const Vector3d& a, const Vector3d& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class TargetIdEffects : public PacketPump {
protected:
    void SetUp() override {
        PacketPump::SetUp();
        RegisterSkillEffectServices();  // as the client's start-up does
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
        g_frameMarkers.tickCount = 1;  // each step of an effect one frame
        m_user = AddActor(kUserId);
        m_target = AddActor(kTargetId);
        m_user->forward = m_target->forward = true;
        m_user->m_pos = {0, 0, 0};
        m_target->m_pos = {0, 0, 60};
    }
    RecordingActor* m_user = nullptr;
    RecordingActor* m_target = nullptr;
};

TEST_F(TargetIdEffects, TheKicksCutHomesOnItsTarget) {
    Pump(game_packets::SkillDamage(469, kUserId, kTargetId, 0, 10, 1, 1, 6));
    CQelEffect* kick = Attached(*m_user, 553);
    ASSERT_NE(kick, nullptr) << "the skill's use launches the kick on its user";
    ASSERT_TRUE(kick->OnProcess());
    CEffectPrim* cut = FirstPrim(*kick, 122);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->m_targetId, kTargetId);
    // It sets off sideways and turns onto the target; one that lost it would head home.
    const float start = Distance(cut->m_layers[0].corners[0], m_target->m_pos);
    for (int step = 0; step < 40; ++step) ASSERT_TRUE(cut->OnProcess()) << step;
    EXPECT_LT(Distance(cut->m_layers[0].corners[0], m_target->m_pos), start - 10);
}

TEST_F(TargetIdEffects, LinkedLightsKeepTheirActorsWholeId) {
    struct Case {
        uint16_t skill;
        int32_t effect, prim;
    };
    const Case cases[] = {{445, 503, 109}, {2383, 849, 151}, {2455, 931, 151}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        PacketBuilder use(0x11a, 15);
        use.U16(2, c.skill);
        use.U16(4, 1);
        use.U32(6, kTargetId);
        use.U32(10, kUserId);
        use.U8(14, 1);
        const std::vector<uint8_t> bytes = use.Take();
        Pump(std::string(bytes.begin(), bytes.end()));
        CQelEffect* light = Attached(*m_target, c.effect);
        ASSERT_NE(light, nullptr);
        ASSERT_TRUE(light->OnProcess());
        const CEffectPrim* prim = FirstPrim(*light, c.prim);
        ASSERT_NE(prim, nullptr);
        EXPECT_EQ(prim->m_targetId, kTargetId);
    }
}

}  // namespace
}  // namespace game_test::target_id_effects
