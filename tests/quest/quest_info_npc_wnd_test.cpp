// The quest NPC picture: frame 0 fitted into its box over white, its name, and the click that
// guides the player to the NPC.
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "quest/navigation/navi_mgr.h"
#include "quest/quest_info_npc_wnd.h"
#include "render/dc.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/golden_image.h"
#include "support/navi_request_probe.h"
#include "ui/controls/static_controls.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

namespace {

// The pages hold 16-bit colours: full red reads back as 0xF8.
constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xF80000, kBlue = 0x0000F8, kGreen = 0x00F800;
// A drawn picture stands on the transparent key colour.
constexpr uint32_t kKey = 0xFF00FF;

SpriteIndexedImage Block(uint16_t w, uint16_t h, uint8_t index) {
    return {w, h, std::vector<uint8_t>(w * h, index)};
}

// A red body of 20 x 30 (image 0), a blue head of 10 x 10 (image 1) and a green bar of 100 x 10
// (image 2), wider than the box; layers by (image, centre).
const SpriteIndexedImage kImages[] = {Block(20, 30, 1), Block(10, 10, 2), Block(100, 10, 3)};

std::string Sprite() {
    SpriteFile sprite;
    sprite.indexed.assign(std::begin(kImages), std::end(kImages));
    SetPaletteEntry(sprite.palette, 1, 255, 0, 0);
    SetPaletteEntry(sprite.palette, 2, 0, 0, 255);
    SetPaletteEntry(sprite.palette, 3, 0, 255, 0);
    return WriteSprite(sprite);
}

std::string Action(const std::vector<ActLayer>& layers) {
    ActionFile action;
    ActMotion motion;
    motion.layers = layers;
    action.actions = {{motion}};
    return WriteAction(action);
}

ActLayer Layer(int32_t image, int32_t x, int32_t y) {
    ActLayer layer;
    layer.sprIndex = image;
    layer.x = x;
    layer.y = y;
    if (image >= 0 && image < int32_t(std::size(kImages))) {
        layer.width = kImages[image].width;
        layer.height = kImages[image].height;
    }
    return layer;
}

class QuestNpcPicture : public DisplayTest, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
        m_npc.Create(75, 145);
    }

    // Draws the picture of a sprite whose frame has these layers.
    std::vector<uint32_t> Draw(const std::string& name, const std::vector<ActLayer>& layers) {
        PutData("sprite\\npc\\" + name + ".spr", Sprite());
        PutData("sprite\\npc\\" + name + ".act", Action(layers));
        m_npc.SetNpc("Wenna", name);
        return Pixels();
    }
    std::vector<uint32_t> Pixels() {
        m_npc.OnDraw();
        std::vector<uint32_t> pixels;
        const uint32_t* dc = m_npc.m_dc->Pixels();
        for (int i = 0; i < 75 * 145; ++i) pixels.push_back(dc[i] & 0xFFFFFF);
        return pixels;
    }
    static uint32_t At(const std::vector<uint32_t>& p, int x, int y) { return p[size_t(y) * 75 + size_t(x)]; }

    UIQuestInfoNpcWnd m_npc;
};

// Body centred on the anchor, head above it: the leftmost layer (the body) and the topmost (the head)
// are centred in the box, the others keep their places to them.
const std::vector<ActLayer> kTwoLayers = {Layer(0, 0, 0), Layer(1, 0, -20)};

TEST_F(QuestNpcPicture, FitsTheFrameIntoTheBoxWithTheNameBelow) {
    const std::vector<uint32_t> picture = Draw("t_two", kTwoLayers);
    EXPECT_EQ(At(picture, 27, 67), kRed);
    EXPECT_EQ(At(picture, 46, 96), kRed);
    EXPECT_EQ(At(picture, 32, 57), kBlue);
    EXPECT_EQ(At(picture, 26, 67), kKey);
    EXPECT_EQ(m_npc.m_nameText->GetY() - m_npc.GetY(), 145 - 18);
    EXPECT_TRUE(testing_support::MatchesGolden("tests/quest/golden/npc_picture.png", picture, 75, 145));
}

// A layer naming an image the sprite lacks is skipped; one starting past the box's right edge draws
// nothing; one partly left of the box is moved to x 0 with its full width.
TEST_F(QuestNpcPicture, LayersOutsideTheImagesOrTheBox) {
    const std::vector<uint32_t> plain = Draw("t_plain", {Layer(0, 0, 0)});
    EXPECT_EQ(Draw("t_past", {Layer(0, 0, 0), Layer(7, 0, 0)}), plain);
    EXPECT_EQ(Draw("t_right", {Layer(0, 0, 0), Layer(1, 80 - 37 + 5, 0)}), plain);
    const std::vector<uint32_t> left = Draw("t_left", {Layer(2, 0, 0), Layer(0, 0, 30)});
    EXPECT_EQ(At(left, 0, 57), kGreen) << "the bar moved to the left edge";
    EXPECT_EQ(At(left, 74, 66), kGreen) << "and cut at the right one";
    EXPECT_EQ(At(left, 0, 67), kKey);
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/quest/golden/npc_picture_layer_out.png", left, 75, 145));
}

TEST_F(QuestNpcPicture, TheDemoGuide) {
    m_npc.SetNpc("Wenna the Guide", "guide");
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/quest/golden/npc_picture_demo_guide.png", Pixels(), 75, 145));
}

// The label may be wider than the picture's box: a name between the two is cut with "..." inside
// the box rather than sliced off at its edge; a short one stands whole.
TEST_F(QuestNpcPicture, ANameWiderThanTheBoxIsCutInsideIt) {
    m_npc.SetNpc("Wenna the Guide", "guide");
    const UIStaticText& label = *m_npc.m_nameText;
    EXPECT_LE(label.GetX() - m_npc.GetX() + label.GetWidth(), 75);
    EXPECT_EQ(label.m_isCut, 1);
    EXPECT_EQ(label.m_shownText.substr(label.m_shownText.size() - 3), "...");
    m_npc.SetNpc("Wenna", "keeper");
    EXPECT_EQ(m_npc.m_nameText->m_isCut, 0);
    EXPECT_EQ(m_npc.m_nameText->m_shownText, "Wenna");
}

TEST_F(QuestNpcPicture, MissingFilesLeaveItWhite) {
    m_npc.SetNpc("Nobody", "t_missing");
    for (uint32_t pixel : Pixels()) ASSERT_EQ(pixel, kWhite);
}

// The label is only set for a new sprite: a second NPC with the same sprite keeps the first name.
TEST_F(QuestNpcPicture, TheSameSpriteKeepsItsName) {
    m_npc.SetNpc("Wenna the Guide", "guide");
    m_npc.SetNpc("Other Guide", "guide");
    EXPECT_EQ(m_npc.m_nameText->GetText(), "Wenna the Guide");
    m_npc.SetNpc("Keeper Ardo", "keeper");
    EXPECT_EQ(m_npc.m_nameText->GetText(), "Keeper Ardo");
}

TEST_F(QuestNpcPicture, AClickGuidesToTheNpcOnlyWithAMap) {
    testing_support::NaviRequestProbe probe("tolmerra", 30, 34);
    m_npc.OnLBtnUp(5, 5);
    EXPECT_EQ(probe.Taken(), std::nullopt) << "no map: no request";
    m_npc.SetNavTarget("tolmerra", 30, 34);
    m_npc.OnLBtnUp(5, 5);
    // The NPC on the cell, by zone and air routes, with the window.
    EXPECT_EQ(probe.Taken(), (testing_support::NaviTaken{"tolmerra", 2, 5, 0, 30, 34}));
}

}  // namespace
