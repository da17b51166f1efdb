// Skeletal models drawn: the tent actor lit, the guild flag carrying its emblem, a corpse half faded;
// job 1181's effect on mesh 28, which a mesh too small for it goes without; and the skeletal
// character's shadow on the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actor/actor_states.h"
#include "actor/granny/granny_corpse3d.h"
#include "actor/granny/granny_game_actor.h"
#include "actor/granny/granny_pc.h"
#include "actor/granny_fixture.h"
#include "context/client_context.h"
#include "context/resource_names.h"
#include "effect/qel_effect.h"
#include "render/scene_renderer.h"
#include "support/golden_image.h"
#include "support/recording_actor_host.h"
#include "support/scene_display_test.h"
#include "writers/bmp_writer.h"
#include "writers/emblem_writer.h"

using granny_test::kTentModel;

namespace {

// The camera 90 units back, tilted down a little; models at the origin stand at the screen's centre.
class GrannyGolden : public SceneDisplayTestIn<granny_test::GrannyFolder> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTestIn::SetUp());
        m_host.Register();
        PutTent();
        PutMotions();
        m_view.MakeXRotation(-0.35f);
        m_view.AppendTranslation({0, 0, 90});
    }
    std::vector<uint32_t> Draw(CGameObject& object) {
        CSceneRenderer* renderer = g_sceneRendererState.renderer;
        renderer->ClearFrame(true);
        object.Render(m_view);
        EXPECT_TRUE(renderer->DrawFrame());
        return ReadScreen();
    }
    // An actor of the job standing at the origin, turned by the yaw.
    void Stand(C3dGrannyGameActor& actor, int32_t job, float yaw) {
        actor.m_gid = 40;
        actor.m_guildId = 31;
        actor.m_emblemVersion = 2;
        actor.SetJobAndSex(job, 0, 0);
        actor.OnProcess();
        actor.m_yaw = yaw;
    }

    Matrix m_view = IdentityMatrix;
    testing_support::RecordingActorHost m_host;
    testing_support::ActorClock m_clock;
    granny_test::GrannyTestClock m_granny;
};

}  // namespace

TEST_F(GrannyGolden, ATentLitFromAboveTurnedAThirdOfAQuarter) {
    C3dGrannyGameActor actor(kTentModel);
    Stand(actor, 1002, 210);
    actor.m_pos = {2, 5, 2};  // drawn 2 units back on x and z
    const std::vector<uint32_t> screen = Draw(actor);
    EXPECT_TRUE(testing_support::MatchesGolden("tests/actor/golden/granny_lit.png", screen, kWidth, kHeight));
    ASSERT_EQ(m_host.picks.size(), 1u);
    EXPECT_EQ(m_host.picks[0].id, 40u);
}

TEST_F(GrannyGolden, TheGuildFlagCarriesItsEmblem) {
    PutTent("guildflag90_1.gr2", FlagModel());
    std::vector<uint8_t> emblem;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            emblem.push_back(uint8_t(x < 3 || y < 3 || x > 20 || y > 20 ? 1 : (x / 6 + y / 6) % 2 + 2));
    Put("_tmpEmblem/" + g_clientContext.ResourceNames().MakeEmblemFileName(31, 2),
        WriteEmblem(WriteBmp8(24, 24, emblem, {0xFF00FF, 0x202020, 0xF0D040, 0x2050B0})));
    C3dGrannyGameActor flag("guildflag90_1.gr2");
    Stand(flag, kFlagJob, 180);
    flag.m_pos = {0, 5, 0};
    const std::vector<uint32_t> screen = Draw(flag);
    EXPECT_TRUE(m_host.modeMessages.empty());
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/actor/golden/granny_emblem.png", screen, kWidth, kHeight));
}

TEST_F(GrannyGolden, ACorpseHalfFaded) {
    CGrannyCorpse3d corpse(kTentModel);
    corpse.m_pos = {0, 5, 0};
    corpse.m_yaw = 150;
    while (corpse.m_frameCount < 478) corpse.OnProcess();
    ASSERT_EQ(corpse.m_alpha, 123);
    granny_test::GrannyTestClock::seconds += 0.25;  // half way through the fall
    const std::vector<uint32_t> screen = Draw(corpse);
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/actor/golden/granny_corpse.png", screen, kWidth, kHeight));
}

TEST_F(GrannyGolden, Job1181LaunchesItsEffectAtVertex64OfMesh28WhenTheMeshHasIt) {
    for (int vertices : {3, 64, 65, 80}) {
        GltfModel model = granny_test::TentModel(28);
        model.meshes[28] = granny_test::FanMesh(vertices);
        // The largest keeps one triangle: its 80 vertices, all deformed, outnumber its 3 corners.
        if (vertices == 80) model.meshes[28].indices.resize(3);
        const std::string name = "tent" + std::to_string(vertices) + "_7.gr2";
        PutTent(name.c_str(), model);
        m_host.effects.clear();
        C3dGrannyGameActor actor(name);
        Stand(actor, 1181, 180);
        Draw(actor);
        ASSERT_EQ(m_host.effects.size(), vertices > 64 ? 1u : 0u) << vertices;
        if (vertices > 64) {
            EXPECT_EQ(m_host.effects[0]->m_effectId, 373);
        }
    }
}

// The shadow image, marked by the character's points, lies on the ground centred under it.
TEST_F(GrannyGolden, TheSkeletalCharacterCastsItsShadowOnTheGround) {
    for (const char* part :
         {"SWM@hd기본_3.gr2", "hr기본_99.gr2", "SWM@bd기본_3.gr2", "SWM@pt기본_3.gr2", "SWM@le기본_3.gr2"})
        PutTent(part);
    CGrannyPc pc;
    pc.SetAppearance(1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    pc.m_gid = 40;
    pc.m_pos = {0, 5, 0};
    m_host.groundHeight = 5;
    pc.OnProcess();
    m_view.MakeXRotation(-0.35f);
    m_view.AppendTranslation({0, 0, 400});  // far enough for the whole image to lie before the eye
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    renderer->ClearFrame(true);
    pc.Render(m_view);
    ASSERT_NE(pc.m_shadowTexture, nullptr);
    const RenderPrim* shadow = nullptr;
    for (const RenderPrim* prim : renderer->Queued(kPrimBlended))
        if (prim->texture == pc.m_shadowTexture.get()) shadow = prim;
    ASSERT_NE(shadow, nullptr);
    // The diagonals of a projected square cross where its centre projects.
    float cx, cy, rhw;
    renderer->ProjectVertex({0, 5, 0}, m_view, cx, cy, rhw);
    const TLVertex* q = shadow->quad;
    const float d1x = q[3].x - q[0].x, d1y = q[3].y - q[0].y, d2x = q[2].x - q[1].x, d2y = q[2].y - q[1].y;
    const float t = ((q[1].x - q[0].x) * d2y - (q[1].y - q[0].y) * d2x) / (d1x * d2y - d1y * d2x);
    EXPECT_NEAR(q[0].x + t * d1x, cx, 1);
    EXPECT_NEAR(q[0].y + t * d1y, cy, 1);
    EXPECT_GT(
        std::count_if(pc.m_shadowAlpha.begin(), pc.m_shadowAlpha.end(), [](uint8_t a) { return a != 0; }), 0);
    EXPECT_TRUE(renderer->DrawFrame());
}
