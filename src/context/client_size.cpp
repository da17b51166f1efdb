// The screen size, read from its owner, the options.
#include "context/client_size.h"

#include "context/client_context.h"

constinit int& g_clientWidth = g_clientContextObject.Object().m_display.width;
constinit int& g_clientHeight = g_clientContextObject.Object().m_display.height;
