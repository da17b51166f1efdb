// Small text, number and folder routines shared across the client.
#pragma once
#include <cstdint>
#include <istream>
#include <list>
#include <string>
#include <string_view>
#include <vector>

// Splits a line into blank-separated words; "//" ends the line.
class CTokenizer {
public:
    void Parse(const std::string& line);
    // Reads one line of at most 1023 characters, then parses it.
    void ParseLine(std::istream& stream);
    // Out of range: error boxes, then an empty token.
    std::string& operator[](int32_t index);

    std::vector<std::string> tokens;

private:
    std::string m_outOfRange;
};

// printf-style formatting; the result is cut at 4095 characters.
std::string FormatStr(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes value with a comma before every group of three digits; buffer holds at least 27 bytes
// (15 for any 32-bit value). Money totals are 64-bit, so one writer serves both.
char* FormatThousands(int64_t value, char* buffer);
// The number a player typed. Up to three characters, ParseIntText's reading; a longer text drops
// every ',' and '-' and reads its first nine characters left, so it is never negative.
int32_t ParseThousands(std::string_view text);
// Hexadecimal text after a two-character prefix ("0x1F" is 31).
int32_t ParseHexText(const char* text);
// atoi's reading (leading blanks, sign, digits), with values past the int range held at its ends.
int ParseIntText(std::string_view text);
const char* FindLastChar(const char* text, char c);
// Lowercases ASCII capitals; double-byte characters are left alone. True when the text holds one.
bool MakeLowerAscii(std::string& text);
// In place over length bytes: every '_' becomes a blank (a double-byte character's trail byte is
// never an underscore).
void UnderscoreToSpaceInPlace(char* text, size_t length);

// Folder routines on the client's backslash-separated names.
// True for a relative name that stays inside the folder it is read below: not empty, no drive or
// leading separator, no ".." part. Names from the servers pass this before they reach a path.
bool StaysBelowFolder(const std::string& name);
bool MakeFolders(std::string path);
void ListFolder(std::list<std::string>& names, const std::string& folder, const std::string& pattern);
// Deletes the folder and everything below it; a link, inside or as the folder itself, is removed as
// itself and never followed.
void DeleteFolderTree(const std::string& path);
