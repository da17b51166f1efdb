// The sprite-drawing effects: chimney smoke's puffs and visible count, petals fading and given
// back, and the one-sprite effect at its owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../framework/effect_fixture.h"
#include "effect/classes/scatter_effect.h"
#include "effect/classes/smoke_effect.h"
#include "effect/classes/sprite_effect.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/sprite_particle.h"
#include "frames_until_gone.h"
#include "res/resource_cache.h"
#include "support/game_folder.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

using effect_testing::EffectMgrTest;

namespace {

// A sprite of one 8-pixel image and an action of one motion that draws it once.
void WriteOneLayerSprite(const testing_support::GameFolder& folder, const std::string& base) {
    // The image's 64 bytes are its 8 by 8 pixels, each holding palette index 7, and the layer's
    // sprIndex 0 refers to that one image. Both files share the base name, so the .act finds its
    // picture in the .spr beside it.
    SpriteFile sprite;
    sprite.palette = SamplePalette();
    sprite.indexed.push_back({8, 8, std::vector<uint8_t>(64, 7)});
    folder.PutData("sprite\\" + base + ".spr", WriteSprite(sprite));
    ActMotion motion;
    motion.layers.push_back({.sprIndex = 0, .width = 8, .height = 8});
    ActionFile action;
    action.actions = {{motion}};
    folder.PutData("sprite\\" + base + ".act", WriteAction(action));
}

// The game folder is a base class, so it is built before the constructor body writes sprites into
// it and still stands while the destructor body clears the effects.
class SpriteEffects : public EffectMgrTest, protected testing_support::GameFolder {
protected:
    SpriteEffects() {
        m_mgr->Register(CSmokeEffect::kSmokeKind, std::make_unique<CEffectAllocator<CSmokeEffect>>());
        m_mgr->Register(CScatterEffect::kPetalKind, std::make_unique<CEffectAllocator<CScatterEffect>>());
        m_mgr->Register(CSpriteEffect::kSparkleKind, std::make_unique<CEffectAllocator<CSpriteEffect>>());
        // The files have to exist before a test body creates an effect, so they are written here
        // for the three names.
        for (const char* base : {"이팩트\\굴뚝연기", "이팩트\\sakura01", "이팩트\\m_ef03"})
            WriteOneLayerSprite(*this, base);
    }
    ~SpriteEffects() override {
        // Effects go before the cache is emptied, so none is left holding a resource that has been
        // unloaded. The cache is a singleton and would otherwise carry these sprites into later
        // tests.
        m_mgr->Clear();
        CResourceCache::GetInstance().UnloadAll();
    }
    // The effect's quads queued by one drawn frame under the render flags.
    size_t DrawnQuads(CEffect& effect, uint32_t renderFlags) {
        // Emptying the lists first makes the count that of this single draw, not a sum over
        // earlier frames.
        m_local.renderer.ClearLists();
        effect.RenderParticles();
        return m_local.renderer.Queued(renderFlags).size();
    }
    effect_testing::LocalRenderer m_local;
};

}  // namespace

TEST_F(SpriteEffects, SmokeShowsNothingForFiftyFramesThenOneToFourPuffs) {
    auto* smoke = static_cast<CSmokeEffect*>(m_mgr->CreateEffect(0, CSmokeEffect::kSmokeKind, 0, 0, 0, 0));
    ASSERT_NE(smoke, nullptr);
    ASSERT_EQ(smoke->m_puffs.particles.size(), 4u);
    for (int frame = 0; frame < CSmokeEffect::kPuffLife; ++frame) {
        m_mgr->Process();
        ASSERT_EQ(DrawnQuads(*smoke, 1), 0u) << frame;
    }
    std::set<int32_t> counts;
    // With a life of 50 frames, 500 frames cover about ten restarts, enough draws of the count for
    // at least two different values to turn up.
    for (int frame = 0; frame < 500; ++frame) {
        m_mgr->Process();
        ASSERT_GE(smoke->m_visibleCount, 1);
        ASSERT_LE(smoke->m_visibleCount, 4);
        ASSERT_EQ(DrawnQuads(*smoke, 1), size_t(smoke->m_visibleCount)) << frame;
        counts.insert(smoke->m_visibleCount);
    }
    EXPECT_GT(counts.size(), 1u) << "the count is drawn anew at each restart";
    // Placed with no owner, it is never let go by its own test.
    EXPECT_TRUE(m_mgr->HasEffect(0, CSmokeEffect::kSmokeKind));
}

TEST_F(SpriteEffects, APuffFadesFromItsThirtyFifthFrameAndRestartsAtItsOrigin) {
    auto* smoke = static_cast<CSmokeEffect*>(m_mgr->CreateEffect(0, CSmokeEffect::kSmokeKind, 0, 0, 0, 0));
    ASSERT_NE(smoke, nullptr);
    // A restart reuses the same particle object, so this reference can watch the puff across the
    // end of one life and into the next.
    CSpriteParticle& puff = *smoke->m_puffs.particles[0];
    // Fifty frames to the first restart, then fifty of the puff's own life.
    for (int frame = 0; frame < 2 * CSmokeEffect::kPuffLife; ++frame) m_mgr->Process();
    // Fifteen fade steps of 15 take 225 from 255, which leaves 30 on the last frame of the life.
    EXPECT_EQ(puff.m_alpha, 255 - 15 * 15);
    EXPECT_LT(puff.m_spriteVec.y, 0) << "a puff rises";
    // The 101st frame is the restart: alpha is back at 255, and the age already counts this frame
    // as 1.
    m_mgr->Process();
    EXPECT_EQ(puff.m_alpha, 255);
    EXPECT_EQ(puff.m_age, 1);
    EXPECT_FLOAT_EQ(puff.m_matrix.m[10], -9);
}

TEST_F(SpriteEffects, PetalsFadeByThreeAndAreAllGivenBackAtTheEnd) {
    auto* pool = dynamic_cast<const CEffectMemoryPool<CSpriteParticle>*>(
        CEffectMemoryMgr::GetInstance()->GetPool(CEffectMemoryMgr::kSpritePool));
    ASSERT_NE(pool, nullptr);
    // Read before the effect is created, since creating it takes petals out of the pool.
    const size_t freeBefore = pool->FreeCount();
    auto* petals =
        static_cast<CScatterEffect*>(m_mgr->CreateEffect(kActorId, CScatterEffect::kPetalKind, 0, 0, 0, 0));
    ASSERT_NE(petals, nullptr);
    ASSERT_EQ(petals->m_petals.particles.size(), size_t(CScatterEffect::kPetals));
    const CSpriteParticle& petal = *petals->m_petals.particles[0];
    // The values follow 250 - 3n after n frames: 247, 244, 241.
    const int32_t expected[] = {247, 244, 241};
    for (int32_t alpha : expected) {
        m_mgr->Process();
        EXPECT_EQ(petal.m_alpha, alpha);
    }
    // Three frames have run, so this brings the total to 84. At 83 frames the formula gives 1 and
    // at 84 it gives -2, which must be held at 0.
    for (int frame = 3; frame < 84; ++frame) m_mgr->Process();
    EXPECT_EQ(petal.m_alpha, 0);
    EXPECT_EQ(DrawnQuads(*petals, 1), size_t(CScatterEffect::kPetals)) << "faded petals still draw";
    // The 84 frames already run are added to those the helper still needs. The effect has ended
    // after this line, so neither petals nor petal may be read again.
    EXPECT_EQ(84 + effect_testing::FramesUntilGone(*m_mgr, kActorId, CScatterEffect::kPetalKind), 301);
    m_mgr->FlushReleased();
    // A pool that began with fewer free particles than the effect needs has grown, so the petals
    // themselves set the count: from 0 free it ends at kPetals. One that began with more returns
    // to its old number.
    EXPECT_EQ(pool->FreeCount(), std::max<size_t>(freeBefore, CScatterEffect::kPetals));
}

TEST_F(SpriteEffects, TheSparkleFollowsItsOwnerInLayerColoursForAHundredFrames) {
    auto* sparkle =
        static_cast<CSpriteEffect*>(m_mgr->CreateEffect(kActorId, CSpriteEffect::kSparkleKind, 0, 0, 0, 0));
    ASSERT_NE(sparkle, nullptr);
    ASSERT_EQ(sparkle->m_sprites.particles.size(), 1u);
    const CSpriteParticle& p = *sparkle->m_sprites.particles[0];
    // Masking with the flag and comparing against it ignores whatever other flags the particle
    // carries.
    EXPECT_EQ(p.m_flags & CSpriteEffect::kLayerColourFlag, CSpriteEffect::kLayerColourFlag);
    EXPECT_EQ(p.m_renderFlags, 512);
    // The owner moves after the effect was created, so the match below shows that Process reads
    // the position anew instead of keeping the one from creation.
    m_actor.m_pos.Set(3, 0, 4);
    m_mgr->Process();
    EXPECT_FLOAT_EQ(p.m_pos.x, 3);
    EXPECT_FLOAT_EQ(p.m_pos.z, 4);
    // The quad is looked up under 512, the render flags checked on the particle above.
    EXPECT_EQ(DrawnQuads(*sparkle, 512), 1u);
    EXPECT_EQ(1 + effect_testing::FramesUntilGone(*m_mgr, kActorId, CSpriteEffect::kSparkleKind), 101);
}
