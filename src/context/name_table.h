// Names by index, most entries of a table sharing a handful of texts (a default, a text per range).
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Each entry is the index of a pooled copy of its text, so tables of tens of thousands of entries hold
// a few texts. Setting entries only adds to the pool, so a text handed out stays valid until the
// table is assigned or replaced as a whole.
class NameTable {
public:
    NameTable() = default;
    explicit NameTable(size_t count, std::string_view text = {}) { assign(count, text); }
    NameTable(std::initializer_list<std::string_view> texts);

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const std::string& operator[](size_t index) const { return m_texts[m_entries[index]]; }
    // The table cut or grown to count entries, every one of them text.
    void assign(size_t count, std::string_view text);
    void push_back(std::string_view text) { m_entries.push_back(Pooled(text)); }
    void Set(size_t index, std::string_view text);
    bool operator==(const NameTable& other) const;

private:
    uint32_t Pooled(std::string_view text);

    std::deque<std::string> m_texts;  // a deque, so that pooling more texts moves none
    std::vector<uint32_t> m_entries;
};
