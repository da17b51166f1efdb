// The emitter after 120 frames and the paw image, drawn on the real display device and compared with
// their golden images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/classes/emitter_effect.h"
#include "effect/classes/evils_paw_effect.h"
#include "effect/framework/effect_mgr.h"
#include "effect_golden_fixture.h"
#include "writers/bmp_writer.h"
#include "writers/tga_writer.h"

namespace {

// A soft round blob on black, as smoke is drawn under additive blending.
std::vector<uint32_t> Blob(uint32_t colour) {
    std::vector<uint32_t> pixels;
    // The centre is pixel (8, 8) and the limit a squared distance below 40: (14, 9) gives 36 + 1 =
    // 37 and is coloured, (14, 10) gives 36 + 4 = 40 and is black. Row 0 and column 0 lie 8 away,
    // so they stay black.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int dx = x - 8, dy = y - 8;
            pixels.push_back(dx * dx + dy * dy < 40 ? colour : 0xFF000000);
        }
    return pixels;
}

class EffectClassGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        // The base comes first, as the rest needs its display and folder; if it fails fatally, the
        // macro returns from here at once.
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        m_actors.Register();
        m_actors.player = &m_player;
        PutData("texture\\smoke2.bmp", WriteBmp24(16, 16, Blob(0xFFB0B0B0)));
        PutData("texture\\effect\\1-1.tga", WriteTga(16, 16, Blob(0xFFE06020), 32, false));
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
        // The manager is the program's one instance, so effects left by an earlier test would show
        // up in this picture. The fixed seed makes the random draws repeat from run to run,
        // without which no golden image could match.
        CEffectMgr::GetInstance()->Clear();
        SeedEffectRand(7);
    }
    void TearDown() override {
        // The effects go before the base takes down what they were made under, the reverse of
        // SetUp.
        CEffectMgr::GetInstance()->Clear();
        EffectGoldenFixture::TearDown();
    }
    // The base's Frame is hidden by this one, hence the qualified call.
    std::vector<uint32_t> Frame() {
        return EffectGoldenFixture::Frame([] { CEffectMgr::GetInstance()->Render(); });
    }
    testing_support::RecordingActorHost m_actors;
    testing_support::BareActor m_player;
};

}  // namespace

TEST_F(EffectClassGolden, AnEmitterAtFrame120) {
    CEffect* emitter = CEffectMgr::GetInstance()->CreateEffect(0, CEmitterEffect::kKind, 0, 20, 0, 0);
    ASSERT_NE(emitter, nullptr);
    // Nothing is drawn between the steps; the image shows only the state after the last one.
    for (int frame = 0; frame < 120; ++frame) CEffectMgr::GetInstance()->Process();
    EXPECT_TRUE(Matches("emitter_frame_120", Frame()));
}

TEST_F(EffectClassGolden, APawPrint) {
    // The cast gives null both when no effect was made and when the kind made another class, so
    // the one assertion covers both.
    auto* paw = dynamic_cast<CEvilsPawEffect*>(
        CEffectMgr::GetInstance()->CreateEffect(0, CEvilsPawEffect::kKind, 0, 40, 0, 0));
    ASSERT_NE(paw, nullptr);
    // CreateEffect has already run Init by now, so the size is set afterwards and the particles
    // are set up by hand with it.
    paw->m_size = 10;
    paw->SetupParticles();
    CEffectMgr::GetInstance()->Process();
    ASSERT_EQ(paw->Particles().size(), 1u);
    // This tells a texture that failed to load from a wrongly drawn one.
    EXPECT_NE(paw->Particles().front()->m_texture, nullptr);
    EXPECT_TRUE(Matches("paw_print", Frame()));
}
