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

class WindowRequests : public testing_support::RequestTest {
protected:
    void TearDown() override {
        g_clientContext.ItemLists().ClearPurchaseList();
        RequestTest::TearDown();
    }
    static InventoryItem CartEntry(const char* itemId, int count, int category) {
        InventoryItem entry;
        entry.m_itemName = itemId;
        entry.m_num = count;
        entry.m_category = category;
        return entry;
    }
};

TEST_F(WindowRequests, EachRowSendsItsWindowsPacket) {
    const uint16_t ticked[3] = {7, 3, 9};
    struct Case {
        ModeMsg message;
        std::vector<uint8_t> packet;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.msg);
        Send(c.message.msg, c.message.a1, c.message.a2);
        ExpectSent(c.packet);
    }
}

// The name request carries at most 24 bytes of the name, zero-padded, after its id.
TEST_F(WindowRequests, TheNameRequestCutsAndPadsTheName) {
    for (const std::string& name : {std::string("Tamsin"), std::string("a-name-longer-than-twenty-four")}) {
        Send(mode_msgs::kAskNameOnServer, Ptr(name.c_str()));
        std::vector<uint8_t> expected = {0x75, 0x08};
        for (size_t i = 0; i < 24; ++i) expected.push_back(i < name.size() ? uint8_t(name[i]) : 0);
        ExpectSent(expected);
    }
}

// The cart's entries in order after the points; an empty cart sends nothing.
TEST_F(WindowRequests, TheBuyRequestListsTheCartInOrder) {
    Send(mode_msgs::kBuyCashItems, 50);
    EXPECT_TRUE(Packets().packets.empty());
    std::vector<InventoryItem>& cart = g_clientContext.ItemLists().m_purchaseList;
    cart = {CartEntry("4101", 2, 2), CartEntry("4102", 1, 5)};
    Send(mode_msgs::kBuyCashItems, 50);
    ExpectSent({0x48, 0x08, 30, 0, 2, 0, 50, 0, 0, 0,    // id, length, n, points
                0x05, 0x10, 0,  0, 2, 0, 0,  0, 2, 0,    // 4101 x2, category 2
                0x06, 0x10, 0,  0, 1, 0, 0,  0, 5, 0});  // 4102 x1, category 5
}

}  // namespace
