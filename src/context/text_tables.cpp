// The text tables loaded at start: map names, music, indoor maps and buying-store items.
#include <algorithm>
#include <cstring>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/talk_tables.h"
#include "context/text_tables.h"
#include "core/msg_string_table.h"
#include "core/text_utils.h"
#include "data/item_tables.h"

namespace {

constexpr size_t kReservedEntries = 512;

// Plain byte-wise order of unsigned bytes, a text that starts another coming first.
bool KeyBefore(const char* a, const char* b) { return std::strcmp(a, b) < 0; }

// Fields two at a time; an odd last field has no partner and is dropped.
bool LoadPairTable(CTableReader& reader, const char* fileName, std::vector<TextPair>& table) {
    table.clear();
    table.reserve(kReservedEntries);
    std::vector<char*> tokens;
    const bool read = reader.ReadTokens(tokens, fileName, 0);
    for (size_t i = 0; i + 1 < tokens.size(); i += 2) table.push_back({tokens[i], tokens[i + 1]});
    std::sort(table.begin(), table.end(),
              [](const TextPair& a, const TextPair& b) { return KeyBefore(a.key, b.key); });
    return read;
}

}  // namespace

bool CTextTables::LoadMapNameTable() {
    return LoadPairTable(m_tableReader, "mapNameTable.txt", m_mapDisplayNames);
}

bool CTextTables::LoadMp3NameTable() {
    return LoadPairTable(m_tableReader, "mp3NameTable.txt", m_mapBgmNames);
}

bool CTextTables::LoadIndoorRswTable() {
    std::vector<char*> tokens;
    m_tableReader.ReadTokens(tokens, "indoorRswTable.txt", 0);
    m_indoorMaps.assign(tokens.begin(), tokens.end());
    std::sort(m_indoorMaps.begin(), m_indoorMaps.end(), KeyBefore);
    return true;
}

bool CTextTables::LoadBuyingStoreItemList() {
    m_buyingStoreItemIds.clear();
    m_buyingStoreItemIds.reserve(kReservedEntries);
    std::vector<char*> tokens;
    const bool read = m_tableReader.ReadTokens(tokens, "BuyingStoreItemList.txt", 0);
    for (const char* field : tokens) m_buyingStoreItemIds.push_back(ParseIntText(field));
    return read;
}

// After a change of the language folder: the tables whose texts depend on the language.
void CTextTables::ReloadTables() {
    LoadMsgStringTable();
    if (g_clientContext.Owners().loadWordFilter) g_clientContext.Owners().loadWordFilter("manner.txt");
    g_clientContext.TalkTables().LoadXmlTalkTables();
    LoadMapNameTable();
    LoadItemTables();
}
