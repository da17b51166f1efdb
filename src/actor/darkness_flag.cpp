// DarknessFlag: set while the local player is blind.
#include "actor/darkness_flag.h"

CStaticObject<bool> g_darknessFlagObject;
constinit bool& DarknessFlag = g_darknessFlagObject.Object();
