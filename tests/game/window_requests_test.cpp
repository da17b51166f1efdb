// The requests the windows send from their own controls: the bytes each row builds, which the windows
// built themselves before the rows held them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "game/request_fixture.h"

namespace {

// Sends mode messages the way the windows do and compares the packet that comes out byte by byte.
// Simple requests sit in one table of message and expected bytes, while the store search, name and
// cash purchase requests have tests of their own because their length or content depends on lists
// and strings. Numbers are little-endian, starting with the two-byte packet id. The cart is a list
// in the global client context, so TearDown empties it before the base class finishes.
class WindowRequests : public testing_support::RequestTest {
protected:
    void TearDown() override {
        g_clientContext.ItemLists().ClearPurchaseList();
        RequestTest::TearDown();
    }
    // The item id is kept as text in m_itemName, and the request turns it into a number: "4101"
    // goes out as 05 10 00 00.
    static InventoryItem CartEntry(const char* itemId, int count, int category) {
        InventoryItem entry;
        entry.m_itemName = itemId;
        entry.m_num = count;
        entry.m_category = category;
        return entry;
    }
};

TEST_F(WindowRequests, EachRowSendsItsWindowsPacket) {
    // The messages carry only the addresses of these arrays, so they must outlive the loop that
    // sends the cases.
    const uint16_t ticked[3] = {7, 3, 9};
    const int16_t registered[6] = {3, 17, -1, -1, -1, 0x1234};
    const uint16_t sought[6] = {5, 0xFFFF, 9, 0xFFFF, 0xFFFF, 0xFFFF};
    struct Case {
        ModeMsg message;
        std::vector<uint8_t> packet;
    };
    // Variable packets count their own header: three merge items give 4 + 3 x 2 = 10. The booking
    // level 3 * 256 + 4 is 0x0304 and goes out as 4, 3, and a -1 becomes ff ff. The search row
    // ends with a 10 that is none of its arguments; the request adds it.
    const Case cases[] = {
        {{mode_msgs::kQuestActive, 0x01020304, 0}, {0xb6, 0x02, 0x04, 0x03, 0x02, 0x01, 0}},
        {{mode_msgs::kQuestActive, 77, 1}, {0xb6, 0x02, 77, 0, 0, 0, 1}},
        {{mode_msgs::kPinItem, 7, 0}, {0x07, 0x09, 7, 0, 0}},
        {{mode_msgs::kPinItem, 7, 1}, {0x07, 0x09, 7, 0, 1}},
        {{mode_msgs::kOpenCashShop}, {0x44, 0x08}},
        {{mode_msgs::kCloseCashShop}, {0x4a, 0x08}},
        {{mode_msgs::kAnswerYourItem, 0x12345, int32_t(0xCAFEF00D)},
         {0x98, 0x09, 0x45, 0x23, 0x0D, 0xF0, 0xFE, 0xCA}},
        {{mode_msgs::kChooseMergeItems, Ptr(ticked), 3}, {0x6e, 0x09, 10, 0, 7, 0, 3, 0, 9, 0}},
        {{mode_msgs::kCancelMerge}, {0x74, 0x09}},
        {{mode_msgs::kStoreSearchNextPage}, {0x35, 0x08}},
        {{mode_msgs::kStoreSearchEnd}, {0x3b, 0x08}},
        {{mode_msgs::kOpenFoundStore, 0x01020304, int32_t(0xA0B0C0D0), 0x1FA5},
         {0x38, 0x08, 0x04, 0x03, 0x02, 0x01, 0xD0, 0xC0, 0xB0, 0xA0, 0xA5, 0x1F}},
        {{mode_msgs::kBookingRegister, 95, 3 * 256 + 4, Ptr(registered), 6},
         {0xa1, 0x08, 95, 0, 4, 3, 3, 0, 17, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x34, 0x12}},
        {{mode_msgs::kBookingSearch, 42, 0x20D, -1, 0x01020304},
         {0x04, 0x08, 42, 0, 0x0D, 0x02, 0xff, 0xff, 0x04, 0x03, 0x02, 0x01, 10, 0}},
        {{mode_msgs::kBookingCancelRecruit}, {0x06, 0x08}},
        {{mode_msgs::kBookingRecruitJobs, Ptr(sought), 6},
         {0x08, 0x08, 5, 0, 0xff, 0xff, 9, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
    };
    for (const Case& c : cases) {
        // All rows share one check, so the message number in the trace tells which row failed.
        SCOPED_TRACE(c.message.msg);
        Send(c.message.msg, c.message.a1, c.message.a2, c.message.a3, c.message.a4);
        ExpectSent(c.packet);
    }
}

// The item ids, then the card ids, after the store type and the price range, highest first.
TEST_F(WindowRequests, TheStoreSearchListsItemsThenCards) {
    const uint16_t items[2] = {6201, 6202}, cards[2] = {4301, 4302};
    const StoreSearchRequest request{1, 70000, 1500, items, cards};
    Send(mode_msgs::kStoreSearch, Ptr(&request));
    ExpectSent({0x19, 0x08, 23,   0,                             // id, length 15 + 2 x 2 + 2 x 2
                1,                                               // buying stores
                0x70, 0x11, 0x01, 0x00, 0xDC, 0x05, 0x00, 0x00,  // highest 70000, lowest 1500
                2,    2,                                         // two items, two cards
                0x39, 0x18, 0x3A, 0x18,                          // 6201, 6202
                0xCD, 0x10, 0xCE, 0x10});                        // 4301, 4302
    // One item and no card: the length is 15 + 2 = 17, the card count is still sent as 0, and the
    // highest price 0 stands before the lowest 100.
    const StoreSearchRequest itemOnly{0, 0, 100, std::span(items, 1), {}};
    Send(mode_msgs::kStoreSearch, Ptr(&itemOnly));
    ExpectSent({0x19, 0x08, 17, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 1, 0, 0x39, 0x18});
}

// The name request carries at most 24 bytes of the name, zero-padded, after its id.
TEST_F(WindowRequests, TheNameRequestCutsAndPadsTheName) {
    // "Tamsin" is followed by 18 zeros. The other name has 30 characters, is cut after
    // "a-name-longer-than-twent" and so has no terminating zero.
    for (const std::string& name : {std::string("Tamsin"), std::string("a-name-longer-than-twenty-four")}) {
        Send(mode_msgs::kAskNameOnServer, Ptr(name.c_str()));
        std::vector<uint8_t> expected = {0x75, 0x08};
        for (size_t i = 0; i < 24; ++i) expected.push_back(i < name.size() ? uint8_t(name[i]) : 0);
        ExpectSent(expected);
    }
}

// The cart's entries in order after the points; an empty cart sends nothing.
TEST_F(WindowRequests, TheBuyRequestListsTheCartInOrder) {
    // Sent before the cart is filled, so the points alone must not produce a packet.
    Send(mode_msgs::kBuyCashItems, 50);
    EXPECT_TRUE(Packets().packets.empty());
    std::vector<InventoryItem>& cart = g_clientContext.ItemLists().m_purchaseList;
    cart = {CartEntry("4101", 2, 2), CartEntry("4102", 1, 5)};
    Send(mode_msgs::kBuyCashItems, 50);
    // The length is 10 for the head plus 10 for each of the two entries.
    ExpectSent({0x48, 0x08, 30, 0, 2, 0, 50, 0, 0, 0,    // id, length, n, points
                0x05, 0x10, 0,  0, 2, 0, 0,  0, 2, 0,    // 4101 x2, category 2
                0x06, 0x10, 0,  0, 1, 0, 0,  0, 5, 0});  // 4102 x1, category 5
}

}  // namespace
