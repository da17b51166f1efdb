// The service's settings, as a program without client information has them.
#include "core/service_settings.h"

CStaticObject<ServiceSettings> g_serviceSettingsObject;
constinit ServiceSettings& g_serviceSettings = g_serviceSettingsObject.Object();
