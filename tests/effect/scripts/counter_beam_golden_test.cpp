// A countdown digit and a note beam drawn on the real display device and compared with golden images:
// the digit's picture over the owner, and the beam with its two notes flying towards the target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_script.h"
#include "script_golden_fixture.h"
#include "writers/bmp_writer.h"
#include "writers/tga_writer.h"

namespace {

// A framed square: a wrong corner, turn or colour shows.
std::vector<uint32_t> FramedPicture(uint32_t fill, uint32_t corner) {
    std::vector<uint32_t> pixels(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool rim = x < 2 || y < 2 || x > 13 || y > 13;
            pixels[size_t(y * 16 + x)] = x < 5 && y < 5 ? corner : rim ? 0xFF303030u : fill;
        }
    return pixels;
}

class CounterBeamGolden : public effect_testing::ScriptGoldenFixture {
protected:
    CounterBeamGolden() : ScriptGoldenFixture(5) {}
    // Runs the effect's script and its primitives frames times, then draws the primitives.
    std::vector<uint32_t> Shot(CQelEffect* effect, int frames) {
        const EffectScript script = ScriptOfId(effect->m_effectId);
        for (int f = 0; f < frames; ++f, ++effect->m_frame) {
            script(*effect, RowOf(*effect));
            StepPrims(effect);
        }
        return DrawPrims(effect);
    }
};

}  // namespace

TEST_F(CounterBeamGolden, CountdownDigit) {
    // 760 shows the third picture of the countdown.
    PutData("texture\\effect\\회전카운터3.tga",
            WriteTga(16, 16, FramedPicture(0xFFE0C040u, 0xFF2040E0u), 32, false));
    // The stack stands 30 above its owner: the owner stands low and far so the stack fits mid-screen.
    m_world.owner.m_pos = {0, 24, 140};
    CQelEffect* effect = m_world.Launch(760);
    EXPECT_TRUE(Matches("countdown_digit", Shot(effect, 16)));
    EXPECT_EQ(effect->m_prims.size(), 1u);
}

TEST_F(CounterBeamGolden, NoteBeam) {
    PutData("texture\\effect\\line3.tga",
            WriteTga(16, 16, FramedPicture(0xFF40C0E0u, 0xFFFFFFFFu), 32, false));
    PutData("texture\\effect\\melody_a.bmp", WriteBmp24(16, 16, FramedPicture(0xFFE04080u, 0xFF40E040u)));
    PutData("texture\\effect\\melody_b.bmp", WriteBmp24(16, 16, FramedPicture(0xFF8040E0u, 0xFFE0E040u)));
    // The notes climb away towards the target: they start low on the left.
    m_world.owner.m_pos = {-12, 10, 30};
    CQelEffect* effect = m_world.Launch(854);
    effect->m_targetX = 0;
    effect->m_targetZ = 34;
    EXPECT_TRUE(Matches("note_beam", Shot(effect, 12)));
    EXPECT_EQ(effect->m_prims.size(), 5u);
}
