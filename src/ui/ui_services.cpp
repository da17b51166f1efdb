// The window framework's hooks into the floors above it.
#include "ui/ui_services.h"

#include "platform/clock.h"

CStaticObject<UIServices> g_uiServicesObject;
constinit UIServices& g_uiServices = g_uiServicesObject.Object();

uint32_t UIServices::Now() const { return now ? now() : platform::NowMs(); }
