// The slash commands and the chat-line parser.
#include "context/client_context.h"

// Least stand-in until the slash commands are built: no command is known.
void CClientContext::InitSlashCommands() {}
