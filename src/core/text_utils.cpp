// Tokenizer, formatting, number parsing and folder routines.
#include "core/text_utils.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/error_box.h"
#include "platform/fs.h"

namespace {

// Splits lines into words, formats and parses numbers, changes double-byte text in place and works
// on folder trees. CTokenizer replaces its tokens on each Parse, and ParseLine feeds it one line
// of a stream. ParseThousands only filters its text and leaves the conversion to ParseIntText.
// MakeFolders, ListFolder and DeleteFolderTree reach the disk through platform::fs and join or
// split paths at backslashes.
constexpr size_t kMaxToken = 1023;

bool IsBlank(unsigned char c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ';
}

}  // namespace

// One pass with two states: while collecting, characters join the pending word until a blank ends
// it; after that, blanks are skipped up to the next word. "a b//c" gives only "a", since the
// comment starts before "b" is added.
void CTokenizer::Parse(const std::string& line) {
    tokens.clear();
    std::string pending;
    bool collecting = true;
    auto add = [&] {
        if (pending.size() > kMaxToken) pending.resize(kMaxToken);
        tokens.push_back(pending);
        pending.clear();
    };
    for (size_t p = 0; p < line.size(); ++p) {
        const unsigned char c = static_cast<unsigned char>(line[p]);
        if (!collecting) {
            if (IsBlank(c)) continue;
            collecting = true;
        }
        if (c == '/' && p + 1 < line.size() && line[p + 1] == '/') return;  // the pending word is dropped
        if (IsBlank(c)) {
            // A blank at the very start has no word before it, so an indented line gets no empty
            // first token.
            if (p != 0) add();
            collecting = false;
            continue;
        }
        pending += static_cast<char>(c);
    }
    if (collecting && !pending.empty()) add();
}

void CTokenizer::ParseLine(std::istream& stream) {
    char buffer[1024] = {};
    stream.getline(buffer, sizeof buffer);
    Parse(buffer);
}

std::string& CTokenizer::operator[](int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < tokens.size()) return tokens[static_cast<size_t>(index)];
    ShowErrorBox("Error in CTokenizer :: operator []");
    for (const std::string& token : tokens) ShowErrorBox(token);
    // Emptied on each miss, because an earlier caller may have written through the returned
    // reference.
    m_outOfRange.clear();
    return m_outOfRange;
}

std::string FormatStr(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // vsnprintf returns the length the full text would have, which can exceed the buffer; the
    // result is then cut to 4095 characters.
    if (n < 0) return std::string();
    return std::string(buffer,
                       static_cast<size_t>(n) < sizeof buffer ? static_cast<size_t>(n) : sizeof buffer - 1);
}

// The buffer must hold up to 27 bytes: a sign, 19 digits, 6 commas and the closing zero.
char* FormatThousands(int64_t value, char* buffer) {
    char digits[24];
    const int len = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
    // The sign is no digit: "-123" takes no comma.
    const int first = digits[0] == '-' ? 1 : 0;
    int out = 0;
    for (int i = 0; i < len; ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 has length 7, so
        // before indexes 1 and 4, giving "1,234,567".
        if (i > first && (len - i) % 3 == 0) buffer[out++] = ',';
        buffer[out++] = digits[i];
    }
    buffer[out] = '\0';
    return buffer;
}

int32_t ParseThousands(std::string_view text) {
    // Short text keeps its sign, so "-12" gives -12; longer text loses commas and minus signs, so
    // "-1,234" gives 1234.
    if (text.size() <= 3) return ParseIntText(text);
    // The amount and price edits rely on this: no longer text comes out negative or past 32 bits.
    constexpr size_t kMaxDigits = 9;
    std::string kept;
    for (const char c : text)
        if (c != ',' && c != '-' && kept.size() < kMaxDigits) kept += c;
    return ParseIntText(kept);
}

int ParseIntText(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // Held at INT_MAX + 1 after each digit, so long text cannot overflow it and -2147483648 can
    // still be reached; "99999999999" ends as 2147483647.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int32_t ParseHexText(const char* text) {
    const size_t len = std::strlen(text);
    uint32_t value = 0, weight = 1;
    // Runs from the last digit and stops before the first two characters, which are taken as a
    // prefix without being looked at: "0x1F" gives 15 + 1 * 16 = 31. Text of two characters or
    // fewer gives 0, and a character that is no hex digit counts as 0 but still takes a place.
    for (size_t i = len; i > 2; --i) {
        const char c = text[i - 1];
        uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        value += digit * weight;  // wraps past eight digits, as a 32-bit sum would
        weight *= 16;
    }
    return static_cast<int32_t>(value);
}

const char* FindLastChar(const char* text, char c) {
    const char* found = nullptr;
    for (const char* p = text; *p; ++p)
        if (*p == c) found = p;
    return found;
}

// Trail bytes of double-byte text can have the values of 'A' to 'Z', so changing them would turn
// one character into another. The result tells whether any such pair was skipped.
bool MakeLowerAscii(std::string& text) {
    bool doubleByte = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0 || (c & 0x80)) {
            ++i;  // lead byte: its trail byte is skipped with it
            doubleByte = true;
        } else if (c >= 'A' && c <= 'Z') {
            text[i] = static_cast<char>(c + 32);
        }
    }
    return doubleByte;
}

void UnderscoreToSpaceInPlace(char* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A trail byte may equal '_', so it is passed over together with its lead byte.
        if (c & 0x80)
            ++i;
        else if (c == '_')
            text[i] = ' ';
    }
}

bool StaysBelowFolder(const std::string& name) {
    if (name.empty() || name.front() == '\\' || name.front() == '/' || name.find(':') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find_first_of("\\/", start), name.size());
        // Only a part that is exactly ".." is refused: "a\..\b" fails, "a\..b" passes.
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool MakeFolders(std::string path) {
    if (path.empty()) return false;
    // Makes each level in turn, since a folder needs its parent first: "a\b\c" tries "a", "a\b",
    // then "a\b\c". A failure leaves the levels already made.
    for (size_t pos = 0;; ++pos) {
        pos = path.find('\\', pos);
        const std::string prefix = pos == std::string::npos ? path : path.substr(0, pos);
        // A path that begins with a backslash ends here, as the part before it is empty.
        if (prefix.empty()) return false;
        // A drive such as "C:" cannot be created, so it is stepped over.
        const bool drive = prefix.size() == 2 && prefix[1] == ':';
        if (!drive && !platform::fs::Exists(prefix) && !platform::fs::MakeDirectory(prefix)) return false;
        if (pos == std::string::npos) return true;
    }
}

// Adds to names without emptying it, so several folders can be gathered in one list.
void ListFolder(std::list<std::string>& names, const std::string& folder, const std::string& pattern) {
    for (const auto& entry : platform::fs::List(folder, pattern))
        if (entry.name != "." && entry.name != "..") names.push_back(entry.name);
}

void DeleteFolderTree(const std::string& path) {
    // A link is removed as itself: what it points at lies outside the tree and is not ours to delete.
    if (platform::fs::IsLink(path)) {
        platform::fs::RemoveFile(path);
        return;
    }
    // Links are kept apart from folders, even those that lead to one, so the recursion below never
    // descends through them.
    std::vector<std::string> files, folders, links;
    for (const auto& entry : platform::fs::List(path, "*.*")) {
        if (entry.name == "." || entry.name == "..") continue;
        (entry.isLink ? links : entry.isDirectory ? folders : files).push_back(entry.name);
    }
    for (const std::string& file : files) {
        const std::string full = path + "\\" + file;
        platform::fs::MakeWritable(full);
        platform::fs::RemoveFile(full);
    }
    for (const std::string& link : links) platform::fs::RemoveFile(path + "\\" + link);
    for (const std::string& folder : folders) DeleteFolderTree(path + "\\" + folder);
    // Comes last because a folder normally has to be empty before it can be removed.
    platform::fs::RemoveDirectory(path);
}
