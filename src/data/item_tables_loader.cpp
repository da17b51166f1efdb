// Rebuilds the item tables from the item text tables and the item information.
#include <cstring>

#include "core/file.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "data/item_info_mgr.h"
#include "data/item_script_reader.h"
#include "data/item_tables.h"
#include "data/item_text_tables.h"

namespace {

using Tokens = std::vector<char*>;

// Empties the item, card, metal-process, book and quest tables and fills them again from text
// files read through one shared reader. The tables keep pointers into the reader's buffers, so
// both are cleared together and the texts live as long as the reader holds them. Item scripts are
// tried first, and the event tables with the item information stand in when neither script exists.
// Resource names, slots, cards and the other tables follow in both cases, and the fallback records
// come last because they are reached through the lookups.
constexpr char kUnknownItem[] = "Unknown Item";
constexpr char kFallbackResource[] = "이름없는열매";
constexpr int kKoreaService = 0;

int32_t IdOf(const char* token) { return ParseIntText(token); }

// Empty text and signed numbers such as "-5" do not count as digits. The text must not be null.
bool IsDigitsOnly(const char* text) {
    if (!*text) return false;
    for (; *text; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}

// Returns the vector it was given, so a read can stand directly as the argument of a record walk.
const Tokens& Read(Tokens& tokens, const char* name, int mode) {
    g_itemTextTables.m_reader.ReadTokens(tokens, name, mode);
    return tokens;
}

// Records of width fields each; an incomplete last record is dropped.
template <class Apply>
void ForEachRecord(const Tokens& tokens, size_t width, Apply apply) {
    // With 5 tokens and a width of 2, records start at 0 and 2; the one at 4 would need 6 tokens
    // and is left out. The callback gets a pointer to its first field.
    for (size_t at = 0; at + width <= tokens.size(); at += width) apply(&tokens[at]);
}

// The lines of a mode-1 list: a line of digits only sets the current number (0 at first), every
// other non-empty line belongs to it.
template <class Apply>
void ForEachNumberedLine(const Tokens& tokens, Apply apply) {
    // The tokens "501", "A", "B", "502", "C" give A and B to 501 and C to 502.
    int32_t current = 0;
    for (char* token : tokens) {
        if (!token || !*token) continue;
        if (IsDigitsOnly(token))
            current = IdOf(token);
        else
            apply(current, token);
    }
}

// Edits the reader's buffer itself, so the pointer stored in the table shows the blanks. The name
// must not be null.
char* Spaced(char* name) {
    UnderscoreToSpaceInPlace(name, std::strlen(name));
    return name;
}

// Without the item scripts: the event name and description tables, then the item information.
void LoadEventTables(Tokens& tokens, ItemDescTable& items) {
    // A missing file has to give an empty vector: the vector is shared between reads, and tokens
    // left from the previous table would be applied again under the wrong meaning.
    auto ifExists = [&](const char* name, int mode) -> const Tokens& {
        if (!IsFileExist(name, false))
            tokens.clear();
        else
            Read(tokens, name, mode);
        return tokens;
    };
    ForEachRecord(ifExists("EventNum2ItemDisplayNameTable.txt", 0), 2,
                  [&](char* const* f) { items[IdOf(f[0])].m_unidentifiedDisplayName = Spaced(f[1]); });
    ForEachNumberedLine(ifExists("EventNum2itemDescTable.txt", 1), [&](int32_t id, char* line) {
        items[id].m_unidentifiedDescription.push_back(MirrorNameLetters(line));
    });
    ForEachRecord(ifExists("EventIdNum2ItemDisplayNameTable.txt", 0), 2,
                  [&](char* const* f) { items[IdOf(f[0])].m_identifiedDisplayName = Spaced(f[1]); });
    ForEachNumberedLine(ifExists("EventIdNum2itemDescTable.txt", 1), [&](int32_t id, char* line) {
        items[id].m_identifiedDescription.push_back(MirrorNameLetters(line));
    });
    // Runs after the four tables, so the manager receives entries that already hold their texts.
    // Without an instance the step is skipped.
    if (const CItemInfoMgr* info = CItemInfoMgr::GetInstance()) info->SetItemInfo(items);
}

// Runs with or without item scripts. A missing file leaves the resource names of its kind as they
// are.
void LoadResourceNames(Tokens& tokens, ItemDescTable& items) {
    if (IsFileExist("EventNum2ItemResNameTable.txt", false))
        ForEachRecord(Read(tokens, "EventNum2ItemResNameTable.txt", 0), 2,
                      [&](char* const* f) { items[IdOf(f[0])].m_unidentifiedResourceName = f[1]; });
    if (IsFileExist("EventIdNum2ItemResNameTable.txt", false))
        ForEachRecord(Read(tokens, "EventIdNum2ItemResNameTable.txt", 0), 2,
                      [&](char* const* f) { items[IdOf(f[0])].m_identifiedResourceName = f[1]; });
}

void LoadSlotsAndParams(Tokens& tokens, ItemDescTable& items) {
    ForEachRecord(Read(tokens, "itemSlotTable.txt", 0), 2,
                  [&](char* const* f) { items[IdOf(f[0])].m_equipSlotMask = IdOf(f[1]); });
    ForEachRecord(Read(tokens, "itemParamTable.txt", 0), 3, [&](char* const* f) {
        // Each record appends a pair, so an id listed twice ends up with four values in file
        // order.
        std::vector<int32_t>& values = items[IdOf(f[0])].m_paramValues;
        values.push_back(IdOf(f[1]));
        values.push_back(IdOf(f[2]));
    });
}

// An id becomes a card by having a record here, since IsCardItem tests just for presence. The
// first table creates empty records, and the subscripts below also create one for an id it did not
// list.
void LoadCardTables(Tokens& tokens, std::map<int32_t, CardNameInfo>& cards) {
    ForEachRecord(Read(tokens, "CardItemNameTable.txt", 0), 1,
                  [&](char* const* f) { cards.try_emplace(IdOf(f[0])); });
    ForEachRecord(Read(tokens, "Num2CardIllustNameTable.txt", 0), 2,
                  [&](char* const* f) { cards[IdOf(f[0])].m_illustName = f[1]; });
    ForEachRecord(Read(tokens, "CardPrefixNameTable.txt", 0), 2,
                  [&](char* const* f) { cards[IdOf(f[0])].m_prefixName = f[1]; });
    // A postfix card names itself after the item's name instead of before it.
    ForEachRecord(Read(tokens, "CardPostfixNameTable.txt", 0), 1, [&](char* const* f) {
        CardNameInfo& card = cards[IdOf(f[0])];
        // Needs the prefix table loaded first, because the text comes from there: a card with
        // prefix "of Fire" ends with that as its postfix and an empty prefix. An id should be
        // listed once, as a second pass would copy the emptied prefix over the postfix.
        card.m_postfixName = card.m_prefixName;
        card.m_prefixName = "";
    });
}

void LoadOtherTables(Tokens& tokens, CItemTextTables& t) {
    // The stored text is the id token itself; a repeated id adds another pointer to the same list.
    ForEachRecord(Read(tokens, "BookItemNameTable.txt", 0), 1,
                  [&](char* const* f) { t.m_books[IdOf(f[0])].push_back(f[0]); });
    // For other service types the quest table stays empty, so quest lookups give the fallback
    // quest.
    if (g_serviceSettings.serviceType == kKoreaService)
        ForEachRecord(Read(tokens, "questID2display.txt", 0), 6, [&](char* const* f) {
            t.m_quests[IdOf(f[0])] = QuestDisplayInfo{f[1], f[2], f[3], f[4], f[5]};
        });
    ForEachNumberedLine(Read(tokens, "MetalProcessItemList.txt", 1),
                        [&](int32_t group, char* line) { t.m_metalProcess[group].push_back(line); });
}

void SetFallbackRecords(CItemTextTables& t) {
    // Without an entry for id 0 this is the shared fallback itself, and the writes below fill it.
    // With one, they overwrite that entry's names, resources and descriptions.
    ITEM_DESC& unknown = FindItemDesc(0, t.m_items);
    unknown.m_identifiedDisplayName = unknown.m_unidentifiedDisplayName = kUnknownItem;
    unknown.m_identifiedResourceName = unknown.m_unidentifiedResourceName = kFallbackResource;
    unknown.m_identifiedDescription.assign(1, kUnknownItem);
    unknown.m_unidentifiedDescription.assign(1, kUnknownItem);
    // When id 0 has its own entry and -1 has none, this carries the same record into the shared
    // fallback. When both are absent, source and target are the same record and nothing changes.
    FindItemDesc(-1, t.m_items) = ITEM_DESC(unknown);

    CardNameInfo& sorry = FindCardInfo(0);
    sorry = CardNameInfo{"sorry", "", ""};
    FindCardInfo(-1) = CardNameInfo(sorry);
}

}  // namespace

int32_t LoadItemTables() {
    CItemTextTables& t = g_itemTextTables;
    // The tables go before the reader's buffers, as their entries point into them.
    t.m_items.clear();
    t.m_cards.clear();
    t.m_metalProcess.clear();
    t.m_books.clear();
    t.m_quests.clear();
    t.m_reader.Clear();

    Tokens tokens;
    tokens.reserve(20000);
    bool haveScript = false;
    // Both scripts are applied when present. The second one's names replace those of the first for
    // the same id, while its identified lines are added to them.
    for (const char* script : {"item.txt", "eventItem.txt"}) {
        if (!IsFileExist(script, false)) continue;
        haveScript = true;
        ApplyItemScript(Read(tokens, script, 2), t.m_items);
    }
    if (!haveScript) LoadEventTables(tokens, t.m_items);
    LoadResourceNames(tokens, t.m_items);
    LoadSlotsAndParams(tokens, t.m_items);
    LoadCardTables(tokens, t.m_cards);
    LoadOtherTables(tokens, t);
    SetFallbackRecords(t);
    return 0;
}
