// The resource base: use counts, names and the load-error box.
#include "res/res.h"

#include <gtest/gtest.h>

#include "support/test_env.h"

namespace {

// The least a concrete resource needs: Load succeeds without opening its path, so the tests see
// only the base's behaviour.
class CTestRes : public CRes {
public:
    CRes* Clone() override { return new CTestRes; }
    bool Load(const char*) override { return true; }
};

}  // namespace

TEST(Res, UseCountNeverFreesAndNameIsLowercased) {
    CTestRes res;
    EXPECT_EQ(res.AddRef(), 1);
    EXPECT_EQ(res.AddRef(), 2);
    EXPECT_EQ(res.Release(), 1);
    // The object is on the stack, so a Release that deleted it at zero would break here; the calls
    // below still use it.
    EXPECT_EQ(res.Release(), 0);
    EXPECT_EQ(res.GetUseCount(), 0);
    EXPECT_FALSE(res.Query(1, 2, 3));

    res.SetName("Sprite\\Monster\\X.SPR", 4);
    EXPECT_STREQ(res.GetName(), "sprite\\monster\\x.spr");
    EXPECT_EQ(res.GetTypeIndex(), 4);
}

TEST(Res, LoadErrorShowsTheName) {
    testing_support::BoxRecorder boxes;
    // Called directly, since this class's Load cannot fail.
    CTestRes().OnLoadError("data\\x.spr");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "ResourceError : Can't find file data\\x.spr\n");
    EXPECT_EQ(boxes.boxes[0].caption, "Error");
}
