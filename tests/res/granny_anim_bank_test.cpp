// The animation bank: loading on first use and sharing, the table's limits, model number 1,
// single-animation files; and the model number taken from a file name.
#include <gtest/gtest.h>

#include "core/file.h"
#include "res/granny_anim_bank.h"
#include "res/granny_model_res.h"
#include "res/skeletal_fixture.h"
#include "support/test_env.h"

using namespace platform;
using skeletal_test::TwoBoneModel;
using testing_support::BoxRecorder;

namespace {

// Checks how animations get from files into g_grannyAnimBank, the one global bank, and from there
// to the models that play them. The tests write glTF binaries under .gr2 names into a game folder.
// GetAnimation takes a model number and a motion and reads the matching file from model\3dmob_bone
// when the entry is first wanted, while Load puts a named file into the entry its caller chooses.
// A C3dGrannyModelRes takes its model number from its own file name, and PlayAnimation uses that
// number to find the bank's entry.
class AnimBank : public skeletal_test::SkeletalFolderTest {};

}  // namespace

// Reading stops at the first character that is not a digit: "_1.gr2" gives the four characters
// "1.gr" and so 1, and "_12345" is cut to 1234. An underscore with no digit after it still counts
// as found, with number 0; only a name without one answers false.
TEST(GrannyModelNumber, TakesUpToFourCharactersAfterTheFirstUnderscore) {
    struct Case {
        const char* path;
        bool found;
        int number;
    } cases[] = {
        {"model\\3dmob\\guildflag90_1.gr2", true, 1},
        {"model\\3dmob\\x_12345.gr2", true, 1234},
        {"model\\3dmob\\x_7", true, 7},
        {"model\\3dmob\\x_.gr2", true, 0},
        {"model\\3dmob\\plain.gr2", false, 0},
    };
    for (const Case& c : cases) {
        int32_t number = 0;
        EXPECT_EQ(ParseGrannyModelNumber(c.path, number), c.found) << c.path;
        EXPECT_EQ(number, c.number) << c.path;
    }
}

TEST_F(AnimBank, ModelWithoutUnderscoreFailsWithoutAMessage) {
    // The content is a good model, so the name alone makes the load fail.
    PutData("model\\3dmob\\plain.gr2", WriteGltfBinary(TwoBoneModel()));
    BoxRecorder boxes;
    C3dGrannyModelRes res;
    EXPECT_FALSE(res.Load("model\\3dmob\\plain.gr2"));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(AnimBank, LoadsOnFirstUseAndSharesTheAnimationBetweenModels) {
    PutData("model\\3dmob_bone\\3_attack.gr2", WriteGltfBinary(TwoBoneModel()));
    const GrannyAnimation* first = g_grannyAnimBank.GetAnimation(3, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name, "bend");
    // With the file gone, the second request can only be answered from the bank.
    RemoveData("model\\3dmob_bone\\3_attack.gr2");
    EXPECT_EQ(g_grannyAnimBank.GetAnimation(3, 2), first);  // kept, not read again

    GltfModel model = TwoBoneModel();
    // The models carry no animation of their own, so what they play must come from entry 3, motion
    // 2, filled above. Both get the number 3 from their names.
    model.animations.clear();
    PutData("model\\3dmob\\a_3.gr2", WriteGltfBinary(model));
    PutData("model\\3dmob\\b_3.gr2", WriteGltfBinary(model));
    C3dGrannyModelRes a, b;
    ASSERT_TRUE(a.Load("model\\3dmob\\a_3.gr2"));
    ASSERT_TRUE(b.Load("model\\3dmob\\b_3.gr2"));
    GrannyModelInstance* ia = a.InstantiateModel();
    GrannyModelInstance* ib = b.InstantiateModel();
    GrannyControl* ca = a.PlayAnimation(2, ia, nullptr, 1);
    GrannyControl* cb = b.PlayAnimation(2, ib, nullptr, 1);
    EXPECT_NE(ca, nullptr);
    EXPECT_NE(cb, nullptr);
    // The controls play on the instances, so they are freed first, and the instances go before the
    // models they were made from leave scope.
    C3dGrannyModelRes::FreeControl(ca);
    C3dGrannyModelRes::FreeControl(cb);
    GrannyFreeModelInstance(ia);
    GrannyFreeModelInstance(ib);
}

TEST_F(AnimBank, AnswersNothingOutsideItsModelNumbersAndMotions) {
    // All four numbers get real files for every named motion, so the null answers for 10 and 99
    // come from the bank's limit and not from a missing file.
    for (int number : {0, 9, 10, 99})
        for (int motion = 1; motion <= 4; ++motion) {
            // The index is the motion number: 1 is move and 4 is damage.
            static const char* names[] = {"", "move", "attack", "dead", "damage"};
            PutData("model\\3dmob_bone\\" + std::to_string(number) + "_" + names[motion] + ".gr2",
                    WriteGltfBinary(TwoBoneModel()));
        }
    EXPECT_NE(g_grannyAnimBank.GetAnimation(0, 1), nullptr);
    EXPECT_NE(g_grannyAnimBank.GetAnimation(9, 4), nullptr);
    EXPECT_EQ(g_grannyAnimBank.GetAnimation(10, 1), nullptr);
    EXPECT_EQ(g_grannyAnimBank.GetAnimation(99, 1), nullptr);
    EXPECT_EQ(g_grannyAnimBank.GetAnimation(0, 5), nullptr);
    EXPECT_EQ(g_grannyAnimBank.GetAnimation(-1, 1), nullptr);
    EXPECT_EQ(g_grannyAnimBank.GetAnimation(0, -1), nullptr);
    EXPECT_EQ(g_grannyAnimBank.GetAnimation(2, 1), nullptr);  // no file
}

TEST_F(AnimBank, ModelNumberOneOnlyPlaysWhatWasPlacedBeforehand) {
    PutData("model\\3dmob_bone\\1_move.gr2", WriteGltfBinary(TwoBoneModel()));
    // The file is there, but for number 1 GetAnimation does not read it by itself. Only the
    // explicit Load below fills the entry.
    EXPECT_EQ(g_grannyAnimBank.GetAnimation(1, 1), nullptr);
    ASSERT_TRUE(g_grannyAnimBank.Load("model\\3dmob_bone\\1_move.gr2", 1, 1));
    EXPECT_NE(g_grannyAnimBank.GetAnimation(1, 1), nullptr);
}

TEST_F(AnimBank, StartUpsGuildFlagFillsItsEntryAndAFileWithTwoAnimationsFillsNone) {
    PutData("model\\3dmob\\guildflag90_1.gr2", WriteGltfBinary(FlagModel()));
    // The entry comes from the arguments, model 5 and motion 0, and not from the 1 in the file
    // name.
    ASSERT_TRUE(g_grannyAnimBank.Load("model\\3dmob\\guildflag90_1.gr2", 5, 0));
    EXPECT_EQ(g_grannyAnimBank.GetAnimation(5, 0)->Name, "wave");

    GltfModel two = TwoBoneModel();
    two.animations.push_back(two.animations[0]);
    PutData("model\\3dmob_bone\\4_dead.gr2", WriteGltfBinary(two));
    BoxRecorder boxes;
    // Motion 3 is "dead", so this request reads the file just written, finds two animations, shows
    // the box and leaves the entry empty.
    EXPECT_EQ(g_grannyAnimBank.GetAnimation(4, 3), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "This sample only supports single-animation files");

    // A file without animations loads and fills no entry; a missing one fails silently.
    two.animations.clear();
    PutData("model\\3dmob_bone\\4_damage.gr2", WriteGltfBinary(two));
    EXPECT_TRUE(g_grannyAnimBank.Load("model\\3dmob_bone\\4_damage.gr2", 4, 4));
    EXPECT_FALSE(g_grannyAnimBank.Load("model\\3dmob_bone\\missing.gr2", 4, 4));
    // Still the one box from the file with two animations; neither load above added another.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(AnimBank, TheDemoArchivesGuildFlagLoadsAsStartUpAsksForIt) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    EXPECT_TRUE(g_grannyAnimBank.Load("model\\3dmob\\guildflag90_1.gr2", 5, 0));
    EXPECT_NE(g_grannyAnimBank.GetAnimation(5, 0), nullptr);
    // The archive set is global, so the test takes out what it added.
    g_archiveSet.RemoveAll();
}
