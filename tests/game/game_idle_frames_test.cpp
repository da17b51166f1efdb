// The game mode draws only when something changed or moves, on a clock the test moves: a still map
// draws nothing, input draws for a while, and each kind of movement draws while it lasts; the cursor's
// animation alone redraws the cursor alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "actor/render_object.h"
#include "app/frame_pacing.h"
#include "app/main_window.h"
#include "app/mouse_input.h"
#include "effect/framework/effect.h"
#include "effect/framework/effect_mgr.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "render/scene_renderer.h"
#include "support/display_fixture.h"
#include "support/game_stage.h"
#include "support/test_env.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "world/ground15.h"
#include "world/world.h"
#include "writers/action_writer.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"

using testing_support::GameStage;
using testing_support::StageClock;

namespace {

// An ownerless effect that stays near the player, or away from it, whatever it is asked.
template <int32_t Kind, bool Culled>
class FixedCullEffect : public CEffect {
public:
    static constexpr int32_t kKind = Kind;
    FixedCullEffect() : CEffect(kKind) {}
    bool Update() override { return m_culled = Culled; }
};
using NearEffect = FixedCullEffect<59990, false>;
using FarEffect = FixedCullEffect<59991, true>;

// A sprite-less object that steps one unit a tick while it walks.
class WalkingObject : public CRenderObject {
public:
    bool OnProcess() override {
        if (m_walking) m_pos.x += 1;
        return true;
    }
    bool m_walking = true;
};

class GameIdleFrames : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Open());
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
        if (!CEffectMgr::GetInstance()) CEffectMgr::CreateInstance();
        CEffectMgr::GetInstance()->Register(NearEffect::kKind,
                                            std::make_unique<CEffectAllocator<NearEffect>>());
        CEffectMgr::GetInstance()->Register(FarEffect::kKind,
                                            std::make_unique<CEffectAllocator<FarEffect>>());
        platform::UseManualClock(true, 50000);
        m_stage.emplace();
        if (m_withCursorPictures) WriteCursorPictures();
        ASSERT_NO_FATAL_FAILURE(m_stage->Enter(platform::NowMs()));
        // The stage's water lies over its flat ground; still, it lies under it (heights grow downward).
        m_stage->game.m_world->m_ground->m_waterLevel = kDryLevel;
        // The fade in and the first drawing of the windows play out.
        FramesOver(2 * CFramePacing::kSettleMs);
    }
    void TearDown() override {
        m_stage.reset();
        platform::SetPointerOverMainWindowForTests(-1);
        platform::UseManualClock(false);
        DisplayTest::TearDown();
    }
    // Runs the mode's frames for ms of the manual clock, waiting between them as its run loop does;
    // the frames drawn.
    uint64_t FramesOver(uint32_t ms) {
        CGameMode& game = m_stage->game;
        const uint64_t before = game.m_pacing.FramesDrawn();
        const uint32_t start = platform::NowMs();
        while (platform::NowMs() - start < ms) {
            StageClock::now = platform::NowMs();
            game.OnUpdate();
            platform::WaitMessage(std::max(game.m_pacing.WaitMs(platform::NowMs(), 16), 1u));
        }
        return game.m_pacing.FramesDrawn() - before;
    }
    // Runs the mode until it has redrawn the cursor alone once.
    void RunToCursorFrame() {
        CGameMode& game = m_stage->game;
        const uint64_t before = game.m_pacing.CursorFramesDrawn();
        for (int wakes = 0; wakes < 100 && game.m_pacing.CursorFramesDrawn() == before; ++wakes) {
            platform::WaitMessage(std::max(game.m_pacing.WaitMs(platform::NowMs(), 16), 1u));
            StageClock::now = platform::NowMs();
            game.OnUpdate();
        }
        ASSERT_EQ(game.m_pacing.CursorFramesDrawn(), before + 1);
    }
    // The whole frame a moment later, within the same picture of the cursor.
    std::vector<uint32_t> WholeFrameNow() {
        CGameMode& game = m_stage->game;
        platform::WaitMessage(CFramePacing::FramePeriodMs() + 1);
        StageClock::now = platform::NowMs();
        const uint64_t before = game.m_pacing.FramesDrawn();
        game.m_pacing.DueAt(platform::NowMs());
        game.OnUpdate();
        EXPECT_EQ(game.m_pacing.FramesDrawn(), before + 1);
        return ReadScreen();
    }
    // Enough frames that the scene is drawn as it moves, not once now and then.
    static constexpr uint64_t kMovingFrames = 30;
    static constexpr float kDryLevel = 100.0f;

    // The stage has no cursor unless asked for one before it starts drawing: an arrow whose four
    // pictures differ in length.
    bool m_withCursorPictures = false;
    static void WriteCursorPictures() {
        SpriteFile sprite;
        sprite.palette = SamplePalette();
        ActionFile action;
        action.actions.emplace_back();
        for (uint8_t length = 10; length < 18; length += 2) {
            SpriteIndexedImage image{12, 20, {}};
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 12; ++x)
                    image.pixels.push_back(x <= y && y < length ? uint8_t(1 + x % 3) : 0);
            ActLayer layer;
            layer.sprIndex = int32_t(sprite.indexed.size());
            layer.width = 12, layer.height = 20;
            action.actions[0].push_back(ActMotion{{}, {}, {layer}, -1, {}});
            sprite.indexed.push_back(std::move(image));
        }
        action.delays.push_back(4.0f);
        testing_support::WriteFile("data/sprite/cursors.spr", WriteSprite(sprite));
        testing_support::WriteFile("data/sprite/cursors.act", WriteAction(action));
    }
    std::optional<GameStage> m_stage;
};

class GameCursorFrames : public GameIdleFrames {
protected:
    GameCursorFrames() { m_withCursorPictures = true; }
};

TEST_F(GameIdleFrames, AStillMapDrawsNothingAndInputDrawsAgainForAWhile) {
    EXPECT_EQ(FramesOver(1000), 0u);
    platform::PostMessage(platform::MainWindow(), platform::WM_MOUSEMOVE, 0, platform::MakeLParam(5, 5));
    const uint64_t settling = FramesOver(CFramePacing::kSettleMs + 100);
    EXPECT_GE(settling, kMovingFrames);
    EXPECT_LE(settling, uint64_t(CFramePacing::kSettleMs / CFramePacing::FramePeriodMs() + 1));
    EXPECT_EQ(FramesOver(1000), 0u);
}

// The frame in which the quit arrives is due, but the fade-out starts from the last one shown.
TEST_F(GameIdleFrames, AClosingProgramDrawsNoMoreFrames) {
    CGameMode& game = m_stage->game;
    game.m_pacing.MarkChanged(platform::NowMs());
    const uint64_t before = game.m_pacing.FramesDrawn();
    g_mainWindowState.quitRequested = 1;
    game.OnUpdate();
    g_mainWindowState.quitRequested = 0;
    EXPECT_EQ(game.m_pacing.FramesDrawn(), before);
}

TEST_F(GameIdleFrames, WhatMovesDrawsWhileItMoves) {
    CGameMode& game = m_stage->game;
    CEffectMgr& effects = *CEffectMgr::GetInstance();
    CEffect* effect = nullptr;
    auto* walker = new WalkingObject();
    walker->m_walking = false;
    game.m_world->m_ownedObjects.push_back(walker);
    C3dGround15& ground = *game.m_world->m_ground;
    auto* window = new UIWindow();
    window->Create(8, 8);
    g_windowMgr.AddWindow(window);
    // Only the windows the manager puts on the screen play their fades.
    auto* child = new UIWindow();
    child->Create(4, 4);
    window->AddChild(child);
    struct Case {
        const char* name;
        std::function<void()> start, stop;
        bool moves;
    };
    const Case cases[] = {
        {"an effect near the player",
         [&] { effect = effects.CreateEffect(0, NearEffect::kKind, 0, 0, 0, 0); },
         [&] { effects.ReleaseEffectObject(effect, true); }, true},
        {"an effect away from the player",
         [&] { effect = effects.CreateEffect(0, FarEffect::kKind, 0, 0, 0, 0); },
         [&] { effects.ReleaseEffectObject(effect, true); }, false},
        {"water in view", [&] { ground.m_waterLevel = 0; }, [&] { ground.m_waterLevel = kDryLevel; }, true},
        {"a walking object", [&] { walker->m_walking = true; }, [&] { walker->m_walking = false; }, true},
        {"a fading window", [&] { window->m_alpha = 0; }, [&] { window->m_alpha = window->m_alphaTarget; },
         true},
        {"a child window's fade", [&] { child->m_alpha = 0; }, [&] { child->m_alpha = child->m_alphaTarget; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        const uint64_t frames = FramesOver(1000);
        if (c.moves)
            EXPECT_GE(frames, kMovingFrames);
        else
            EXPECT_EQ(frames, 0u);
        c.stop();
        FramesOver(CFramePacing::kSettleMs + 100);
        EXPECT_EQ(FramesOver(1000), 0u);
    }
}

}  // namespace

TEST_F(GameCursorFrames, TheCursorsAnimationAloneRedrawsTheCursorAloneAsAWholeFrameWouldShowIt) {
    CGameMode& game = m_stage->game;
    platform::SetPointerOverMainWindowForTests(1);
    g_mouse.SetPosition(100, 80);
    game.m_pacing.MarkChanged(platform::NowMs());
    FramesOver(CFramePacing::kSettleMs + 100);
    ASSERT_TRUE(game.m_cursorAnimates);

    const uint64_t cursorFrames = game.m_pacing.CursorFramesDrawn();
    EXPECT_EQ(FramesOver(1000), 0u);
    EXPECT_GE(game.m_pacing.CursorFramesDrawn() - cursorFrames, 8u);

    ASSERT_NO_FATAL_FAILURE(RunToCursorFrame());
    const int picture = game.m_cursorFrame;
    std::vector<uint32_t> alone = ReadScreen();
    EXPECT_EQ(WholeFrameNow(), alone);
    EXPECT_EQ(game.m_cursorFrame, picture);

    // Moved, it leaves the scene behind as it was.
    g_mouse.SetPosition(20, 150);
    ASSERT_NO_FATAL_FAILURE(RunToCursorFrame());
    alone = ReadScreen();
    EXPECT_EQ(WholeFrameNow(), alone);

    platform::SetPointerOverMainWindowForTests(0);
    FramesOver(200);
    const uint64_t away = game.m_pacing.CursorFramesDrawn();
    EXPECT_EQ(FramesOver(1000), 0u);
    EXPECT_EQ(game.m_pacing.CursorFramesDrawn(), away);
}

TEST_F(GameCursorFrames, WhileTheSceneMovesTheFramesKeepNothingForTheCursorAlone) {
    CGameMode& game = m_stage->game;
    platform::SetPointerOverMainWindowForTests(1);
    g_mouse.SetPosition(100, 80);
    game.m_pacing.MarkChanged(platform::NowMs());
    EXPECT_GE(FramesOver(CFramePacing::kSettleMs / 2), kMovingFrames);
    EXPECT_FALSE(g_sceneRendererState.renderer->CanRedrawTopmostAlone());
    // The last frames of the drawing keep it again.
    FramesOver(CFramePacing::kSettleMs);
    EXPECT_TRUE(g_sceneRendererState.renderer->CanRedrawTopmostAlone());
}
