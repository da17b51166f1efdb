// The service's settings that the client information decides and every floor reads.
#pragma once

extern int g_serviceType;
extern int g_serverType;
extern int g_languageType;
extern int g_codePage;  // 0: the system's ANSI code page
// Texts carry charset tags ("|%02x").
extern bool g_charsetTagging;
