// Basic hit, aura and bolt scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

void ProcessHitSparks(CQelEffect& fx, bool blueTint);
