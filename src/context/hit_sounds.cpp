// The hit sound tables by job and by weapon.
#include "context/client_context.h"

// Least stand-ins until the hit sound tables are built: both stay empty.
void CClientContext::InitHitSounds() {}
void CClientContext::InitWeaponHitSounds() {}
