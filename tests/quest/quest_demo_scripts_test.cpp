// The demo's quest scripts load at start-up without a box and give the catalogue the demo shows.
#include "core/file.h"
#include "quest_fixture.h"
#include "support/game_folder.h"

namespace {

// Mounts the demo's archive, runs its quest scripts through the quest manager and checks the
// resulting counts and one quest in detail. The archive must be added before setQuestLuaData,
// which reads the scripts from it.
class QuestDemoScripts : public QuestMgrTest {
protected:
    // The archive set is global, so the demo's data would otherwise stay mounted for later tests.
    ~QuestDemoScripts() override { g_archiveSet.RemoveAll(); }

    testing_support::GameFolder m_game;
};

TEST_F(QuestDemoScripts, LoadWithoutABox) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    m_mgr.setQuestLuaData();
    EXPECT_TRUE(m_boxes.boxes.empty());

    ASSERT_EQ(m_mgr.GetEpisodeCount(2), 2);
    for (int episode = 0; episode < 2; ++episode)
        for (int chapter = 0; chapter < 2; ++chapter) EXPECT_EQ(m_mgr.GetQuestCount(2, episode, chapter), 4);
    EXPECT_EQ(m_mgr.GetQuestCount(2, 1, 2), 1) << "the empty chapter";
    EXPECT_EQ(m_mgr.GetEpisodeCount(3), 1);
    EXPECT_EQ(m_mgr.GetEpisodeCount(4), 1);
    EXPECT_EQ(m_mgr.GetEpisodeCount(5), 0);
    EXPECT_EQ(m_mgr.GetEpisodeCount(6), 0);

    const QuestCatalogEntry quest = m_mgr.GetQuest(2, 0, 1, 0);
    const QuestDescription info = m_mgr.GetQuestInfo(quest.questId);
    EXPECT_EQ(info.valid, 1);
    EXPECT_EQ(info.title, quest.title);
    // In milliseconds: 3725 seconds, or 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(info.timeLimit, 3725000);
    EXPECT_EQ(m_mgr.GetEpisode(2, 1).detail, "ep_fen.bmp");
}

}  // namespace
