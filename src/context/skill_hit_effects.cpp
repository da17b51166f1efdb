// The skill hit effect tables.
#include "context/client_context.h"

// Least stand-in until the skill hit effect tables are built: both stay empty.
void CClientContext::InitSkillHitEffectTables() {}
