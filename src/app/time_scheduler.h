// The time scheduler and its shutdown schedules.
#pragma once
#include "core/singleton.h"

// Least stand-in until the time scheduler is built.
class CTimeScheduler : public CSingleton<CTimeScheduler> {};
