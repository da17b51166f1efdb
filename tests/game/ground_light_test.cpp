// Sprites in the running game take the light of the ground cell they stand on, and "/lightmap"
// switches that off for them as for the ground and the models.
#include <gtest/gtest.h>

#include "actor/render_object.h"
#include "game/talk_type_steps.h"
#include "render/scene_renderer.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "world/ground15.h"
#include "world/world.h"

using testing_support::GameStage;

namespace {

// Writes a light into one half cell of the stage's ground and reads it back through a sprite moved
// onto and off that spot. One sprite serves every reading, so each result depends on the position
// set just before it and on the shared lightMapOn switch, which talk type 118 flips.
class GroundLight : public testing_support::FreshStateTest {};

struct Light {
    float r = 1, g = 1, b = 1;
    bool operator==(const Light&) const = default;
};
void PrintTo(const Light& l, std::ostream* out) { *out << "(" << l.r << ", " << l.g << ", " << l.b << ")"; }

}  // namespace

TEST_F(GroundLight, ASpriteTakesItsCellsLightUntilTheLightMapIsSwitchedOff) {
    GameStage stage;
    stage.Enter();
    CGameMode& game = stage.game;
    C3dGround15* ground = game.m_world->m_ground.get();
    ASSERT_NE(ground, nullptr);
    const int32_t a = 7, b = 5;
    // Rows hold two half cells per ground cell, so the stride is twice m_width: (7, 5) is entry 7
    // + 10 * m_width.
    ground->m_halfCellLight[static_cast<size_t>(a + b * 2 * ground->m_width)] = {0.5f, 0.25f, 0.75f};

    CRenderObject sprite;
    game.CellToWorld(a, b, sprite.m_pos.x, sprite.m_pos.z);
    const auto lightOf = [&sprite] {
        Light light;
        sprite.GetLightFactors(light.r, light.g, light.b);
        return light;
    };
    EXPECT_EQ(lightOf(), (Light{0.5f, 0.25f, 0.75f}));
    game.CellToWorld(a + 1, b, sprite.m_pos.x, sprite.m_pos.z);
    EXPECT_EQ(lightOf(), Light{}) << "the next cell keeps its full light";

    game.CellToWorld(a, b, sprite.m_pos.x, sprite.m_pos.z);
    // The first call turns the switch off and the second turns it back on, so the calls must stay
    // paired.
    ProcessTalkType(game, 118, nullptr);
    EXPECT_EQ(g_sceneRendererState.lightMapOn, 0);
    EXPECT_EQ(lightOf(), Light{});
    ProcessTalkType(game, 118, nullptr);
    EXPECT_EQ(lightOf(), (Light{0.5f, 0.25f, 0.75f}));
}
