// The textbook greedy wrap by pixel widths, the baseline of the wraps the chat boxes make: a text
// whose whole width is below 1 giving no line (the game's wrap measures every text whole for this
// first, so the baseline does too), each character's advance looked up in a table filled by
// measuring it alone on first use, a colour code taking no room, a line broken before the character
// that would pass the width (a line keeps its first character whatever its width) and at a carriage
// return.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/text_markup.h"
#include "ui/ui_text_port.h"
#include "ui/window.h"

class TextbookWrap {
public:
    explicit TextbookWrap(UIWindow& window)
        : m_window(window), m_codeWidth(window.GetTextWidth("^000000", 0, 0, 12, 0)) {
        m_single.fill(-1);
    }

    void Wrap(std::string_view text, std::vector<std::string>& lines, int width) {
        if (text.empty() || m_window.GetTextWidth(text.data(), int(text.size()), 0, 12, 0) < 1) return;
        const char* end = text.data() + text.size();
        for (size_t start = 0; start < text.size();) {
            size_t at = start;
            int lineWidth = 0;
            bool atReturn = false;
            while (at < text.size()) {
                if (text[at] == '\r') {
                    at += at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
                    atReturn = true;
                    break;
                }
                if (IsColourCode(text.data() + at, end)) lineWidth -= m_codeWidth;
                const size_t next = g_uiText.CharNext(text, at);
                lineWidth += Advance(text, at, next);
                if (lineWidth > width && at > start) break;
                at = next;
            }
            std::string line(text.substr(start, at - start));
            if (atReturn) {
                line.erase(line.find('\r'));
                if (line.empty()) line = " ";
            }
            lines.push_back(std::move(line));
            start = at;
        }
    }

private:
    int Advance(std::string_view text, size_t at, size_t next) {
        if (next - at == 1) {
            int& known = m_single[uint8_t(text[at])];
            if (known < 0) known = Measure(text, at, next);
            return known;
        }
        uint32_t key = 0;
        for (size_t i = at; i < next && i < at + 4; ++i) key = key << 8 | uint8_t(text[i]);
        if (next - at > 4) return Measure(text, at, next);
        const auto [known, added] = m_double.try_emplace(key, 0);
        if (added) known->second = Measure(text, at, next);
        return known->second;
    }
    int Measure(std::string_view text, size_t at, size_t next) {
        return m_window.GetTextWidth(text.data() + at, int(next - at), 0, 12, 0);
    }

    UIWindow& m_window;
    int m_codeWidth;
    std::array<int, 256> m_single{};
    std::unordered_map<uint32_t, int> m_double;
};
