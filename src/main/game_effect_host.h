// The running game's camera as the effects' host.
#pragma once

class CEffectHost;

// The host while a game mode with a view runs; null otherwise (the login map has none).
CEffectHost* RunningEffectHost();
