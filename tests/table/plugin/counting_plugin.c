/* A spam-filter plug-in for the tests: counts its calls and keeps what OnRecv was given. */
#include <stdint.h>
#include <string.h>

#if defined(__i386__)
#define PLUGIN_API __attribute__((stdcall))
#else
#define PLUGIN_API
#endif

static int g_loadConfigCalls;
static int g_onRecvCalls;
static uint32_t g_lastLength;
static uint32_t g_lastPacket;
static char g_lastText[64];

void LoadConfig(void) { ++g_loadConfigCalls; }

/* Changes the pointer and the length it is given, which the caller must not take back. */
int32_t PLUGIN_API OnRecv(char** text, uint32_t* length, uint32_t packet) {
    ++g_onRecvCalls;
    g_lastLength = *length;
    g_lastPacket = packet;
    strncpy(g_lastText, *text, sizeof g_lastText - 1);
    *text = 0;
    *length = 0;
    return 1000 + g_onRecvCalls;
}

int CountedLoadConfigCalls(void) { return g_loadConfigCalls; }
int CountedOnRecvCalls(void) { return g_onRecvCalls; }
uint32_t LastLength(void) { return g_lastLength; }
uint32_t LastPacket(void) { return g_lastPacket; }
const char* LastText(void) { return g_lastText; }
