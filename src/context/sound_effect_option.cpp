// The sound-effect switches.
#include "context/sound_effect_option.h"

CStaticObject<SoundEffectOption> g_soundEffectOptionObject;
constinit int32_t& isSoundOn = g_soundEffectOptionObject.Object().isSoundOn;
constinit int32_t& ButtonSoundOnly = g_soundEffectOptionObject.Object().buttonSoundOnly;
