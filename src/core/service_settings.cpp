// The service's settings, as a program without client information has them.
#include "core/service_settings.h"

CStaticObject<ServiceSettings> g_serviceSettingsObject;
constinit int& g_serviceType = g_serviceSettingsObject.Object().serviceType;
constinit int& g_serverType = g_serviceSettingsObject.Object().serverType;
constinit int& g_languageType = g_serviceSettingsObject.Object().languageType;
constinit int& g_codePage = g_serviceSettingsObject.Object().codePage;
constinit bool& g_charsetTagging = g_serviceSettingsObject.Object().charsetTagging;
