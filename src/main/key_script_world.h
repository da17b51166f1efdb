// The hooks that let a key script aim at cells and actors of the running game mode.
#pragma once

// Called with the other floor hooks.
void RegisterKeyScriptWorld();
