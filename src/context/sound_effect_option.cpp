// The sound-effect switches.
#include "context/sound_effect_option.h"

// Defines the storage of the sound-effect switches and binds the global reference to it.
CStaticObject<SoundEffectOption> g_soundEffectOptionObject;
constinit SoundEffectOption& g_soundEffectOption = g_soundEffectOptionObject.Object();
