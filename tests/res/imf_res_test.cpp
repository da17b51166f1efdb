// The image-frame file: what the writer writes the reader reads, and the priority and offset queries.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "res/imf_res.h"
#include "support/game_folder.h"
#include "writers/imf_writer.h"

namespace {

class Imf : public testing_support::GameFolderTest {
protected:
    // The same file name and the same m_imf are used on every call, so a test can load several
    // files in turn, each replacing the one before.
    bool Load(const ImfFile& file) {
        PutData("imf\\x.imf", WriteImf(file));
        return m_imf.Load("imf\\x.imf");
    }
    CImfRes m_imf;
};

// Two layers, one action of one motion each; layer 0 drawn above layer 1.
ImfFile Swapped() {
    ImfFile file;
    // The nesting runs layer, action, motion, and a motion is priority, x, y. Layer 0 holds
    // priority 1 and layer 1 holds priority 0, so a layer's number and its priority never agree
    // here.
    file.layers = {{{{1, 5, -6}}}, {{{0, 7, 8}}}};
    return file;
}

}  // namespace

TEST_F(Imf, RoundTripKeepsEveryLayerActionAndMotion) {
    ImfFile file;
    file.version = 1.02f;
    // Layer 0 has three actions with 2, 0 and 1 motions, layer 1 has no action, and layer 2 has
    // one. The empty places check that the reader does not slide later entries forward.
    file.layers = {{{{0, 1, 2}, {1, 3, 4}}, {}, {{2, -5, -6}}}, {}, {{{3, 9, 10}}}};
    ASSERT_TRUE(Load(file));
    ASSERT_EQ(m_imf.GetLayerCount(), 3);
    EXPECT_EQ(m_imf.GetActionCount(0), 3);
    EXPECT_EQ(m_imf.GetActionCount(1), 0);
    EXPECT_EQ(m_imf.GetMotionCount(0, 0), 2);
    EXPECT_EQ(m_imf.GetMotionCount(0, 1), 0);
    EXPECT_EQ(m_imf.GetMaxMotionCount(0), 2);
    EXPECT_EQ(m_imf.GetMaxMotionCount(1), 0);
    EXPECT_EQ(m_imf.GetPriority(0, 0, 1), 1);
    EXPECT_EQ(m_imf.GetAnchor(0, 0, 1).x, 3);
    EXPECT_EQ(m_imf.GetAnchor(0, 2, 0).y, -6);
    EXPECT_EQ(m_imf.GetAnchor(2, 0, 0).x, 9);
    EXPECT_EQ(m_imf.m_actionCounts[0], 3);
    EXPECT_EQ(m_imf.m_motionCounts[0][2], 1);
    EXPECT_EQ(m_imf.m_motionCounts[2][0], 1);
}

TEST_F(Imf, VersionMustReachOnePointZeroOne) {
    // The limit itself must pass: 1.01 loads, while 1.009, just under it, does not.
    for (auto [version, loads] : {std::pair{1.0f, false}, {1.009f, false}, {1.01f, true}, {1.02f, true}}) {
        ImfFile file;
        file.version = version;
        EXPECT_EQ(Load(file), loads) << version;
    }
}

TEST_F(Imf, LayerByPriority) {
    ASSERT_TRUE(Load(Swapped()));
    // The answer is the layer holding the priority asked for: priority 0 is found in layer 1.
    EXPECT_EQ(m_imf.GetLayerByPriority(0, 0, 0), 1);
    EXPECT_EQ(m_imf.GetLayerByPriority(1, 0, 0), 0);
    EXPECT_EQ(m_imf.GetLayerByPriority(2, 0, 0), -1);  // no layer 2 counts
    EXPECT_EQ(m_imf.GetLayerByPriority(0, 1, 0), -1);  // past the action count
    EXPECT_EQ(m_imf.GetLayerByPriority(0, 0, 1), -1);  // past the motion count
    EXPECT_EQ(m_imf.GetLayerByPriority(0, -1, 0), -1);
    EXPECT_EQ(m_imf.GetLayerByPriority(-1, 0, 0), -1);
}

TEST_F(Imf, PriorityFifteenAnswersWithoutLookingAtLayers) {
    ImfFile file;
    // Fifteen layers all hold priority 15, so a search through them would find one. The expected
    // -1 shows that 15 is turned away beforehand.
    file.layers.assign(15, {{{15, 0, 0}}});
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(m_imf.GetLayerByPriority(15, 0, 0), -1);
    EXPECT_EQ(m_imf.GetLayerByPriority(14, 0, 0), -1);  // no layer holds 14
}

// The counts of the layer numbered like the priority bound the question; a layer with fewer
// actions or motions holds nothing there and is skipped.
TEST_F(Imf, ShorterLayersAreSkipped) {
    ImfFile file;
    file.layers = {
        {{{9, 0, 0}}}, {{{5, 0, 0}}, {{5, 0, 0}, {2, 0, 0}}}, {{{0, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}}};
    ASSERT_TRUE(Load(file));
    // Layer 0 has no second action and is passed over. Layers 1 and 2 both hold priority 2 at this
    // place, and the lower layer number wins.
    EXPECT_EQ(m_imf.GetLayerByPriority(2, 1, 1), 1);
    // Layer 1 holds 5 here, so the search goes on to layer 2, which holds 1.
    EXPECT_EQ(m_imf.GetLayerByPriority(1, 1, 0), 2);
}

TEST_F(Imf, NoLayers) {
    ASSERT_TRUE(Load(ImfFile{}));
    EXPECT_EQ(m_imf.GetLayerCount(), 0);
    for (int p = 0; p < 16; ++p) EXPECT_EQ(m_imf.GetLayerByPriority(p, 0, 0), -1);
}

TEST_F(Imf, QueriesOutsideTheStoredEntriesAnswerNothing) {
    ASSERT_TRUE(Load(Swapped()));
    // Each entry moves one index just outside its range, above or below, and leaves the other two
    // valid.
    for (auto [l, a, m] : {std::tuple{2, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}) {
        EXPECT_EQ(m_imf.GetPriority(l, a, m), -1);
        EXPECT_EQ(m_imf.GetAnchor(l, a, m).x, 0);
        EXPECT_EQ(m_imf.GetAnchor(l, a, m).y, 0);
    }
    // Count queries answer 0 outside the range, so a loop over the result simply does not run.
    EXPECT_EQ(m_imf.GetActionCount(5), 0);
    EXPECT_EQ(m_imf.GetMotionCount(0, 3), 0);
    EXPECT_EQ(m_imf.GetMaxMotionCount(-1), 0);
}

TEST_F(Imf, CloneIsEmptyAndMissingFileFails) {
    ASSERT_TRUE(Load(Swapped()));
    // Clone returns a new object the caller owns. It has the same type but none of the loaded
    // data.
    std::unique_ptr<CRes> clone(m_imf.Clone());
    auto* imf = dynamic_cast<CImfRes*>(clone.get());
    ASSERT_NE(imf, nullptr);
    EXPECT_EQ(imf->GetLayerCount(), 0);
    EXPECT_EQ(imf->m_actionCounts[0], 0);
    EXPECT_FALSE(imf->Load("imf\\none.imf"));
}
