// Fuzz target: the item tables' loader. The first byte chooses whether the item scripts exist;
// the rest is every table file at once, then names are built and searched over what was loaded.
#include <cstdio>
#include <string>

#include "data/inventory_item.h"
#include "data/item_tables.h"
#include "data/item_text_tables.h"
#include "fuzz_support.h"

namespace {

const char* const kItemScripts[] = {"item.txt", "eventItem.txt"};
const char* const kOtherTables[] = {"EventNum2ItemDisplayNameTable.txt",
                                    "EventNum2itemDescTable.txt",
                                    "EventIdNum2ItemDisplayNameTable.txt",
                                    "EventIdNum2itemDescTable.txt",
                                    "EventNum2ItemResNameTable.txt",
                                    "EventIdNum2ItemResNameTable.txt",
                                    "itemSlotTable.txt",
                                    "itemParamTable.txt",
                                    "CardItemNameTable.txt",
                                    "Num2CardIllustNameTable.txt",
                                    "CardPrefixNameTable.txt",
                                    "CardPostfixNameTable.txt",
                                    "BookItemNameTable.txt",
                                    "questID2display.txt",
                                    "MetalProcessItemList.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    if (size == 0) return 0;
    // Only the lowest bit counts: 1 and 3 both write the scripts, 2 removes them.
    const bool withScripts = data[0] & 1;
    for (const char* name : kItemScripts) {
        const std::string path = std::string("data/") + name;
        // The folder lasts for the whole process, so scripts an earlier input wrote must be
        // removed, or this input's result would depend on that one.
        if (withScripts)
            fuzz::PutGameFile(path, data + 1, size - 1);
        else
            std::remove(path.c_str());
    }
    // Every table gets the same bytes; a one-byte input leaves them all empty.
    for (const char* name : kOtherTables) fuzz::PutGameFile(std::string("data/") + name, data + 1, size - 1);
    LoadItemTables();

    const auto& cards = g_itemTextTables.m_cards;
    // A card id taken from the loaded table gives the name building a card that has an entry; with
    // no cards, begin() must not be dereferenced and 0 stands in.
    const int32_t card = cards.empty() ? 0 : cards.begin()->first;
    size_t lengths = 0;
    for (const auto& [id, entry] : g_itemTextTables.m_items) {
        InventoryItem item;
        item.SetItemId(id);
        item.m_isIdentified = 1;
        item.m_type = 4;
        // The same card in both slots makes the name building meet a repeated card.
        item.m_slot[0] = item.m_slot[1] = card;
        lengths += item.GetDisplayName().size();
        // Measuring a line reads it up to its terminating zero, so a sanitizer can report a
        // dangling or unterminated one.
        for (const char* line : item.GetDescription()) lengths += __builtin_strlen(line);
    }
    lengths += SearchItemsByName("a", false, true).size();
    // Returning a value that depends on the sum keeps the length reads from being optimised away;
    // for any real sum the comparison is false, giving libFuzzer the 0 it expects.
    return lengths == static_cast<size_t>(-1);
}
