// The mail and auction handlers acting on the real windows: a failed send resets the form but keeps
// title and body, a new list takes the list window out of its write view unless it writes only, and
// the registered item's return empties the auction window's item.
#include <gtest/gtest.h>

#include <string>

#include "chat_fixture.h"
#include "context/mail_auction_lists.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/windows/items/auction_wnds.h"
#include "ui/windows/items/mail_wnds.h"
#include "writers/chat_packet_writer.h"

namespace game_test::mail_windows {
namespace {

using chat_packets::Fixed;

class MailAuctionWindows : public ChatPump {
protected:
    void TearDown() override {
        g_clientContext.WindowStates().m_mailAuction = MailAuctionLists();
        ChatPump::TearDown();
    }
    static UIMailListWnd* WritingList() {
        auto* list = dynamic_cast<UIMailListWnd*>(g_windowMgr.MakeWindow(window_ids::kMailListWnd));
        EXPECT_NE(list, nullptr);
        list->SendText(nullptr, 103, "Oswin");
        list->m_titleEdit->SetText("Harvest");
        list->m_attached.m_itemIndex = 7;
        return list;
    }
};

TEST_F(MailAuctionWindows, FailedSendResetsTheAttachmentsButKeepsTheText) {
    UIMailListWnd* list = WritingList();
    g_clientContext.WindowStates().m_mailAuction.mailSendBusy = 1;
    Pump(Fixed(0x249, 3, {{2, 1, 1}}));
    EXPECT_EQ(list->m_attached.m_itemIndex, 0);
    EXPECT_STREQ(list->m_recipientEdit->GetText(), "");
    EXPECT_STREQ(list->m_titleEdit->GetText(), "Harvest");
    EXPECT_EQ(list->m_writeView, 1);
    EXPECT_EQ(g_clientContext.WindowStates().m_mailAuction.mailSendBusy, 0);
}

TEST_F(MailAuctionWindows, ListDeleteAndOpenedMailLeaveTheWriteViewUnlessWriteOnly) {
    for (const bool writeOnly : {false, true}) {
        SCOPED_TRACE(writeOnly);
        UIMailListWnd* list = WritingList();
        list->m_writeOnly = writeOnly;
        Pump(Fixed(0x240, 8, {{2, 2, 8}}));
        EXPECT_EQ(list->m_writeView, writeOnly ? 1 : 0);
        list->m_writeView = 1;
        g_clientContext.WindowStates().m_mailAuction.mails.assign(1, MailEntry{});
        Pump(Fixed(0x257, 8));  // mail 0 deleted
        EXPECT_EQ(list->m_writeView, writeOnly ? 1 : 0);
        g_windowMgr.DeleteWindow(window_ids::kMailListWnd);
    }
}

TEST_F(MailAuctionWindows, ReturnedRegistrationEmptiesTheItemToRegister) {
    auto* auction = dynamic_cast<UIAuctionWnd*>(g_windowMgr.MakeWindow(window_ids::kAuctionWnd));
    ASSERT_NE(auction, nullptr);
    auction->m_registerItem.SetItemId(1201);
    Pump(Fixed(0x256, 5, {{2, 2, 4}, {4, 1, 0}}));
    EXPECT_EQ(auction->m_registerItem.GetItemId(), 1201) << "kind 0 only lowers the inventory";
    Pump(Fixed(0x256, 5, {{2, 2, 4}, {4, 1, 1}}));
    EXPECT_EQ(auction->m_registerItem.GetItemId(), 0);
}

}  // namespace
}  // namespace game_test::mail_windows
