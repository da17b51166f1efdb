// Screenshots of the modes: the date line, the numbered file names and the saving step.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

#include "core/static_object.h"

struct ScreenShotCounter {
    int next = 0;  // the number tried next for a screenshot name; it only grows within a run
};

// Built and destroyed by the static-object list.
extern CStaticObject<ScreenShotCounter> g_screenShotCounterObject;
extern ScreenShotCounter& g_screenShotCounter;

// The account number in the date line's letters, one per decimal digit below 10^9, leading zeros dropped.
std::string AccountIdLetters(uint32_t accountId);
// The line stamped on a screenshot; empty on service type 0 until the login gives an account number.
std::string FormatScreenShotDateLine(const std::tm& local, int serviceType, uint32_t accountId);
// The first numbered name in folder that no file holds yet; the counter moves past it. The caption
// and server name must already be safe for file names.
std::string NextScreenShotName(const std::string& folder, const std::string& caption,
                               const std::string& serverName, int serviceType, bool asBmp);
