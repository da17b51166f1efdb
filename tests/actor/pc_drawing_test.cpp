// Player characters drawn: the layer order from the image-frame table in every direction, weapons
// only in the ready and attack actions, accessories at a multiple of the head's motions, the robe,
// the glow sound, the silhouettes, and golden images of a fully equipped character.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "pc_fixture.h"
#include "render/render_records.h"
#include "render/scene_renderer.h"
#include "render/screen_effect_state.h"
#include "res/resource_cache.h"
#include "support/golden_image.h"
#include "support/kept_values.h"
#include "writers/action_writer.h"
#include "writers/imf_writer.h"
#include "writers/sprite_writer.h"

namespace {

// Draws characters built from plain rectangles and checks what reaches the renderer. The fixture
// writes eight layers whose colour bytes carry the layer number and the motion number; Dress puts
// them on a character, Pose picks action and motion, and Draw collects the queued quads, from
// which the tests read the drawing order back. The robe tests add a ninth tag and need one draw
// beforehand, because the robe relies on the body's previous draw. The golden tests switch the
// tags off and compare the finished screen with stored images.
constexpr int kActions = 104;
constexpr const char* kImf = "pc.imf";
// No layer's tag can equal this, since the highest tag is 250.
constexpr uint8_t kUntagged = 255;

// A picture of one colour w x h, with a darker rim so that golden images show the edges.
SpriteFile Block(uint16_t w, uint16_t h, uint8_t r, uint8_t g, uint8_t b) {
    SpriteFile sprite;
    sprite.palette = SamplePalette();
    SetPaletteEntry(sprite.palette, 1, r, g, b);
    // The rim has half the strength of the inside: 60, 90, 200 becomes 30, 45, 100.
    SetPaletteEntry(sprite.palette, 2, uint8_t(r / 2), uint8_t(g / 2), uint8_t(b / 2));
    SpriteIndexedImage image{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.pixels.push_back(x == 0 || y == 0 || x == w - 1 || y == h - 1 ? 2 : 1);
    sprite.indexed.push_back(image);
    return sprite;
}

// Size and place of one layer's picture. Negative y is up: the body's 16 x 30 at (0, -15) reaches
// from -30 down to 0, so it stands on the anchor.
struct Shape {
    uint16_t w, h;
    int32_t x, y;  // the centre's offset from the anchor
};

// Every motion shows the picture twice, as clip 0 and clip 1 (the head draws clip 1), tagged in
// its red byte and the motion counted in its green byte unless the tag is kUntagged; its one anchor
// sits at anchor. The directions turned left show the pieces mirrored about the anchor.
ActionFile Layered(const Shape& s, uint8_t tag, int motions = 2, std::array<int32_t, 3> anchor = {0, 0, 0}) {
    ActionFile file;
    // 104 actions are 13 groups of eight directions; a % 8 is the direction and a / 8 the group.
    for (int a = 0; a < kActions; ++a) {
        std::vector<ActMotion> action;
        for (int m = 0; m < motions; ++m) {
            ActLayer layer;
            // A weapon at x = 10 stays there in directions 0 to 3 and moves to -10 in directions 4
            // to 7.
            layer.x = a % 8 >= 4 ? -s.x : s.x;
            layer.y = s.y;
            layer.width = s.w;
            layer.height = s.h;
            if (tag != kUntagged) {
                layer.r = tag;
                // Motion 3 gives 195, and (255 - 195) / 20 gives 3 again. The six motions used at
                // most stay well inside the byte.
                layer.g = uint8_t(255 - 20 * m);
            }
            action.push_back(ActMotion{{}, {}, {layer, layer}, -1, {anchor}});
        }
        file.actions.push_back(action);
        file.delays.push_back(4.0f);
    }
    return file;
}

// The tag of each layer, so that a quad's red byte names it.
uint8_t Tag(int layer) { return uint8_t(250 - 20 * layer); }

// Writes the layer files pc\l0 to pc\l7 and the image-frame file, and offers the steps a test uses
// in order: Dress, Pose, then Draw or DrawnLayers.
class PcDrawing : public PcStage {
protected:
    void SetUp() override {
        PcStage::SetUp();
        ImfFile imf;
        // Motion 0: the body holds priority 1; motion 1: the head does.
        for (int32_t layer : {0, 1}) {
            // The file covers the body and the head alone, with two motions for each of the 104
            // actions. The order test expects whichever of the two holds 1 to be drawn first.
            std::vector<std::vector<ImfMotion>> actions(kActions);
            for (auto& motions : actions)
                motions = {ImfMotion{layer == 0 ? 1 : 0, 0, 0}, ImfMotion{layer == 0 ? 0 : 1, 0, 0}};
            imf.layers.push_back(actions);
        }
        m_folder.PutData("imf\\" + std::string(kImf), WriteImf(imf));
        // Shapes and colours are both indexed by layer number, so an entry moved in one must move
        // in the other.
        const Shape shapes[] = {{16, 30, 0, -15}, {14, 12, 0, -6},  {14, 4, 0, -10},  {12, 3, 0, -6},
                                {10, 3, 0, -2},   {4, 26, 10, -20}, {8, 30, 10, -20}, {12, 14, -10, -18}};
        const uint8_t colours[8][3] = {{60, 90, 200},  {240, 200, 160}, {200, 40, 40},   {40, 160, 40},
                                       {200, 200, 40}, {180, 180, 190}, {255, 240, 120}, {120, 80, 40}};
        for (int layer = 0; layer < 8; ++layer) {
            // The body's anchor is the neck; the head's is its chin.
            const std::array<int32_t, 3> anchor =
                layer == 0 ? std::array<int32_t, 3>{0, -30, 0} : std::array<int32_t, 3>{0, 0, 0};
            // The body's anchor at -30 is its top edge, and the head's picture, 12 high and
            // centred at -6, ends at its own anchor. Bringing the two anchors together sets the
            // head on the body.
            PutLayer("pc\\l" + std::to_string(layer),
                     Layered(shapes[layer], m_tagged ? Tag(layer) : kUntagged, 2, anchor),
                     Block(shapes[layer].w, shapes[layer].h, colours[layer][0], colours[layer][1],
                           colours[layer][2]));
        }
    }

    // SetUp reads this while it writes the files, so a derived fixture must change it before
    // calling PcDrawing::SetUp.
    bool m_tagged = true;

    // A character of every layer, standing in direction 0 of the group.
    void Dress(CPc& pc) {
        for (int layer = 0; layer < 8; ++layer) {
            pc.SetLayerSprite(layer, "pc\\l" + std::to_string(layer) + ".spr");
            pc.SetLayerAction(layer, "pc\\l" + std::to_string(layer) + ".act");
        }
        pc.m_imfName = kImf;
        // A shadow would add a quad that carries no layer tag and would upset the decoded order.
        pc.m_hasShadow = 0;
    }
    // Sets the fields directly, without SetState. With direction 0, base may also be a complete
    // action number: 31 is direction 7 of the group that starts at 24.
    void Pose(CPc& pc, int32_t base, int32_t direction, int32_t motion) {
        pc.m_baseAction = base;
        pc.m_curAction = base + direction;
        pc.m_curMotion = motion;
    }

    // The quads one draw of the character queued, in order.
    std::vector<const RenderPrim*> Draw(CPc& pc) {
        CSceneRenderer& renderer = *g_sceneRendererState.renderer;
        // Emptied first, so that the count below covers this character alone. Read the returned
        // quads before the next Draw, which empties the lists again.
        renderer.ClearLists();
        pc.Render(m_view);
        size_t count = 0;
        // The quads are spread over several lists by their flags, so the total is needed before
        // the ordered sequence can be fetched.
        for (uint32_t flags : {kSpriteNormal, kSpriteBlended, kSpriteAdditive, 0u})
            count += renderer.Queued(flags).size();
        return Queued(int(count));
    }
    // The layers in the order their quads were queued.
    std::vector<int> DrawnLayers(CPc& pc) {
        std::vector<int> layers;
        // Undoes Tag: a red byte of 210 gives (250 - 210) / 20 = 2, and the robe's 70 gives 9.
        for (const RenderPrim* prim : Draw(pc))
            layers.push_back((250 - int(prim->quad[0].diffuse >> 16 & 0xFF)) / 20);
        return layers;
    }
};

TEST_F(PcDrawing, LayerOrderByDirectionAndImageFramePriority) {
    CPc pc;
    Dress(pc);
    using Order = std::vector<int>;
    // Facing the viewer, the shield (7) comes last; facing away, it comes first. When the head
    // goes before the body, layer 4 moves along with it.
    const Order facingBodyFirst = {0, 1, 4, 3, 2, 5, 6, 7}, facingHeadFirst = {1, 4, 0, 3, 2, 5, 6, 7};
    const Order awayBodyFirst = {7, 0, 1, 4, 3, 2, 5, 6}, awayHeadFirst = {7, 1, 4, 0, 3, 2, 5, 6};
    for (int direction = 0; direction < 8; ++direction) {
        const bool away = direction >= 2 && direction <= 5;
        // The action group stays at 32 and only the motion changes, so the swap of body and head
        // can come from nothing but the image-frame file.
        Pose(pc, 32, direction, 0);
        EXPECT_EQ(DrawnLayers(pc), away ? awayBodyFirst : facingBodyFirst) << direction;
        Pose(pc, 32, direction, 1);
        EXPECT_EQ(DrawnLayers(pc), away ? awayHeadFirst : facingHeadFirst) << direction;
    }
    // Standing and walking show no weapon, glow or shield; the attack groups do.
    struct Case {
        int32_t action;
        Order order;
    } cases[] = {{0, {0, 1, 4, 3, 2}},
                 {31, {0, 1, 4, 3, 2}},
                 {80, facingBodyFirst},
                 {95, facingBodyFirst},
                 {40, {0, 1, 4, 3, 2}}};
    // The actions sit on the edges of the groups: 31 is the last before the ready group, 40 the
    // first after it, and 80 and 95 are the ends of the attack range.
    for (const Case& c : cases) {
        Pose(pc, c.action, 0, 0);
        EXPECT_EQ(DrawnLayers(pc), c.order) << c.action;
    }
    // Without its image-frame file the body goes first.
    pc.m_imfName = "missing.imf";
    // Motion 1 would put the head first if the file were found, so body first shows that the
    // fallback applies.
    Pose(pc, 32, 0, 1);
    EXPECT_EQ(DrawnLayers(pc), facingBodyFirst);
}

TEST_F(PcDrawing, MotionsPastALayersActionSkipThatLayer) {
    CPc pc;
    Dress(pc);
    // This action has one motion, so motion 1 does not exist in it. Layer 2 drops out while the
    // others keep their order, head first as motion 1 demands.
    PutLayer("pc\\short", Layered({4, 4, 0, 0}, Tag(2), 1), Block(4, 4, 1, 2, 3));
    pc.SetLayerAction(CPc::kAccessory1, "pc\\short.act");
    pc.SetLayerSprite(CPc::kAccessory1, "pc\\short.spr");
    Pose(pc, 0, 0, 1);
    EXPECT_EQ(DrawnLayers(pc), (std::vector<int>{1, 4, 0, 3}));
}

TEST_F(PcDrawing, AnAccessoryOfThreeTimesTheHeadsMotionsFollowsTheHead) {
    // Static, so that the clock's lambda can read it without a capture; the test moves time on by
    // changing it.
    static uint32_t now = 5000;
    auto& clock = g_clientContext.PlayerStatus().m_nowMs;
    const auto kept = clock;
    clock = [] { return now; };
    // Six motions against the head's two leave three accessory motions for each head motion: 0 to
    // 2 for the first, 3 to 5 for the second.
    PutLayer("pc\\triple", Layered({6, 6, 0, 0}, Tag(2), 6), Block(6, 6, 10, 20, 30));
    CPc pc;
    Dress(pc);
    pc.SetLayerAction(CPc::kAccessory1, "pc\\triple.act");
    pc.SetLayerSprite(CPc::kAccessory1, "pc\\triple.spr");
    pc.m_motionStartTime = now;
    Pose(pc, 0, 0, 1);
    // Finds the quad tagged as layer 2 and reads its motion from the green byte; -1 means the
    // accessory was not drawn.
    const auto accessoryMotion = [&] {
        for (const RenderPrim* prim : Draw(pc))
            if ((prim->quad[0].diffuse >> 16 & 0xFF) == Tag(2))
                return (255 - int(prim->quad[0].diffuse >> 8 & 0xFF)) / 20;
        return -1;
    };
    EXPECT_EQ(accessoryMotion(), 3);  // head motion 1 of 2, accessory motion 3 of 6
    // The file's delay of 4.0 lasts 4 * 24 = 96 ms, so each such step moves the accessory on by
    // one motion.
    now += 4 * 24;                    // one frame delay later
    EXPECT_EQ(accessoryMotion(), 4);
    now += 4 * 24;
    EXPECT_EQ(accessoryMotion(), 5);
    // After motion 5 it returns to 3, not to 0, because the head still shows its motion 1.
    now += 4 * 24;
    EXPECT_EQ(accessoryMotion(), 3);
    // The clock belongs to the shared context and would stay replaced for later tests.
    clock = kept;
}

// Adds a robe whose script places it on top in every action. Its tag, 9, lies outside the eight
// layers, so DrawnLayers can tell it apart.
class PcRobe : public PcDrawing {
protected:
    void SetUp() override {
        PcDrawing::SetUp();
        RunPcScript("function DrawOnTop(robe, sex, job, action, motion) return true end\n");
        int job = 0;
        const std::string robe = g_clientContext.ResourceNames().GetRobeSprPath(job, 0, 1, 0);
        ASSERT_FALSE(robe.empty());
        m_folder.PutData(robe, WriteSprite(Block(20, 24, 90, 20, 120)));
        // The action file takes the sprite's path with the last three letters exchanged, so the
        // two stay side by side under one name.
        m_folder.PutData(robe.substr(0, robe.size() - 3) + "act",
                         WriteAction(Layered({20, 24, 0, -20}, Tag(9))));
    }
};

// The robe's motions hold two equal clips, and 9 stands twice wherever the robe is expected.
// Actions 64 and 71 are the ends of the dead group, and 72 is the first action past it.
TEST_F(PcRobe, TheRobeFollowsADrawnBodyOutsideTheDeadActions) {
    struct Case {
        const char* name;
        int32_t action;
        bool bodyShown;
        std::vector<int> order;
    } cases[] = {
        {"standing", 0, true, {0, 9, 9, 1, 4, 3, 2}}, {"dead", 64, true, {0, 1, 4, 3, 2}},
        {"dead, last", 71, true, {0, 1, 4, 3, 2}},    {"past the dead", 72, true, {0, 9, 9, 1, 4, 3, 2}},
        {"no body", 0, false, {1, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        CPc pc;
        Dress(pc);
        pc.m_robe = 1;
        if (!c.bodyShown) pc.SetLayerSprite(CPc::kBody, "");
        Pose(pc, c.action, 0, 0);
        DrawnLayers(pc);  // the robe follows the body as the previous frame drew it
        EXPECT_EQ(DrawnLayers(pc), c.order) << c.name;
    }
}

TEST_F(PcDrawing, TheGlowsEventSoundIsKeptOnlyWhenItNamesAWave) {
    ActionFile glow = Layered({8, 30, 10, -20}, Tag(6));
    glow.events = {"effect\\swing.wav", "atk"};
    // Actions 32 and 33 are directions 0 and 1 of the ready group, so turning the character
    // chooses between the wave and the plain event.
    glow.actions[32][0].eventIndex = 0;
    glow.actions[33][0].eventIndex = 1;
    PutLayer("pc\\glow", glow, Block(8, 30, 255, 240, 120));
    CPc pc;
    Dress(pc);
    pc.SetLayerAction(CPc::kGlow, "pc\\glow.act");
    pc.SetLayerSprite(CPc::kGlow, "pc\\glow.spr");
    // Drawn before the wave, while the flag is still 0; after it, a flag left at 1 could not be
    // told from one set by "atk".
    Pose(pc, 32, 1, 0);  // "atk" is no sound
    DrawnLayers(pc);
    EXPECT_EQ(pc.m_extraFlag, 0);
    Pose(pc, 32, 0, 0);
    DrawnLayers(pc);
    EXPECT_EQ(pc.m_extraFlag, 1);
    EXPECT_STREQ(pc.m_soundFileName, "effect\\swing.wav");
}

TEST_F(PcDrawing, AFailingPlacementScriptIsBoxedOnceNotEveryFrame) {
    // The functions misbehave in different ways: one raises an error and one returns 0 / 0, which
    // is not a number in Lua.
    RunPcScript(
        "function GetBodySprEditInfo(job, action, motion) error('no table') end\n"
        "function GetBodyOow(job, action, motion) return 0 / 0 end\n"
        "function GetHeadSprEditInfo(job, action, motion) return 1, 2 end\n"
        "function GetHeadOow(job, action, motion) return 0 end\n");
    const testing_support::LogCapture boxes(platform::log::Category::Ui, {"GetBodySprEditInfo"});
    CPc pc;
    Dress(pc);
    pc.m_altOutfit = 1;
    // All five standing layers must still be drawn in each frame, so the failing script costs the
    // character nothing but its one message.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(DrawnLayers(pc).size(), 5u);
    EXPECT_EQ(boxes.Lines().size(), 1u);
}

TEST_F(PcDrawing, UnderStatus184HiddenCharactersAreSilhouettes) {
    testing_support::KeptValues kept;
    kept.Keep(g_clientContext.PlayerStatus().m_activeStatuses) = {{184}};
    // A visible character stays white, a hidden one turns black, and bit 6 keeps a hidden one
    // white. All three are drawn with full alpha.
    struct Case {
        uint8_t visible;
        int32_t effectState;
        uint32_t rgb;
    } cases[] = {{1, 0, 0xFFFFFF}, {0, 0, 0}, {0, 1 << 6, 0xFFFFFF}};
    for (const Case& c : cases) {
        CPc pc;
        Dress(pc);
        pc.m_isVisible = c.visible;
        pc.m_effectState = c.effectState;
        EXPECT_EQ(DrawnLayers(pc).size(), 5u);
        EXPECT_EQ(pc.m_color & 0xFFFFFF, c.rgb) << int(c.visible);
        EXPECT_EQ(pc.m_color >> 24, 0xFFu);
    }
}

// Bit 14 of the effect state and 0x8000 in the render flags each add one step, so both together
// give 2. A new character per case starts the count at 0.
TEST_F(PcDrawing, EachTrailStepsTheTrailMarksOncePerDraw) {
    const struct {
        int32_t effectState;
        uint32_t renderFlags;
        int32_t steps;
    } cases[] = {{0, 0, 0}, {1 << 14, 0, 1}, {0, 0x8000, 1}, {1 << 14, 0x8000, 2}};
    for (const auto& c : cases) {
        CPc pc;
        Dress(pc);
        pc.m_pos = {3, 0, 4};
        pc.m_effectState = c.effectState;
        pc.m_renderFlags = c.renderFlags;
        DrawnLayers(pc);
        EXPECT_EQ(pc.m_trailStep, c.steps) << c.effectState << " " << c.renderFlags;
    }
}

class PcGolden : public PcDrawing {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which writes the layer files with or without tags.
        m_tagged = false;
        PcDrawing::SetUp();
        // The robe lies on top in directions 0, 1, 6 and 7, the same ones the order test treats as
        // facing the viewer.
        RunPcScript(
            "function DrawOnTop(robe, sex, job, action, motion) return action % 8 < 2 or action % 8 > 5 "
            "end\n");
        int job = 0;
        const std::string robe = g_clientContext.ResourceNames().GetRobeSprPath(job, 0, 1, 0);
        m_folder.PutData(robe, WriteSprite(Block(22, 26, 110, 30, 140)));
        m_folder.PutData(robe.substr(0, robe.size() - 3) + "act",
                         WriteAction(Layered({22, 26, 0, -16}, kUntagged)));
        m_host.distance = 100;
        m_view.m[11] = 150;
    }
    // Eight characters in a row, each facing one direction in the ready stance, robed.
    std::vector<uint32_t> Row(uint32_t renderFlags) {
        // Held by pointer, so the characters keep their addresses and their first draw's results
        // until the second pass.
        std::vector<std::unique_ptr<CPc>> row;
        for (int direction = 0; direction < 8; ++direction) {
            auto pc = std::make_unique<CPc>();
            Dress(*pc);
            pc->m_robe = 1;
            // Places the row evenly about the middle: direction 0 stands at -24.5, direction 7 at
            // 24.5, 7 apart.
            pc->m_pos = {float(direction - 4) * 7.0f + 3.5f, 0, 0};
            pc->m_renderFlags = renderFlags;
            pc->m_fxCopyAlpha = 160;
            // Odd directions show motion 1, so the image holds both body-first and head-first
            // characters.
            Pose(*pc, 32, direction, direction % 2);
            pc->Render(m_view);  // the body's first draw, which the robe follows
            row.push_back(std::move(pc));
        }
        // Drops what the first draws queued, leaving the second pass, with its robes, as the
        // picture that is compared.
        g_sceneRendererState.renderer->ClearFrame(true);
        for (auto& pc : row) pc->Render(m_view);
        EXPECT_TRUE(g_sceneRendererState.renderer->DrawFrame());
        return ReadScreen();
    }
};

TEST_F(PcGolden, EquippedCharactersInEveryDirection) {
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/actor/golden/pc_directions.png", Row(0), kWidth, kHeight));
}

TEST_F(PcGolden, UpsideDown) {
    g_screenEffectState = {1, 2};
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/actor/golden/pc_upside_down.png", Row(0), kWidth, kHeight));
    // The effect state is global, so it is put back before another test draws.
    g_screenEffectState = {};
}

// The row is the same as in the plain image except for the 0x800 render flag.
TEST_F(PcGolden, TintedCopies) {
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/actor/golden/pc_tinted.png", Row(0x800), kWidth, kHeight));
}

}  // namespace
