// The mark-up tag texts of chat and text lines. Constants, so they exist before any code runs
// and until the process ends, whatever the order of start-up and teardown.
#pragma once
#include <string_view>

inline constexpr std::string_view kUrlTagOpen = "<URL>";
inline constexpr std::string_view kUrlTagClose = "</URL>";
inline constexpr std::string_view kNaviTagOpen = "<NAVI>";
inline constexpr std::string_view kNaviTagClose = "</NAVI>";
inline constexpr std::string_view kInfoTagOpen = "<INFO>";
inline constexpr std::string_view kInfoTagClose = "</INFO>";
// Defined for the item-link span, which no text line is composed with.
inline constexpr std::string_view kItemLinkTagOpen = "<ITEMLINK>";
inline constexpr std::string_view kItemLinkTagClose = "</ITEMLINK>";
