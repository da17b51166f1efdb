// The value of one worksheet cell: undefined, an integer, a floating number or a narrow or wide text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class CellValue {
public:
    enum Kind : int32_t { Undefined = 0, Integer = 1, Floating = 2, Text = 3, WideText = 4 };

    int32_t GetKind() const { return m_kind; }

    // Integer, floating (toward zero) and narrow-text cells (the leading decimal number) answer;
    // other kinds return false and leave value as it was.
    bool ReadInteger(int32_t& value) const;
    int32_t AsInteger() const;
    bool ReadFloating(double& value) const;
    double AsFloating() const;
    // Narrow or wide text cells only: the text and its terminator into a buffer of size units, cut
    // to fit when longer (the terminator always written when size is not 0).
    bool ReadText(char* buffer, size_t size) const;
    bool ReadWideText(char16_t* buffer, size_t size) const;
    // The stored texts; meaningful for their own kinds only.
    const char* AsText() const;
    const char16_t* AsWideText() const;

    // 0 to 500,000,000 stay integers; every other value becomes its decimal text, which reads
    // back to the same number.
    void StoreInteger(int32_t value);
    void StoreFloating(double value);
    // An empty text clears the cell.
    void StoreText(const char* text);
    void StoreWideText(const char16_t* text);
    void Clear();

private:
    int32_t m_kind = Undefined;
    int32_t m_integer = 0;
    double m_floating = 0.0;
    std::vector<char> m_text;          // with its NUL
    std::vector<char16_t> m_wideText;  // with its terminator
};
