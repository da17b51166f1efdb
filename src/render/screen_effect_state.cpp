// The screen effect state, none at start.
#include "render/screen_effect_state.h"

CStaticObject<ScreenEffectState> g_screenEffectStateObject;
constinit ScreenEffectState& g_screenEffectState = g_screenEffectStateObject.Object();
