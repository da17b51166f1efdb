// The font cache: one GDI font per face, height and weight in use.
#pragma once
#include "core/static_object.h"

// Least stand-in until fonts are built: no fonts.
class CFontCache {};

inline CStaticObject<CFontCache> g_fontCacheObject;
