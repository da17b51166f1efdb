// The demo archive's sprites, actions and palette load through the client's readers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "res/action_res.h"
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
