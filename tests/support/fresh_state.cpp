// A fresh program state through the static-object list.
#include "support/fresh_state.h"

#include "main/static_initialisers.h"
#include "support/test_env.h"

namespace testing_support {

void RebuildProgramState() {
    const ItemInfoBoxesIgnored itemInfo;
    DestroyStaticObjects();
    BuildStaticObjects();
}

}  // namespace testing_support
