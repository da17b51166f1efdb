// The entry of every test program: the program-wide objects exist around the tests, as they do
// around the client's own start-up.
#include <gtest/gtest.h>

#include "main/static_initialisers.h"
#include "support/test_env.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    {
        // The test programs run where no item-information file is.
        const testing_support::ItemInfoBoxesIgnored itemInfo;
        BuildStaticObjects();
    }
    const int result = RUN_ALL_TESTS();
    DestroyStaticObjects();
    return result;
}
