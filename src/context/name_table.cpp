// The pooled name tables.
#include "context/name_table.h"

NameTable::NameTable(std::initializer_list<std::string_view> texts) {
    m_entries.reserve(texts.size());
    for (std::string_view text : texts) push_back(text);
}

void NameTable::assign(size_t count, std::string_view text) {
    const std::string kept(text);  // text may be one of the pooled texts cleared here
    m_texts.clear();
    m_entries.assign(count, Pooled(kept));
}

void NameTable::Set(size_t index, std::string_view text) {
    if (m_texts[m_entries[index]] != text) m_entries[index] = Pooled(text);
}

bool NameTable::operator==(const NameTable& other) const {
    if (size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i] != other[i]) return false;
    return true;
}

// Tables are filled a default first, then runs of one text: the first and the latest text pooled find
// nearly every repeat without an index. Texts that differ each get a copy, as a vector would hold.
uint32_t NameTable::Pooled(std::string_view text) {
    if (!m_texts.empty() && m_texts.back() == text) return uint32_t(m_texts.size() - 1);
    if (!m_texts.empty() && m_texts.front() == text) return 0;
    m_texts.emplace_back(text);
    return uint32_t(m_texts.size() - 1);
}
