// A potion's clip, a ring of fire orbs, a knife in flight and chimney smoke, drawn on the real display
// device and compared with their golden images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/classes/energy_orb_effect.h"
#include "effect/classes/ez2str_effect.h"
#include "effect/classes/smoke_effect.h"
#include "effect/classes/throw_item_effect.h"
#include "effect/framework/effect_mgr.h"
#include "res/resource_cache.h"
#include "writers/action_writer.h"
#include "writers/bmp_writer.h"
#include "writers/effect_anim_writer.h"
#include "writers/sprite_writer.h"

namespace {

// Builds small pictures, a clip and a sprite in code, creates one effect in each test, runs it for
// a fixed number of logic frames and compares one rendered frame with a stored image. SetUp writes
// the files, places the actors, clears the effect manager and sets the camera before any effect is
// made. The tests then go through Process and Frame, both of which use the shared effect manager.
// A change to the pictures, the seed, the camera or a frame count therefore changes what the
// golden images are compared with.
constexpr int32_t kPotionKind = 204, kFireOrbKind = 735, kKnifeKind = 600;
constexpr uint32_t kThrowerId = 1, kTargetId = 7;
constexpr int kGlowSide = 16;

// A disc of the colour fading from its centre to black at the rim.
std::vector<uint32_t> Glow(uint32_t colour) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kGlowSide; ++y)
        for (int x = 0; x < kGlowSide; ++x) {
            // Doubling the offsets keeps them whole although the centre lies between pixels: they
            // run over the odd numbers from -15 to 15.
            const int dx = 2 * x + 1 - kGlowSide, dy = 2 * y + 1 - kGlowSide;
            // Next to the centre both offsets are 1, giving 255 - 2 * 255 / 256 = 254. In a corner
            // the sum is 450, which would give -193, so the level is held at 0.
            const int level = std::max(0, 255 - (dx * dx + dy * dy) * 255 / (kGlowSide * kGlowSide));
            const auto channel = [&](int shift) {
                return uint32_t((colour >> shift & 0xFF) * uint32_t(level) / 255);
            };
            pixels.push_back(0xFF000000 | channel(16) << 16 | channel(8) << 8 | channel(0));
        }
    return pixels;
}

// A blade pointing right: a bright wedge on black.
std::vector<uint32_t> Blade() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kGlowSide; ++y)
        for (int x = 0; x < kGlowSide; ++x) {
            // The wedge narrows by whole-number division. At x = 0 half is 5 and ten rows are
            // bright, at x = 13 it is 1 and two rows are, and in the last two columns it is 0 and
            // none are.
            const int half = (kGlowSide - x) / 3;
            pixels.push_back(std::abs(2 * y + 1 - kGlowSide) < 2 * half ? 0xFFD0E0F0 : 0xFF000000);
        }
    return pixels;
}

// A red quad that grows and fades for twenty frames, flipping between two pictures.
std::string PotionClip() {
    StrKey start, grow, end;
    start.state.pos[0] = 320;
    start.state.pos[1] = 240;
    start.state.uv[2] = start.state.uv[3] = 1;
    const float xs[4] = {-1, 1, 1, -1}, ys[4] = {-1, -1, 1, 1};
    // The xy array holds the four x values first and then the four y values. The start key has
    // corners 10 from the centre, while the grow key holds a change of 2 outwards.
    for (int i = 0; i < 4; ++i) {
        start.state.xy[i] = 10 * xs[i];
        start.state.xy[4 + i] = 10 * ys[i];
        grow.state.xy[i] = 2 * xs[i];
        grow.state.xy[4 + i] = 2 * ys[i];
    }
    start.state.color[0] = 255;
    start.state.color[1] = 60;
    start.state.color[2] = 80;
    start.state.color[3] = 255;
    start.state.srcBlend = 5;
    start.state.destBlend = 2;
    grow.frame = 1;
    grow.type = 1;
    // A change rather than a colour: ten such steps take the alpha from 255 down to 155.
    grow.state.color[3] = -10;
    grow.state.animType = 3;
    grow.state.delay = 0.5f;
    // The copy has to come after the start key is filled in, so that the two differ in their frame
    // alone.
    end = start;
    end.frame = 20;
    EffectAnimFile clip;
    // The first layer has a picture but no keys; the second carries the whole animation.
    clip.layers = {{{"golden_potion"}, {}}, {{"golden_potion", "golden_potion_ring"}, {start, grow, end}}};
    return WriteEffectAnim(clip);
}

class ClipOrbThrowSmokeGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up does not leave this function by itself, so the macro
        // stops here before anything is built on it.
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        m_actors.Register();
        m_thrower.m_gid = kThrowerId;
        m_target.m_gid = kTargetId;
        // The thrower stands in as the player and the target as the one listed actor, under the
        // ids that the tests pass to CreateEffect.
        m_actors.player = &m_thrower;
        m_actors.actors = {&m_target};
        PutPicture("effect\\golden_potion.bmp", Glow(0xFFFFFF));
        PutPicture("effect\\golden_potion_ring.bmp", Glow(0xFFA0A0));
        PutPicture("effect\\FireOrb.bmp", Glow(0xFF8040));
        PutPicture("effect\\thunder_center.bmp", Glow(0xFFFFFF));
        PutPicture("유저인터페이스\\item\\토시카나벨.bmp", Blade());
        PutData(std::string("texture\\effect\\") + CEZ2STREffect::ClipFor(kPotionKind), PotionClip());
        PutSmokeSprite();
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
        CEffectMgr::GetInstance()->Clear();
        // The same seed before each test makes the effects' random numbers repeat, which a
        // comparison with a stored image depends on.
        SeedEffectRand(5);
        // Looking down a little, so the orbs' ring is seen open, and far enough back that the orbs
        // above the owner and the knife's whole path are on screen.
        m_camera.view.MakeXRotation(-0.5f);
        // The move is appended after the rotation, so the scene is tilted about the origin first
        // and then shifted; the other order would swing it away from the view.
        m_camera.view.AppendTranslation({0, 10, 200});
    }
    void TearDown() override {
        CEffectMgr::GetInstance()->Clear();
        CResourceCache::GetInstance().UnloadAll();
        EffectGoldenFixture::TearDown();
    }
    void PutPicture(const std::string& name, const std::vector<uint32_t>& pixels) {
        PutData("texture\\" + name, WriteBmp24(kGlowSide, kGlowSide, pixels));
    }
    // A grey puff as the chimney's sprite, one still motion.
    void PutSmokeSprite() {
        SpriteRgbaImage puff{kGlowSide, kGlowSide, {}};
        // The disc is grey, so its lowest byte equals the other channels and can serve as alpha. A
        // pixel 0xFFBFBFBF becomes 0xBFBFBFBF, and the black rim becomes fully transparent.
        for (uint32_t pixel : Glow(0xC0C0C0))
            puff.pixels.push_back((pixel & 0xFF) << 24 | (pixel & 0xFFFFFF));
        SpriteFile sprite;
        sprite.rgba.push_back(puff);
        PutData("sprite\\이팩트\\굴뚝연기.spr", WriteSprite(sprite));
        ActLayer layer;
        layer.sprType = 1;
        layer.width = layer.height = kGlowSide;
        ActionFile action;
        action.actions = {{ActMotion{{}, {}, {layer}, -1, {}}}};
        PutData("sprite\\이팩트\\굴뚝연기.act", WriteAction(action));
    }
    static void Process(int frames) {
        // Only logic frames run here and nothing is drawn, so a test's image depends on the number
        // of frames and not on elapsed time.
        for (int frame = 0; frame < frames; ++frame) CEffectMgr::GetInstance()->Process();
    }
    std::vector<uint32_t> Frame() {
        return EffectGoldenFixture::Frame([] { CEffectMgr::GetInstance()->Render(); });
    }
    testing_support::RecordingActorHost m_actors;
    testing_support::BareActor m_thrower, m_target;
};

}  // namespace

TEST_F(ClipOrbThrowSmokeGolden, APotionClipAtFrame8) {
    ASSERT_NE(CEffectMgr::GetInstance()->CreateEffect(kThrowerId, kPotionKind, 0, 0, 0, 0), nullptr);
    Process(8);
    EXPECT_TRUE(Matches("potion_clip_frame_8", Frame()));
}

TEST_F(ClipOrbThrowSmokeGolden, FiveFireOrbs) {
    auto* orbs = dynamic_cast<CEnergyOrbEffect*>(
        CEffectMgr::GetInstance()->CreateEffect(kThrowerId, kFireOrbKind, 0, 0, 0, 0));
    // Catches both a refused creation and an effect of another class, since the cast gives null in
    // either case.
    ASSERT_NE(orbs, nullptr);
    orbs->SetOrbCount(5);
    // Far enough into the fade-in to be seen.
    Process(150);
    EXPECT_TRUE(Matches("fire_orbs_5", Frame()));
}

TEST_F(ClipOrbThrowSmokeGolden, AKnifeMidFlight) {
    // The target is moved before the knife is created, because the test reads the flight length
    // straight after creation.
    m_target.m_pos.Set(24, 0, 0);
    auto* knife = dynamic_cast<CThrowItemEffect*>(
        CEffectMgr::GetInstance()->CreateEffect(kThrowerId, kKnifeKind, 0, 0, 0, kTargetId));
    ASSERT_NE(knife, nullptr);
    // Whole-number division: 25 frames would give 12. A flight of 0 or 1 frames gives 0, which the
    // next check rejects, as the knife would not have moved.
    const int frames = knife->m_flightFrames / 2;
    ASSERT_GT(frames, 0);
    Process(frames);
    EXPECT_TRUE(Matches("knife_mid_flight", Frame()));
}

TEST_F(ClipOrbThrowSmokeGolden, SmokeAtFrame80) {
    // Owner 0 is neither the thrower (1) nor the target (7), so the smoke is not tied to one of
    // the fixture's actors.
    ASSERT_NE(CEffectMgr::GetInstance()->CreateEffect(0, CSmokeEffect::kSmokeKind, 0, 0, 0, 0), nullptr);
    Process(80);
    EXPECT_TRUE(Matches("smoke_frame_80", Frame()));
}
