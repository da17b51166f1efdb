// The chat macros and hot-key queries.
#include "context/client_context.h"

// Least stand-in until the chat macros are built: no macro texts.
void CClientContext::InitEmotionWords() {}
