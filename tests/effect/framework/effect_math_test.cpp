// The effect code's numeric helpers and the script words of the effect base.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "effect/framework/effect.h"
#include "effect/framework/effect_math.h"

TEST(EffectMath, RandomTenthsStaysOnTheTenthsBetweenItsEnds) {
    SeedEffectRand(7);
    // This is the first number after seeding with 7. After seeding again and asking for a tenth
    // between equal ends, the next number must still be this first one.
    const int before = EffectRand();
    SeedEffectRand(7);
    EXPECT_EQ(RandomTenths(1.0f, 1.0f), 1.0f);
    EXPECT_EQ(EffectRand(), before);  // equal ends draw nothing
    struct Case {
        float a, b, lo, hi;
    };
    // In the last case the ends are the wrong way round: their distance of 1 is then counted up
    // from the first end, giving 2 to 3 and not 1 to 2.
    const Case cases[] = {{0.5f, 1.5f, 0.5f, 1.5f}, {-1.0f, 0.0f, -1.0f, 0.0f}, {2.0f, 1.0f, 2.0f, 3.0f}};
    for (const Case& c : cases) {
        std::set<int> tenths;
        for (int i = 0; i < 2000; ++i) {
            const float v = RandomTenths(c.a, c.b);
            ASSERT_GE(v, c.lo - 1e-5f) << c.a << ".." << c.b;
            ASSERT_LE(v, c.hi + 1e-5f) << c.a << ".." << c.b;
            // Rounding ten times the value gives a whole number free of float error, so 0.7 always
            // lands on 7.
            tenths.insert(int(std::lround(v * 10)));
        }
        // Both ends can come up, so a span of 1 has 11 tenths, not 10. With 2000 draws, missing
        // one of them by chance is practically impossible.
        EXPECT_EQ(tenths.size(), 11u) << c.a << ".." << c.b;
    }
    // Ends too large for an integer are held in range rather than overflowing.
    const float huge = RandomTenths(-1e30f, 1e30f);
    EXPECT_TRUE(std::isfinite(huge));
}

TEST(EffectMath, VectorAngleRunsFromZeroToThreeSixty) {
    struct Case {
        float x, y, degrees;
    };
    // A direction below the x axis gives 315 and not -45, and the zero vector, which has no
    // direction, gives 0.
    const Case cases[] = {{1, 0, 0},    {0, 1, 90}, {-1, 0, 180}, {0, -1, 270},
                          {1, -1, 315}, {0, 0, 0},  {3, 3, 45}};
    for (const Case& c : cases) EXPECT_NEAR(VectorAngleDeg(c.x, c.y), c.degrees, 1e-3) << c.x << "," << c.y;
    // The constant falls short of pi by less than a millionth, which is about 0.00004 degrees and
    // so within the tolerance.
    EXPECT_NEAR(RadToDeg(3.141592f), 180, 1e-4);
}

TEST(EffectMath, TruncationIsClampedAndNaNGivesTheLowEnd) {
    EXPECT_EQ(TruncClamped(2.7f, 0, 10), 2);
    // Truncation goes towards zero; rounding down would give -3.
    EXPECT_EQ(TruncClamped(-2.7f, -10, 10), -2);
    EXPECT_EQ(TruncClamped(1e20f, 0, 255), 255);
    EXPECT_EQ(TruncClamped(-1e20f, 0, 255), 0);
    // The low end is 3 here so that a NaN simply turned into 0 would fail.
    EXPECT_EQ(TruncClamped(NAN, 3, 255), 3);
}

namespace {

// A class with script words 15 and 42 only.
class WordedEffect : public CEffect {
public:
    WordedEffect() : CEffect(1) {
        // Each word has the bit at its distance from kFirstScriptWord.
        m_scriptWordMask = 1u << (15 - kFirstScriptWord) | 1u << (42 - kFirstScriptWord);
    }
};

}  // namespace

TEST(EffectScriptWords, OnlyTheClassesOwnWordsTakeValues) {
    WordedEffect effect;
    EXPECT_TRUE(effect.SetScriptFloat(15, 2.5f));
    EXPECT_TRUE(effect.SetScriptInt(42, -3));
    EXPECT_EQ(effect.GetScriptFloat(15), 2.5f);
    EXPECT_EQ(effect.GetScriptInt(42), -3);
    // These are the direct neighbours of the two allowed words, where a mask shifted by one would
    // show, and words further off, one of them negative. A refused value is not stored, so reading
    // the word gives 0.
    for (int word : {13, 14, 16, 41, 43, -1}) {
        EXPECT_FALSE(effect.SetScriptInt(word, 1)) << word;
        EXPECT_EQ(effect.GetScriptInt(word), 0) << word;
    }
}
