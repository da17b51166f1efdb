// The mark-up inside interface texts: caret colour codes "^RRGGBB", item links "^nItemID^" with a
// decimal id, and the link tags <URL>, <NAVI> with hidden <INFO> data.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// "^" with six hexadecimal digits, all before end.
bool IsColourCode(const char* text, const char* end);
// The first caret colour code in [from, end), stepping by whole characters; end when none, null
// for a null start.
const char* FindColorCode(const char* from, const char* end);
// An item link at text: its length (9 + digits) and its decimal id; false without the prefix or
// without a digit before end.
bool ParseItemLink(const char* text, const char* end, int* consumed, int* itemId);
std::string StripColorCodes(std::string_view text);
// The same, with the text's pipe colour code (when it has one) at the head of every piece; len 0
// takes the whole text.
std::string StripColorCodesKeepPipe(const char* text, int len);
// The text when it is at most maxBytes long, else its longest head of whole characters that is;
// the whole text again when not even its first character fits.
std::string_view ShortenText(std::string_view text, size_t maxBytes);

std::string RemoveInfoSpans(std::string_view text);
// Drops every start tag and its end tag, keeping what lies between them.
std::string RemoveTags(std::string_view text, std::string_view startTag, std::string_view endTag);
std::string RemoveUrlTags(std::string_view text);
std::string RemoveNaviTags(std::string_view text);
bool HasUrlOrNaviTag(std::string_view text);

struct LinkRecord {
    int offset = 0;              // where the display text starts in the text as shown
    int source = 0;              // where the start tag stands in the text as given
    int value1 = 0, value2 = 0;  // left to the caller
    std::string display;
    std::string data;
};
// Appends one record per link; an unclosed link keeps the rest of the text as its body.
void ExtractLinks(std::string_view text, std::string_view startTag, std::string_view endTag,
                  std::vector<LinkRecord>& links);
void ExtractUrlLinks(std::string_view text, std::vector<LinkRecord>& links);
void ExtractNaviLinks(std::string_view text, std::vector<LinkRecord>& links);
