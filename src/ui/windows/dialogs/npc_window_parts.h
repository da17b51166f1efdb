// What the NPC talk and choice windows share: the saved place and a replay text record's row.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

class UIWindow;
struct WndInfo;

// The window's place into its record, when it has one.
void StoreWindowRect(const UIWindow& window, WndInfo* info);
// Takes the record (reset when not valid) and moves the window to it; the record, or null.
WndInfo* ApplyWindowRecord(UIWindow& window, WndInfo* info);

// The restore buffer of one text record, its terminating zero included.
constexpr size_t kRestoredTextBuffer = 260;
// A record's text into a zeroed buffer: a longer text is cut to what it holds, a zero inside ends it.
void CopyRecordText(std::span<const uint8_t> payload, char (&out)[kRestoredTextBuffer]);
