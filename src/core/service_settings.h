// The service's settings that the client information decides and every floor reads.
#pragma once
#include "core/static_object.h"

struct ServiceSettings {
    int serviceType = 0;
    int serverType = 0;
    int languageType = 0;
    int codePage = 0;             // 0: the system's ANSI code page
    bool charsetTagging = false;  // texts carry charset tags ("|%02x")
};

// Built and destroyed by the static-object list.
extern CStaticObject<ServiceSettings> g_serviceSettingsObject;
extern ServiceSettings& g_serviceSettings;
