// The records of the item scripts.
#include "data/item_script_reader.h"

#include <cstring>

#include "core/error_box.h"
#include "core/text_utils.h"

namespace {

// Walks the flat token list of an item script and merges its records into the item table. The
// walker fills one ItemScriptRecord at a time with pointers to the tokens, and ApplyRecord then
// copies those pointers into the table entry. No text is copied, so the token texts must outlive
// the table's use of them. The spelling of this marker has to match the scripts letter for letter.
constexpr char kSameAsIdentified[] = "idenitfied equal unidentified";
constexpr char kScriptError[] = "item.txt 스크립트를 확인해주세요.";

// Borrows its texts from the tokens. The two names are writable because SpacedName edits them in
// place.
struct ItemScriptRecord {
    const char* id = nullptr;
    char* identifiedName = nullptr;
    std::vector<const char*> identifiedLines;
    bool sameAsIdentified = false;
    char* unidentifiedName = nullptr;
    std::vector<const char*> unidentifiedLines;
};

// Positions are taken as the layout says, whatever they hold, so a damaged script puts texts or
// nulls in odd places but never reads past the tokens.
class ItemScriptWalker {
public:
    // Keeps a reference to the vector, which must stay alive and unchanged during the walk.
    explicit ItemScriptWalker(const std::vector<char*>& tokens) : m_tokens(tokens) {}

    bool AtEnd() const { return m_at >= m_tokens.size(); }

    // False means the tokens ran out; a null token in a text position is accepted. A record using
    // the marker takes id, null, name, null, its lines, null, marker, null, so with two lines it
    // is 9 tokens long.
    bool Read(ItemScriptRecord& record) {
        char* marker = nullptr;
        if (!Take(record.id) || !Skip() || !Take(record.identifiedName) || !Skip() ||
            !TakeLines(record.identifiedLines) || !Take(marker))
            return false;
        // This position holds either the marker or the unidentified name, and finding the marker
        // anywhere in the token decides. A null here counts as a missing unidentified name.
        record.sameAsIdentified = marker && std::strstr(marker, kSameAsIdentified);
        if (record.sameAsIdentified) return Skip();
        record.unidentifiedName = marker;
        return Skip() && TakeLines(record.unidentifiedLines);
    }

private:
    template <class T>
    bool Take(T*& out) {
        if (AtEnd()) return false;
        out = m_tokens[m_at++];
        return true;
    }
    bool Skip() {
        const char* ignored = nullptr;
        return Take(ignored);
    }
    // Lines up to and including the null that closes them.
    bool TakeLines(std::vector<const char*>& lines) {
        for (const char* line = nullptr; Take(line);) {
            if (!line) return true;
            lines.push_back(line);
        }
        return false;
    }

    const std::vector<char*>& m_tokens;
    size_t m_at = 0;
};

char* SpacedName(char* name) {
    if (name) UnderscoreToSpaceInPlace(name, std::strlen(name));
    return name;
}

void ApplyRecord(ItemScriptRecord& record, ItemDescTable& table) {
    // A null id is parsed as empty text. The subscript creates the entry when the id is new and
    // otherwise reopens it, so a later record adds to an earlier one.
    ITEM_DESC& entry = table[ParseIntText(record.id ? record.id : "")];
    entry.m_identifiedDisplayName = SpacedName(record.identifiedName);
    entry.m_identifiedDescription.insert(entry.m_identifiedDescription.end(), record.identifiedLines.begin(),
                                         record.identifiedLines.end());
    // Copies the entry as merged so far, not just this record: with lines A and B from before and
    // C from here, both descriptions become A, B, C. Unidentified lines gathered earlier are
    // replaced.
    if (record.sameAsIdentified) {
        entry.m_unidentifiedDisplayName = entry.m_identifiedDisplayName;
        entry.m_unidentifiedDescription = entry.m_identifiedDescription;
        return;
    }
    entry.m_unidentifiedDisplayName = SpacedName(record.unidentifiedName);
    entry.m_unidentifiedDescription.insert(entry.m_unidentifiedDescription.end(),
                                           record.unidentifiedLines.begin(), record.unidentifiedLines.end());
}

}  // namespace

void ApplyItemScript(const std::vector<char*>& tokens, ItemDescTable& table) {
    ItemScriptWalker walker(tokens);
    while (!walker.AtEnd()) {
        // A fresh record for each pass, since Read appends to its line lists. Records applied
        // before a failure stay in the table.
        ItemScriptRecord record;
        if (!walker.Read(record)) {
            ShowErrorBox(kScriptError);
            return;
        }
        ApplyRecord(record, table);
    }
}
