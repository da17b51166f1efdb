// The game floor's side of the client context's skill-effect hooks.
#pragma once

// Points the client context's skill-effect hooks at the actors, the effects and the game mode.
void RegisterSkillEffectServices();
