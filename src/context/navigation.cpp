// Where the lower floors find the navigation system.
#include "context/navigation.h"

namespace {

CNavigation* g_navigation = nullptr;

}  // namespace

CNavigation* GetNavigation() { return g_navigation; }

void SetNavigation(CNavigation* navigation) { g_navigation = navigation; }
