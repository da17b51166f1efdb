// The entry of every test program: the program-wide objects exist around the tests, as they do
// around the client's own start-up.
#include <gtest/gtest.h>

#include "main/static_initialisers.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const CStaticObjectsScope staticObjects;
    return RUN_ALL_TESTS();
}
