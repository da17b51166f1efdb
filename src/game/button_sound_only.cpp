// The button-sound-only switch.
#include "game/button_sound_only.h"

// Defines the switch object and binds ButtonSoundOnly directly to its field.
CStaticObject<ButtonSoundOnlySwitch> g_buttonSoundOnlyObject;
constinit int32_t& ButtonSoundOnly = g_buttonSoundOnlyObject.Object().on;
