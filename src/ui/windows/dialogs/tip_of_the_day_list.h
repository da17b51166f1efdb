// The tip-of-the-day window's list of tips.
#pragma once
#include "core/static_object.h"

// Least stand-in until the tip-of-the-day window is built: an empty list.
struct CTipOfTheDayList {};

inline CStaticObject<CTipOfTheDayList> g_tipOfTheDayListObject;
