// The service's settings, as a program without client information has them.
#include "core/service_settings.h"

int g_serviceType = 0;
int g_serverType = 0;
int g_languageType = 0;
int g_codePage = 0;
bool g_charsetTagging = false;
