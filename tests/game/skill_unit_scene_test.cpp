// The game mode as the ground skill units' host: a trap's model stands in the scene's quadtree for
// the unit's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actor/skill_unit.h"
#include "actor/skill_unit_msgs.h"
#include "support/game_stage.h"
#include "support/test_env.h"
#include "world/model_instance.h"
#include "world/world.h"
#include "world/world_fixtures.h"
#include "writers/model_writer.h"

namespace {

bool InLeaf(CWorld& world, const Vector3d& at, const C3dModelInstance* model) {
    const auto& leaf = world.m_rootNode.FindLeaf(at.x, at.z);
    return std::find(leaf.begin(), leaf.end(), model) != leaf.end();
}

TEST(SkillUnitScene, ATrapModelStandsInTheSceneUntilItsUnitGoes) {
    testing_support::GameStage stage;
    std::string file = std::string("data/model/") + CSkill::GetTrapModelName(145);
    std::replace(file.begin(), file.end(), '\\', '/');
    testing_support::WriteFile(file, WriteModel(BoxModelFile()));
    stage.Enter();
    CWorld& world = *stage.game.m_world;
    for (int32_t kind : {145, 144}) {  // a trap whose model is there, and one whose model is missing
        auto* unit = new CSkill(5);
        world.m_ownedObjects.push_back(unit);
        world.m_skills.push_back(unit);
        const SkillUnitRecord record{5, 0, kind, 20, 15, 1, 0};
        SendSkillUnitRecord(*unit, record);
        const Vector3d at = unit->m_pos;
        const C3dModelInstance* model = unit->m_trapModel;
        if (kind == 144) {
            EXPECT_EQ(model, nullptr);
        } else {
            ASSERT_NE(model, nullptr);
            EXPECT_TRUE(InLeaf(world, at, model));
            EXPECT_EQ(model->m_playMode, 0);
            EXPECT_FLOAT_EQ(model->m_scale.x, 1.0f / 3);
        }
        EXPECT_TRUE(world.RemoveSkillObject(5));
        EXPECT_FALSE(InLeaf(world, at, model));
    }
}

}  // namespace
