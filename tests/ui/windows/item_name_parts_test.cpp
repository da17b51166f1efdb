// Item names in coloured parts: the part order of each service type for unidentified, named, made
// and carded items, the maker colours, the grade colour, the box's strict one-row test, and a
// name longer than the composition buffer.
#include "ui/windows/items/item_name_parts.h"

#include <set>
#include <string>
#include <vector>

#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "data/member_names.h"
#include "render/dc.h"
#include "ui/ui_fixture.h"

namespace {

using testing_support::ItemTablesFixture;
using I = InventoryItem;
using Piece = int (InventoryItem::*)(std::span<char>) const;

// Builds items by hand, lets BuildItemNameParts split their names in a real window, and compares
// the pieces, the maker part and the colours. Gear makes the item, Build runs the splitter and
// PartsOf cuts the text into its parts. Expected pieces come from the item's own Format methods
// and the message table, so the tests pin the order and not the wording. The maker id is slot 3
// times 65536 plus slot 2; the fixture's name source knows just 131073, the "Smith" of slots 1 and
// 2.
constexpr int kSmith = 2 * 65536 + 1;  // slot 3 = 2, slot 2 = 1
const std::string kLongName(300, 'x');

// Slots are filled from index 0 in list order, with no check against the size of m_slot; the tests
// here pass four.
InventoryItem Gear(int id, std::initializer_list<int32_t> slots, int refine, bool identified = true) {
    InventoryItem item;
    item.SetItemId(id);
    item.m_type = 4;
    int i = 0;
    for (int32_t slot : slots) item.m_slot[i++] = slot;
    item.m_refiningLevel = refine;
    item.m_isIdentified = identified ? 1 : 0;
    item.m_num = 1;
    return item;
}

// The Format method returns the length it wrote, and that length sizes the string, so the
// uninitialised rest of the buffer is not read.
std::string PieceOf(const InventoryItem& item, Piece piece) {
    char buffer[kItemNamePieceSize];
    return std::string(buffer, size_t((item.*piece)(std::span<char>(buffer))));
}

std::vector<std::string> PartsOf(const ItemNameParts& parts) {
    std::vector<std::string> out;
    for (size_t k = 0; k < parts.ends.size(); ++k) out.emplace_back(parts.Part(k));
    return out;
}

class ItemNames : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        SetMemberNameSource([](uint32_t id) { return id == kSmith ? std::string("Smith") : std::string(); });
        m_window = new UIWindow;
        m_window->Create(200, 60);
        g_windowMgr.AddWindow(m_window);
    }
    void TearDown() override {
        // The name source is not a member of the fixture, so it has to be taken out here or it
        // would still answer in later tests.
        SetMemberNameSource(nullptr);
        UITest::TearDown();
    }
    ItemNameParts Build(const InventoryItem& item, bool withSlotCount = false) {
        ItemNameParts parts;
        EXPECT_EQ(BuildItemNameParts(m_window, item, parts, withSlotCount), 1);
        return parts;
    }

    // Item 1101 shows "Blade" until identified and "Sword" after. The flag on a card makes its
    // name follow the item's: 4003 is the postfix, 4001 the prefix.
    ItemTablesFixture m_tables{{{1101, "Sword", "Blade", 4}, {1200, kLongName, kLongName, 3}},
                               {{4001, "Lucky", false}, {4003, "of Wisdom", true}}};
    UIWindow* m_window = nullptr;
};

TEST_F(ItemNames, PartOrderByServiceType) {
    // The same slots and refinement as the named item below, so the single part can come from the
    // missing identification alone.
    const InventoryItem unidentified = Gear(1101, {255, 10 << 8 | 2, 1, 2}, 7, false);
    const InventoryItem named = Gear(1101, {255, 10 << 8 | 2, 1, 2}, 7);
    const InventoryItem made = Gear(1101, {254, 0, 1, 2}, 0);
    const InventoryItem carded = Gear(1101, {4001, 4003, 0, 0}, 3);
    const std::string refine7 = PieceOf(named, &I::FormatRefine), refine3 = PieceOf(carded, &I::FormatRefine);
    const std::string sword = "Sword", strength = GetMsgStr(454), element = GetMsgStr(460),
                      weak = GetMsgStr(450);
    const std::string prefix = PieceOf(carded, &I::FormatCardPrefix),
                      postfix = PieceOf(carded, &I::FormatCardPostfix);
    const std::string slots = PieceOf(carded, &I::FormatSlotCount);
    // An empty prefix would mean the card names were not found, and the carded cases would compare
    // nothing useful.
    ASSERT_FALSE(prefix.empty());
    struct Case {
        const char* what;
        int service;
        InventoryItem item;
        std::vector<std::string> parts;
        int makerPart;  // -1: none
    };
    // Service 12 puts the item name right after the refinement, service 14 keeps the element
    // before it, and both move the maker to the end. Carded items keep one order.
    const Case cases[] = {
        {"unidentified: one part whatever it holds", 0, unidentified, {"Blade"}, -1},
        {"named", 0, named, {refine7, element, "Smith", strength, sword}, 2},
        {"named, service 12", 12, named, {refine7, sword, strength, element, "Smith"}, 4},
        {"named, service 14", 14, named, {refine7, element, sword, strength, "Smith"}, 4},
        {"made", 0, made, {"Smith", weak, sword}, 0},
        {"made, service 12", 12, made, {sword, weak, "Smith"}, 2},
        {"made, service 14", 14, made, {sword, weak, "Smith"}, 2},
        {"carded, with slot count", 0, carded, {refine3, prefix, sword, postfix, slots}, -1},
        {"carded, service 12", 12, carded, {refine3, prefix, sword, postfix, slots}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_kept.Keep(g_serviceSettings.serviceType) = c.service;
        // The slot count is asked for in each case, yet only the carded item gets that part: named
        // and made items leave it out.
        const ItemNameParts parts = Build(c.item, true);
        EXPECT_EQ(PartsOf(parts), c.parts);
        // Checking each part, not just the expected one, also catches a second part wrongly marked
        // as the maker.
        for (size_t k = 0; k < parts.ends.size(); ++k)
            EXPECT_EQ(parts.IsMakerPart(k), int(k) == c.makerPart) << k;
        if (c.makerPart >= 0) {
            EXPECT_EQ(parts.makerColour, 0xE04040u);
        }
    }
}

TEST_F(ItemNames, AnUnknownMakerNamesNoOneAndAsksForARedraw) {
    const std::string nobody = GetMsgStr(581);
    // A made item: the stand-in is an ordinary part.
    const ItemNameParts made = Build(Gear(1101, {254, 0, 9, 9}, 0));
    EXPECT_EQ(PartsOf(made).front(), nobody);
    EXPECT_FALSE(made.IsMakerPart(0));
    // A named item: the stand-in is the maker part, in its own colour.
    const ItemNameParts named = Build(Gear(1101, {255, 0, 9, 9}, 0));
    // Stops the test before part 1 is read from a list that is too short.
    ASSERT_GE(named.ends.size(), 2u);
    EXPECT_EQ(PartsOf(named)[1], nobody);
    EXPECT_TRUE(named.IsMakerPart(1));
    EXPECT_EQ(named.makerColour, 0x4040E0u);
}

TEST_F(ItemNames, GradeColoursAreSwappedAndTheYellowGreenDarkened) {
    const InventoryItem plain = Gear(1101, {0, 0, 0, 0}, 0);
    EXPECT_EQ(ItemGradeColourRef(plain), 0u);
    // A card in the fourth slot of an item with three slots of its own.
    const InventoryItem oneExtra = Gear(1200, {0, 0, 0, 4001}, 0);
    EXPECT_EQ(oneExtra.GetCardColour(), 0xADFF2F);
    // A plain swap of red and blue would turn 0xADFF2F into 0x2FFFAD. This colour is replaced
    // instead: 0x009966 is red 0x66, green 0x99, blue 0.
    EXPECT_EQ(ItemGradeColourRef(oneExtra), 0x009966u);
}

TEST_F(ItemNames, ANameLongerThanTheBufferIsCutAtIt) {
    const InventoryItem item = Gear(1200, {0, 0, 0, 0}, 9);
    const ItemNameParts parts = Build(item, true);
    // One byte is kept for the terminator, so the text stops at kBufferSize - 1 characters.
    EXPECT_EQ(parts.length, ItemNameParts::kBufferSize - 1);
    EXPECT_EQ(parts.text[parts.length], '\0');
    // The last end must be pulled back to the cut, or the last part would reach past the text.
    EXPECT_EQ(parts.ends.back(), parts.length);
    // The drawers compose the same way, with more text behind.
    m_window->ClearDC(0xFF000000);
    // Nothing is compared after these two calls; they only have to get through the overlong name.
    DrawItemName(*m_window, 0, 0, item, 0xFFFFFF, 0, 0, true);
    DrawItemNameCountBox(*m_window, 0, 20, 150, item, 0xFFFFFF, 0, 14);
}

// The lit pixels' top row, -1 for none.
int TopLit(const UIWindow& window) {
    // Scans from the top and ignores alpha, so the first hit is the highest pixel in exactly the
    // text colour.
    for (int y = 0; y < window.m_h; ++y)
        for (int x = 0; x < window.m_w; ++x)
            if ((window.m_dc->Pixels()[y * window.m_w + x] & 0xFFFFFF) == 0x0000FF) return y;
    return -1;
}

TEST_F(ItemNames, OneRowOnlyWhenStrictlyNarrowerThanTheBox) {
    const InventoryItem item = Gear(1101, {0, 0, 0, 0}, 0);
    ItemNameParts parts = Build(item);
    const int width = m_window->GetTextWidth(parts.text, int(parts.length), 0, 12, 0);
    // With no width both boxes below would be degenerate and the comparison would prove nothing.
    ASSERT_GT(width, 0);
    constexpr int kY = 30, kRow = 20;
    m_window->ClearDC(0xFF000000);
    // One pixel wider than the text is the narrowest box that still gives a single row.
    DrawTextPartsInBox(*m_window, 0, kY, width + 1, parts, 0xFF0000, 0, kRow);  // blue reference: 0x0000FF
    const int oneRow = TopLit(*m_window);
    m_window->ClearDC(0xFF000000);
    DrawTextPartsInBox(*m_window, 0, kY, width, parts, 0xFF0000, 0, kRow);
    const int rows = TopLit(*m_window);
    ASSERT_GE(oneRow, 0);
    // At exactly the text's width the box uses the layout of several rows, which starts half a row
    // higher: 20 / 2 = 10 pixels.
    EXPECT_EQ(rows, oneRow - kRow / 2);
}

}  // namespace
