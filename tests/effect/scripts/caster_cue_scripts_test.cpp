// The scripts of ids 491-599 that work on the caster and call shared launchers with their cues: what
// each launches and plays on which frames, the caster's bits, tints and parameters frame by frame,
// the spin that needs an actor in state 0, the kick's falling cues, the quake and the clips that end
// their effect.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "actor/ground_objects.h"
#include "actor/render_flags.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "render/texture_cache.h"
#include "row_script.h"
#include "script_run_fixture.h"

namespace {

class SpinningCaster : public CGameActor {
public:
    bool OnProcess() override { return true; }
};

// The caster's colour and parameters before every frame: what a script leaves alone keeps them.
constexpr uint32_t kUntouchedRgb = 0x010203;
constexpr int kUntouchedParam = 77;

enum class Param { kNone, kShrinkStep, kFadeStep, kTick };

class CasterCueScripts : public script_run_testing::ScriptRun {
protected:
    CasterCueScripts() {
        m_world.owner.m_pos = {100, -20, 300};
        m_player.m_pos = {40, 0, 60};
        m_world.host.player = &m_player;
    }
    ~CasterCueScripts() override {
        m_world.host.owned.clear();
        g_textureCache.DestroyAll();
    }

    // Runs frames 0 to last of the id's script on the recording owner, its drawing having cleared the
    // flags and the test having marked its colour and parameters before each.
    CQelEffect* RunOwnerTo(int32_t id, int last) {
        CQelEffect* effect = m_world.Launch(id);
        const EffectScript script = ScriptOf(id);
        for (int f = 0; f <= last; ++f) {
            MarkOwner();
            effect->m_frame = f;
            EXPECT_TRUE(script(*effect, RowOf(*effect)));
        }
        return effect;
    }
    void MarkOwner() {
        CRenderObject& owner = m_world.owner;
        owner.m_renderFlags = 0;
        owner.SetArgb(-1, 1, 2, 3);
        owner.m_fxShrinkStep = owner.m_fadeStep = uint8_t(kUntouchedParam);
        owner.m_effectTick = kUntouchedParam;
    }
    int ParamOf(Param p) const {
        const CRenderObject& owner = m_world.owner;
        switch (p) {
            case Param::kShrinkStep: return owner.m_fxShrinkStep;
            case Param::kFadeStep: return owner.m_fadeStep;
            case Param::kTick: return owner.m_effectTick;
            case Param::kNone: break;
        }
        return kUntouchedParam;
    }

    SpinningCaster m_player;
};

}  // namespace

// Draws answer 0, 1, 2 ... from the start of each row.
TEST_F(CasterCueScripts, EachIdLaunchesAndPlaysOnItsFrames) {
    struct Row {
        int32_t id;
        int frames;
        std::string launched;
        std::vector<std::string> heard;
    } rows[] = {
        {494, 3, "0:42", {"effect\\tem_shield boomerang.wav@0"}},
        {495,
         33,
         "0:43*8",
         {"effect\\자르텐.wav@1", "effect\\자르텐.wav@11", "effect\\자르텐.wav@21", "effect\\자르텐.wav@31"}},
        {497, 3, "0:87,88", {}},
        {499, 3, "0:87,88", {}},
        {502, 2, "", {"effect\\EF_BeginSpell.wav@0"}},
        {503, 146, "0:109|1:68|21:68", {"effect\\T_캐스팅.wav@0", "effect\\T_영혼.wav@145"}},
        {505, 2, "", {"effect\\orisan_velocitium.wav@0"}},
        {512, 45, "0:56*8", {"effect\\타벨로긴.wav@44"}},
        {515, 2, "0:33*80", {}},
        {518, 31, "30:115*4", {"effect\\vizrel_flame_spire_b.wav@30"}},
        {537, 2, "0:118", {"effect\\EF_FlameWard.wav@0"}},
        {547, 11, "0:119", {"effect\\T_바람마법.wav@10"}},
        {553,
         66,
         "0:122*2",
         {"effect\\T_카도루민.wav@5", "effect\\T_카도루민.wav@20", "effect\\T_카도루민.wav@35",
          "effect\\T_카도루민.wav@50", "effect\\T_카도루민.wav@65"}},
        {555, 2, "0:120", {"effect\\T_에너지방출.wav@0"}},
        {572, 11, "0:59|4:59|8:59", {"effect\\T_누레시아벤.wav@10"}},
        {573, 2, "0:123*80", {}},
        {582, 2, "0:85*2", {}},
        {584, 6, "0:5", {"effect\\하코비렌.wav@5"}},
        {590, 16, "15:75*2", {}},
        {599, 6, "", {"effect\\EF_BeginSpell.wav@5"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        s_nextRand = 0;
        const Run run = RunScript(m_world.Launch(row.id), row.frames);
        EXPECT_EQ(run.launched, row.launched);
        EXPECT_EQ(run.heard, row.heard);
    }
}

TEST_F(CasterCueScripts, ScatteredLayersTakeTheKindOfTheirId) {
    // Weather keeps its kind in each layer; the items of kinds 0 and 1 have their own pictures.
    struct Case {
        int32_t id;
        float weatherKind;
        const char* picture;
    } cases[] = {{515, 3, nullptr},
                 {516, 4, nullptr},
                 {592, 5, nullptr},
                 {573, 0, "유저인터페이스\\item\\하얀누벨.bmp"},
                 {574, 0, "유저인터페이스\\item\\화이트미네리케.bmp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CQelEffect* effect = m_world.Launch(c.id);
        EXPECT_TRUE(RunRowScript(*effect));
        ASSERT_EQ(effect->m_prims.size(), 80u);
        const CEffectPrim& last = *effect->m_prims.back();
        if (c.picture)
            EXPECT_EQ(last.m_textures[0], g_textureCache.GetTexture(c.picture));
        else
            EXPECT_FLOAT_EQ(last.m_layers[0].values[7], c.weatherKind);
    }
}

TEST_F(CasterCueScripts, CasterBitsTintsAndParametersFollowTheFrames) {
    constexpr uint32_t kGlowAdd = kFlagGlow | kFlagAdditive;
    struct Probe {
        int32_t id;
        int frame;
        uint32_t flags;
        uint32_t rgb;
        Param param;
        int value;
    } probes[] = {
        // Glow windows: even frames glow, odd ones restore, outside nothing; some pulse as well.
        {500, 0, kGlowAdd, 0x0000FF, Param::kNone, 0},
        {500, 1, kFlagGlow, 0xFFFFFF, Param::kNone, 0},
        {500, 31, 0, kUntouchedRgb, Param::kNone, 0},
        {502, 140, kGlowAdd, 0xFAFA64, Param::kNone, 0},
        {505, 9, 0, kUntouchedRgb, Param::kNone, 0},
        {505, 10, kFlagAdditive, 0xFAFA64, Param::kNone, 0},
        {521, 50, kGlowAdd, 0xFF0000, Param::kNone, 0},
        {521, 51, 0, kUntouchedRgb, Param::kNone, 0},
        {538, 30, kGlowAdd, 0x00FF00, Param::kNone, 0},
        {599, 4, 0, kUntouchedRgb, Param::kNone, 0},
        {599, 25, 0, 0xFFFFFF, Param::kNone, 0},
        {496, 10, kFlagAdditive, 0xFAFAFA, Param::kNone, 0},
        {496, 31, 0, kUntouchedRgb, Param::kNone, 0},
        // 512 pulses in a pale tint without the additive bit.
        {512, 19, 0, kUntouchedRgb, Param::kNone, 0},
        {512, 20, kFlagGlow, 0xFFFF96, Param::kNone, 0},
        {512, 101, 0, kUntouchedRgb, Param::kNone, 0},
        // Bits with their parameters.
        {540, 0, kFlagShrink, kUntouchedRgb, Param::kShrinkStep, 45},
        {540, 15, kFlagShrink, kUntouchedRgb, Param::kShrinkStep, 0},
        {540, 16, 0, kUntouchedRgb, Param::kShrinkStep, kUntouchedParam},
        {542, 150, kFlagBlueFlash, kUntouchedRgb, Param::kFadeStep, 50},
        {542, 151, 0, kUntouchedRgb, Param::kFadeStep, kUntouchedParam},
        {543, 25, kFlagBlueFlash, kUntouchedRgb, Param::kFadeStep, 25},
        {543, 100, kFlagBlueFlash, kUntouchedRgb, Param::kFadeStep, kUntouchedParam},
        {543, 160, kFlagBlueFlash, kUntouchedRgb, Param::kFadeStep, 15},
        {543, 199, kFlagBlueFlash, kUntouchedRgb, Param::kFadeStep, kUntouchedParam},
        {543, 200, 0, kUntouchedRgb, Param::kFadeStep, kUntouchedParam},
        {544, 15, kFlagRedFlash, kUntouchedRgb, Param::kFadeStep, 1},
        {544, 199, kFlagRedFlash, kUntouchedRgb, Param::kFadeStep, 24},
        {544, 201, kFlagRedFlash, kUntouchedRgb, Param::kFadeStep, 25},
        {548, 16, kFlagRedFlash, kUntouchedRgb, Param::kFadeStep, 48},
        {548, 17, 0, kUntouchedRgb, Param::kFadeStep, kUntouchedParam},
        {549, 3, kFlagBlueFlash, kUntouchedRgb, Param::kFadeStep, 9},
        {550, 30, 0, kUntouchedRgb, Param::kTick, kUntouchedParam},
        {550, 50, kFlagJitter, kUntouchedRgb, Param::kTick, 50},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.id) + " frame " + std::to_string(p.frame));
        RunOwnerTo(p.id, p.frame);
        EXPECT_EQ(m_world.owner.m_renderFlags, p.flags);
        EXPECT_EQ(m_world.owner.m_color & 0xFFFFFF, p.rgb);
        EXPECT_EQ(ParamOf(p.param), p.param == Param::kNone ? kUntouchedParam : p.value);
    }
}

TEST_F(CasterCueScripts, ParametersLandOnlyWhereTheirRowSaysWhenTheBitIsFoundSet) {
    // 544 keeps storing 25 from frame 201 on, but only on a frame that finds its bit clear; 548 and
    // 550 store on every frame of their window.
    struct Case {
        int32_t id;
        int frame;
        uint32_t bit;
        Param param;
        int value;
    } cases[] = {{544, 201, kFlagRedFlash, Param::kFadeStep, kUntouchedParam},
                 {544, 5000, kFlagRedFlash, Param::kFadeStep, kUntouchedParam},
                 {548, 10, kFlagRedFlash, Param::kFadeStep, 30},
                 {550, 40, kFlagJitter, Param::kTick, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CQelEffect* effect = m_world.Launch(c.id);
        MarkOwner();
        m_world.owner.m_renderFlags = c.bit;
        effect->m_frame = c.frame;
        EXPECT_TRUE(RunRowScript(*effect));
        EXPECT_EQ(m_world.owner.m_renderFlags, c.bit);
        EXPECT_EQ(ParamOf(c.param), c.value);
    }
    CQelEffect* late = m_world.Launch(544);
    MarkOwner();
    late->m_frame = 5000;
    RunRowScript(*late);
    EXPECT_EQ(m_world.owner.m_fadeStep, 25);
}

TEST_F(CasterCueScripts, SpinTurnsOnlyAnActorInStateZero) {
    SpinningCaster standing;
    CQelEffect spin;
    spin.InitStrEffect(&standing, 501, {});
    struct Step {
        int frame;
        float angle;
    };
    // 12 a frame to 15, 18 to 30, 24 to 40, 48 after, brought back under 360.
    const Step steps[] = {{15, 192}, {30, 102}, {40, 342}, {41, 30}};
    int frame = 0;
    for (const Step& s : steps) {
        for (; frame <= s.frame; ++frame) {
            spin.m_frame = frame;
            EXPECT_TRUE(RunRowScript(spin));
        }
        EXPECT_FLOAT_EQ(standing.m_angle, s.angle) << "frame " << s.frame;
    }
    EXPECT_EQ(Heard(), std::vector<std::string>{"effect\\EF_BeginSpell.wav"});

    // In another state, or on an item, the cast sounds but nothing turns.
    SpinningCaster busy;
    busy.m_state = 1;
    CItem item;
    for (CRenderObject* owner : std::vector<CRenderObject*>{&busy, &item}) {
        s_heard.clear();
        owner->m_angle = 90;
        CQelEffect effect;
        effect.InitStrEffect(owner, 501, {});
        for (effect.m_frame = 0; effect.m_frame < 60; ++effect.m_frame) EXPECT_TRUE(RunRowScript(effect));
        EXPECT_FLOAT_EQ(owner->m_angle, 90);
        EXPECT_EQ(Heard(), std::vector<std::string>{"effect\\EF_BeginSpell.wav"});
    }
}

TEST_F(CasterCueScripts, CuesSoundAtTheirHeights) {
    // 553 at the listener, five times, lower each time and last at -50.
    CQelEffect* kick = m_world.Launch(553);
    RunScript(kick, 200);
    const float heights[] = {0, -15, -30, -45, -50};
    ASSERT_EQ(s_heard.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s_heard[i].name, "effect\\T_카도루민.wav");
        EXPECT_FLOAT_EQ(s_heard[i].at.x, 0) << i;
        EXPECT_FLOAT_EQ(s_heard[i].at.y, heights[i]) << i;
        EXPECT_FLOAT_EQ(s_heard[i].at.z, 0) << i;
    }

    // 503's second cue above the owner, heard from the player.
    s_heard.clear();
    RunScript(m_world.Launch(503), 146);
    ASSERT_EQ(s_heard.size(), 2u);
    EXPECT_FLOAT_EQ(s_heard[1].at.x, 60);
    EXPECT_FLOAT_EQ(s_heard[1].at.y, -50);
    EXPECT_FLOAT_EQ(s_heard[1].at.z, 240);
}

TEST_F(CasterCueScripts, ViewShakesOnItsFrames) {
    struct Case {
        int32_t id;
        std::vector<int> frames;
    } cases[] = {{563, {}}, {512, {44}}, {537, {5}}};
    for (int f = 0; f <= 95; f += 5) cases[0].frames.push_back(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        m_world.host.modeMessages.clear();
        CQelEffect* effect = m_world.Launch(c.id);
        std::vector<int> shaken;
        RunSteps(effect, 200, [&] {
            const size_t before = m_world.host.modeMessages.size();
            EXPECT_TRUE(RunRowScript(*effect));
            for (size_t i = before; i < m_world.host.modeMessages.size(); ++i)
                if (m_world.host.modeMessages[i].message == 122) shaken.push_back(effect->m_frame);
        });
        EXPECT_EQ(shaken, c.frames);
    }
}

TEST_F(CasterCueScripts, ClipsWithACueEndWithTheirClip) {
    // 568's clip ends at frame 5: the effect goes then, long before its table's 100 frames.
    clip_scripts_testing::WritePlainClip(*this, "h_levelup.str");
    CQelEffect* levelUp = m_world.Launch(568);
    ASSERT_NE(levelUp->m_strRes, nullptr);
    int lived = 0;
    while (m_world.Alive(levelUp) && lived < 100) {
        m_world.Pass();
        ++lived;
    }
    // The step after its last key reports the end.
    EXPECT_EQ(lived, clip_scripts_testing::kDustEnd + 2);
    EXPECT_EQ(Heard(), std::vector<std::string>{"levelup.wav"});

    // Without its clip a healing clip ends at once, its cue played.
    s_heard.clear();
    CQelEffect* heal = m_world.Launch(596);
    m_world.Pass();
    EXPECT_FALSE(m_world.Alive(heal));
    EXPECT_EQ(Heard(), std::vector<std::string>{"_heal_effect.wav"});
}
