// The demo archive's sprites, actions and palette load through the client's readers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/sprite_data_info_mgr.h"
#include "res/action_res.h"
#include "res/bitmap_res.h"
#include "res/palette_res.h"
#include "res/sprite_res.h"
#include "support/game_folder.h"

TEST(DemoData, SpritesActionsAndPaletteLoad) {
    const char* demo = std::getenv("QN_DEMO_DIR");
    ASSERT_NE(demo, nullptr);
    testing_support::GameFolder folder;
    ASSERT_TRUE(g_archiveSet.AddPak(std::string(demo) + "/data.dpf"));
    testing_support::BoxRecorder boxes;

    for (const char* name : {"sprite\\cursors", "sprite\\shadow", "sprite\\인간족\\몸통\\남\\초보자_남"}) {
        CSprRes spr;
        EXPECT_TRUE(spr.Load((std::string(name) + ".spr").c_str())) << name;
        EXPECT_FALSE(spr.m_sprites[0].empty()) << name;
        CActRes act;
        EXPECT_TRUE(act.Load((std::string(name) + ".act").c_str())) << name;
        // Every layer names an image the sprite has.
        for (const auto& action : act.m_actions)
            for (const CMotion& motion : action)
                for (const CSprClip& clip : motion.m_sprClips)
                    EXPECT_NE(spr.GetImage(clip.sprType, clip.sprIndex), nullptr) << name;
    }
    CActRes cursors;
    ASSERT_TRUE(cursors.Load("sprite\\cursors.act"));
    EXPECT_GE(cursors.m_actions.size(), 12u);  // the cursor types the modes draw
    CPaletteRes pal;
    EXPECT_TRUE(pal.Load("palette\\몸\\초보자_남_1.pal"));
    EXPECT_TRUE(boxes.boxes.empty());
}

// The client checks a player's body while it attacks: a motion count that differs from its table
// shows a box and ends the game. The demo's bodies of both sexes agree with the table in every action.
TEST(DemoData, PlayerBodiesHaveTheMotionCountsTheClientChecks) {
    const char* demo = std::getenv("QN_DEMO_DIR");
    ASSERT_NE(demo, nullptr);
    testing_support::GameFolder folder;
    ASSERT_TRUE(g_archiveSet.AddPak(std::string(demo) + "/data.dpf"));
    CSpriteDataInfoMgr table;
    ASSERT_TRUE(table.Init());
    for (const char* sex : {"남", "여"}) {
        const std::string name = std::string("sprite\\인간족\\몸통\\") + sex + "\\초보자_" + sex + ".act";
        CActRes act;
        ASSERT_TRUE(act.Load(name.c_str())) << name;
        ASSERT_TRUE(table.m_data.count(act.m_fileName))
            << act.m_fileName << " has no row: nothing is checked";
        const std::vector<int32_t>& row = table.m_data.at(act.m_fileName);
        ASSERT_GE(act.m_actions.size(), row.size()) << name;
        for (size_t action = 0; action < row.size(); ++action)
            EXPECT_FALSE(table.IsMotionCountMismatch(act.m_fileName, int32_t(action),
                                                     act.GetMotionCount(int32_t(action))))
                << name << " action " << action;
    }
    g_archiveSet.RemoveAll();
}

// What the windows of the README's roads ask for the first time they are used: each item's sprite (a
// shop drag), the description's book, panel and card slots, the skill list's apply button and the party
// window's tenth button. A missing one raises a box that holds up the game.
TEST(DemoData, TheWindowRoadsFindEveryFileTheyAskFor) {
    const char* demo = std::getenv("QN_DEMO_DIR");
    ASSERT_NE(demo, nullptr);
    testing_support::GameFolder folder;
    ASSERT_TRUE(g_archiveSet.AddPak(std::string(demo) + "/data.dpf"));
    testing_support::BoxRecorder boxes;
    for (const char* name : {"sprite\\아이템\\rose_tonic", "sprite\\아이템\\knife",
                             "sprite\\아이템\\moss_cap", "sprite\\아이템\\card", "sprite\\아이템\\almanac",
                             "sprite\\아이템\\jelly_egg", "sprite\\book\\책읽기"}) {
        CSprRes spr;
        ASSERT_TRUE(spr.Load((std::string(name) + ".spr").c_str())) << name;
        CActRes act;
        ASSERT_TRUE(act.Load((std::string(name) + ".act").c_str())) << name;
        ASSERT_FALSE(act.m_actions.empty()) << name;
        for (const auto& action : act.m_actions)
            for (const CMotion& motion : action)
                for (const CSprClip& clip : motion.m_sprClips)
                    EXPECT_NE(spr.GetImage(clip.sprType, clip.sprIndex), nullptr) << name;
    }
    const std::string ui = "texture\\유저인터페이스\\";
    for (const std::string& name :
         {ui + "basic_interface\\collection_bg.bmp", ui + "empty_card_slot.bmp", ui + "disable_card_slot.bmp",
          ui + "btn_apply.bmp", ui + "btn_apply_a.bmp", ui + "btn_apply_b.bmp",
          ui + "basic_interface\\mesbtn_010.bmp"}) {
        CBitmapRes bitmap;
        EXPECT_TRUE(bitmap.Load(name.c_str())) << name;
    }
    EXPECT_TRUE(boxes.boxes.empty());
}
