// DarknessFlag: set while the local player is blind.
#include "actor/darkness_flag.h"

bool DarknessFlag = false;
