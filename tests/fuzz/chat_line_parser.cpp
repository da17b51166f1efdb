// Fuzz target: a typed chat line, classified by the chat-line parser.
#include <string>

#include "context/client_context.h"
#include "context/slash_commands.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    // The client context outlives an input, so the command list is filled by the first one and
    // reused by the rest.
    if (g_clientContext.SlashCommands().m_slashCommands.empty())
        g_clientContext.SlashCommands().InitSlashCommands();
    // The input has no terminating zero; the copy supplies the one c_str() needs.
    const std::string line(reinterpret_cast<const char*>(data), size);
    std::string args[3];
    int talkType = 0;
    const int start = g_clientContext.SlashCommands().ParseSlashCommand(line.c_str(), talkType, args);
    // A start equal to the size, at the terminating zero, still passes.
    if (start > static_cast<int>(line.size())) __builtin_trap();
    return 0;
}
