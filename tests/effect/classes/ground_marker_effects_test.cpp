// The ground markers: the cell markers' count from the owner's range and their place on a sloped
// ground, the square's counted frames, and the floor decals' whole-degree turns and script values.
#include <gtest/gtest.h>

#include <cmath>

#include "../framework/effect_fixture.h"
#include "actor/skill_unit.h"
#include "effect/classes/ground_marker_effects.h"
#include "frames_until_gone.h"
#include "freed_effect.h"
#include "render/texture_cache.h"
#include "sloped_ground_host.h"

using effect_testing::EffectMgrTest;
using effect_testing::SlopedGroundHost;

namespace {

// Drives ground marker effects frame by frame against a host whose ground height is a plane and
// checks the particles they hold. Most tests create the effect through the manager; one builds it
// by hand to control when its owner can be found. The fixture gives the host a player, an actor
// and a skill unit, and tests edit those objects to steer owner lookup, range and culling.
// Particle counts are checked before particles are indexed.
constexpr uint32_t kUnitId = 40;

// The manager's own registration rows make the three classes.
class GroundMarkers : public EffectMgrTest {
protected:
    // The host is handed the addresses of fixture members, so a test can change the unit, the
    // actor or the player later and the host sees it without being told.
    GroundMarkers() {
        m_ground.player = &m_player;
        m_ground.actors = {&m_actor};
        m_ground.skillObjects = {&m_unit};
    }
    // This body runs before the members are destroyed, so the effects go while the host and the
    // unit they may refer to still exist.
    ~GroundMarkers() override { m_mgr->Clear(); }
    // The cast gives null both when nothing was created and when another class was, so one null
    // check in the test covers both.
    CCellRangeEffect* MakeCellRange(uint32_t owner, float x, float z) {
        return dynamic_cast<CCellRangeEffect*>(
            m_mgr->CreateEffect(owner, CCellRangeEffect::kKind, x, 0, z, 0));
    }

    SlopedGroundHost m_ground;
    effect_testing::LocalRenderer m_local;
    CSkill m_unit{int32_t(kUnitId)};
};

}  // namespace

// A drawn range r gives (2r + 1) squared markers: range 2 gives 25, while 0 and the negative range
// both give 1. The count is checked before the first Process, so the markers come from creation
// and the range has to be set before it.
TEST_F(GroundMarkers, CellMarkersCoverTheUnitsSquareEachAboveItsOwnCell) {
    struct Case {
        uint32_t owner;
        int32_t range;
        int32_t drawnRange;
    };
    // A player or an actor has no range: one marker. A range from the server beyond the widest
    // square is held to it.
    const Case cases[] = {{kUnitId, 0, 0},
                          {kUnitId, 2, 2},
                          {kUnitId, 100000, CCellRangeEffect::kLargestRange},
                          {kUnitId, -3, 0},
                          {kActorId, 0, 0}};
    // The markers follow their owner's place.
    const float x0 = 12.5f, z0 = -7.5f;
    // Both owners stand at the same place, so one expected position serves the unit's cases and
    // the actor's.
    m_unit.m_pos = m_actor.m_pos = {x0, 0, z0};
    CTexture* marker = g_textureCache.GetTexture("effect\\spikeseed.bmp");
    for (const Case& c : cases) {
        m_unit.m_range = c.range;
        m_mgr->Clear();
        CCellRangeEffect* cells = MakeCellRange(c.owner, x0, z0);
        ASSERT_NE(cells, nullptr);
        const int32_t side = 2 * c.drawnRange + 1;
        ASSERT_EQ(cells->m_particles.size(), size_t(side * side)) << c.range;
        m_mgr->Process();
        cells->RenderParticles();
        for (int32_t k = 0; k < side * side; ++k) {
            const CParticle& p = *cells->m_particles[size_t(k)];
            // Row by row.
            ASSERT_EQ(p.m_index, k % side - c.drawnRange);
            ASSERT_EQ(p.m_step, k / side - c.drawnRange);
            // Cells are 5 apart. With range 2, marker 7 has index 7 % 5 - 2 = 0 and step 7 / 5 - 2
            // = -1, so it belongs at x 12.5 and z -12.5.
            const float x = x0 + 5.0f * float(p.m_index), z = z0 + 5.0f * float(p.m_step);
            EXPECT_FLOAT_EQ(p.m_pos.x, x);
            EXPECT_FLOAT_EQ(p.m_pos.z, z);
            // Each marker takes the height under its own centre, not the owner's; on a slope a
            // shared height would fail here.
            ASSERT_NEAR(p.m_pos.y, SlopedGroundHost::PlaneHeight(x, z) - 1.2f, 1e-3f) << k;
            ASSERT_EQ(p.m_texture, marker);
            ASSERT_EQ(p.m_scale, 2.5f);
        }
    }
}

// Markers are made in Init only, while the owner is looked up again at each IsOwnerAlive call.
// Bringing the unit back therefore revives the answer but not the markers.
TEST_F(GroundMarkers, CellRangeWithoutItsOwnerAtInitHasNoMarkersButLivesWhileTheOwnerIsFound) {
    m_ground.skillObjects.clear();
    effect_testing::FreedEffect<CCellRangeEffect> cells;
    cells.SetOwner(kUnitId);
    cells.Init();
    EXPECT_TRUE(cells.m_particles.empty());
    EXPECT_FALSE(cells.IsOwnerAlive());
    m_ground.skillObjects = {&m_unit};
    EXPECT_TRUE(cells.IsOwnerAlive());
    m_local.renderer.ClearLists();
    cells.UpdateParticles();
    cells.RenderParticles();
    EXPECT_TRUE(m_local.renderer.Queued(uint32_t(-1)).empty());
}

// The square is advanced 100 times, culled for 400 frames, then lasts 201 more. Had the culled
// frames counted, it would have ended while the player was away.
TEST_F(GroundMarkers, TimedSquareCountsOnlyTheFramesItIsAdvanced) {
    auto* square =
        dynamic_cast<CSquareRangeEffect*>(m_mgr->CreateEffect(0, CSquareRangeEffect::kTimedKind, 0, 0, 0, 0));
    ASSERT_NE(square, nullptr);
    ASSERT_EQ(square->m_particles.size(), 1u);
    const CParticle& p = *square->m_particles[0];
    EXPECT_EQ(p.m_scale, 17.5f);
    EXPECT_EQ(p.m_red, 92);
    EXPECT_EQ(p.m_destBlend, 6);
    for (int frame = 0; frame < 100; ++frame) m_mgr->Process();
    EXPECT_EQ(square->m_frame, 100);
    // Far from the player it is culled: neither advanced nor counted.
    m_player.m_pos = {500, 0, 0};
    for (int frame = 0; frame < 400; ++frame) m_mgr->Process();
    EXPECT_EQ(square->m_frame, 100);
    ASSERT_TRUE(m_mgr->HasEffect(0, CSquareRangeEffect::kTimedKind));
    m_player.m_pos = {};
    EXPECT_EQ(effect_testing::FramesUntilGone(*m_mgr, 0, CSquareRangeEffect::kTimedKind), 201);
}

TEST_F(GroundMarkers, FloorDecalsTurnByWholeDegreesAndStayHalfATurnApart) {
    auto* floor =
        dynamic_cast<CCommonFloorEffect*>(m_mgr->CreateEffect(0, CCommonFloorEffect::kKind, 0, 0, 0, 0));
    ASSERT_NE(floor, nullptr);
    ASSERT_EQ(floor->m_particles.size(), 2u);
    // A script speed with a fraction: each turn still lands on a whole degree.
    floor->m_particles[0]->m_speed = floor->m_particles[1]->m_speed = 6.7f;
    // The fraction is cut at each turn instead of being carried: 0 + 6.7 becomes 6, then 12.7
    // becomes 12. That makes 6 degrees a frame, and 1200 % 360 = 120 at the end. Whole degrees are
    // exact in a float, so the half turn can be compared with plain equality.
    for (int frame = 0; frame < 200; ++frame) {
        floor->UpdateParticles();
        const float a = floor->m_particles[0]->m_angle, b = floor->m_particles[1]->m_angle;
        ASSERT_EQ(a, std::trunc(a));
        ASSERT_GE(a, 0);
        ASSERT_LE(a, 359);
        ASSERT_EQ(std::fmod(a + 180, 360.0f), b) << frame;
    }
    EXPECT_EQ(floor->m_particles[0]->m_angle, float(200 * 6 % 360));
}

TEST_F(GroundMarkers, FloorDecalsTakeTheScriptWordsColourAndTexture) {
    auto* floor =
        dynamic_cast<CCommonFloorEffect*>(m_mgr->CreateEffect(0, CCommonFloorEffect::kKind, 3, 0, 4, 0));
    ASSERT_NE(floor, nullptr);
    ASSERT_TRUE(floor->SetScriptFloat(16, 9.5f));
    ASSERT_TRUE(floor->SetScriptInt(17, 33));
    ASSERT_TRUE(floor->SetScriptInt(19, 120));
    // The particles already exist when the words are written, so the setup runs again to bring the
    // values to them. Both decals then get the same angle, 33.
    floor->SetupParticles();
    // A negative channel is left as it was, which is why green is still 255 below.
    floor->SetColor(10, -1, 30);
    floor->SetTexture("effect\\floor_mark_test.tga");
    for (const CParticle* p : floor->m_particles) {
        EXPECT_EQ(p->m_scale, 9.5f);
        EXPECT_EQ(p->m_angle, 33);
        EXPECT_EQ(p->m_alpha, 120);
        EXPECT_EQ(p->m_destBlend, 7);
        EXPECT_EQ(p->m_red, 10);
        EXPECT_EQ(p->m_green, 255);
        EXPECT_EQ(p->m_blue, 30);
        EXPECT_EQ(p->m_texture, g_textureCache.GetTexture("effect\\floor_mark_test.tga"));
    }
}
