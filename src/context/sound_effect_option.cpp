// The sound-effects option.
#include "context/sound_effect_option.h"

CStaticObject<SoundEffectOption> g_soundEffectOptionObject;
constinit int32_t& isSoundOn = g_soundEffectOptionObject.Object().isSoundOn;
