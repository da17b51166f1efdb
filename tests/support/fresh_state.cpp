// A fresh program state through the static-object list.
#include "support/fresh_state.h"

#include "app/static_initialisers.h"

namespace testing_support {

void RebuildProgramState() {
    DestroyStaticObjects();
    BuildStaticObjects();
}

}  // namespace testing_support
