// Sprite objects drawn: layer flags, colours, angles, the shadow, the 180-degree screen turn, the
// effect passes and the ground cursor, each compared with its golden image.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "actor/game_actor.h"
#include "actor/mouse_pointer.h"
#include "actor/mouse_pointer_msgs.h"
#include "render/screen_effect_state.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "support/actor_stage.h"
#include "support/golden_image.h"

namespace {

constexpr const char* kBody = "인간족\\몸통\\남\\초보자_남";

// A standing figure of the demo, drawn like an actor (with its shadow).
class Figure : public CGameActor {
public:
    Figure() {
        SetSprite((std::string(kBody) + ".spr").c_str());
        if (!SetAct((std::string(kBody) + ".act").c_str())) return;
        m_hasShadow = 1;
        SetAction(0, 0, 0);
        // The demo centres its figure on the anchor; an actor stands on it, above its shadow.
        for (auto& action : GetAct()->m_actions)
            for (auto& motion : action)
                for (auto& clip : motion.m_sprClips) clip.y -= 24;
    }
    bool OnProcess() override { return true; }
};

// A near camera, so that the effects' offsets (400 / distance pixels a unit) show.
class SpriteGolden : public testing_support::ActorStage {
protected:
    void SetUp() override {
        ActorStage::SetUp();
        m_host.distance = 100;
    }
};

struct Case {
    const char* name;
    std::function<void(Figure&)> setUp;
};

}  // namespace

TEST_F(SpriteGolden, LayersColoursAndEffects) {
    const Case cases[] = {
        {"plain", [](Figure&) {}},
        {"mirrored",
         [](Figure& f) {
             for (auto& action : f.GetAct()->m_actions)
                 for (auto& motion : action)
                     for (auto& clip : motion.m_sprClips) clip.mirror = 1;
         }},
        {"translucent", [](Figure& f) { f.SetArgb(128, -1, 64, -1); }},
        {"rotated", [](Figure& f) { f.m_angleOffset = 30; }},
        {"turned",
         [](Figure&) {
             g_screenEffectState = {1, 2};
         }},
        {"no_shadow", [](Figure& f) { f.m_shadowFactor = 0; }},
        {"glow",
         [](Figure& f) {
             f.m_renderFlags = 0x8;
             f.m_fxGlowStep = 89;
         }},
        {"outline",
         [](Figure& f) {
             f.m_renderFlags = 0x800;
             f.m_effectTick = 100;
         }},
        {"copies",
         [](Figure& f) {
             f.m_renderFlags = 0x80000;
             f.m_fxCopyAlpha = 160;
         }},
        {"after_images",
         [](Figure& f) {
             f.m_renderFlags = 0x1000;
             f.m_effectTick = 10;
         }},
        {"flash",
         [](Figure& f) {
             f.m_renderFlags = 0x40000;
             f.m_fadeStep = 15;
         }},
        {"hop_spin",
         [](Figure& f) {
             f.m_renderFlags = 0x80 | 0x40;
             f.m_effectTick = 19;
         }},
    };
    for (const Case& c : cases) {
        {
            Figure figure;
            c.setUp(figure);
            const std::vector<uint32_t> screen = Frame({&figure});
            EXPECT_TRUE(testing_support::MatchesGolden(std::string("tests/actor/golden/") + c.name + ".png",
                                                       screen, kWidth, kHeight))
                << c.name;
        }
        g_screenEffectState = {};
        CResourceCache::GetInstance().UnloadAll();  // the mirrored layers go back
    }
}

TEST_F(SpriteGolden, CursorShowsRedAtTheClickedPointAtItsFixedDepth) {
    CMousePointer pointer;
    const float point[2] = {4, 0};
    SendPointerShow(pointer, point, 1);
    pointer.OnProcess();
    const std::vector<uint32_t> screen = Frame({&pointer});
    EXPECT_TRUE(testing_support::MatchesGolden("tests/actor/golden/cursor.png", screen, kWidth, kHeight));
}
