// The pet, monster-action and talk tables.
#include "context/client_context.h"

// Least stand-ins until the talk tables are built: no documents, no pet emotions.
void CClientContext::LoadXmlTalkTables() {}
void CClientContext::InitPetEmotionTable() {}
