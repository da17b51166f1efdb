// An item's full name composed as coloured parts (refine level, cards, name, slots, element,
// strength, maker) and the drawers that paint them on one line or inside a box.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct InventoryItem;
class UIWindow;

struct ItemNameParts {
    static constexpr size_t kBufferSize = 256;
    static constexpr size_t kNoMaker = SIZE_MAX;

    // Writes at the write position, cut so that the buffer always keeps its terminator.
    void Write(std::string_view piece);
    // Appends the write position as the end of a part.
    void EndPart() { ends.push_back(length); }
    std::string_view Text() const { return {text, length}; }
    // Part k, from the previous end (the start for the first) to its own end.
    std::string_view Part(size_t k) const;
    size_t PartBegin(size_t k) const { return k == 0 ? 0 : ends[k - 1]; }
    bool IsMakerPart(size_t k) const { return makerStart != kNoMaker && PartBegin(k) == makerStart; }

    char text[kBufferSize] = {};
    size_t length = 0;             // the write position
    std::vector<size_t> ends;      // the name part boundaries
    size_t makerStart = kNoMaker;  // where the part in the maker colour starts
    uint32_t makerColour = 0;      // a colour reference
};

// Composes the item's name into parts; always 1. The window is redrawn a second later when the
// maker's name is not known yet.
int BuildItemNameParts(UIWindow* window, const InventoryItem& item, ItemNameParts& parts, bool withSlotCount);

// The item's grade colour as a colour reference; the yellow-green grade is drawn darker.
uint32_t ItemGradeColourRef(const InventoryItem& item);

// The parts on one line from (x, y); the total width. colour is used for a damaged item's parts.
int DrawItemName(UIWindow& window, int x, int y, const InventoryItem& item, uint32_t colour, int, int,
                 bool withSlotCount);
// The name in its grade colour in a box (the item windows' name box); x is returned.
int DrawItemNameInBox(UIWindow& window, int x, int y, int boxWidth, const InventoryItem& item, int rowHeight);
// The name and the item's count ("  %d 개 획득") in a box, in colour; x is returned.
int DrawItemNameCountBox(UIWindow& window, int x, int y, int boxWidth, const InventoryItem& item,
                         uint32_t colour, int, int rowHeight);
// One row when the whole text is strictly narrower than the box, else character by character on
// rows from half a row above y, the second row cut with "..."; x is returned.
int DrawTextPartsInBox(UIWindow& window, int x, int y, int boxWidth, const ItemNameParts& parts,
                       uint32_t colour, int, int rowHeight);
