// The mail and auction windows as a player sees them, drawn with the demo's pictures: the list with an
// unread mail, the write view with money and an item, an opened mail, each auction tab filled and one
// empty, and the dialog's bid and buy-now modes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "context/client_context.h"
#include "context/mail_auction_lists.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/window_states.h"
#include "core/service_settings.h"
#include "item_panel_golden.h"
#include "support/fixed_time_zone.h"
#include "support/kept_values.h"
#include "support/window_harness.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/multi_line_edit.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_ports.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/auction_wnds.h"
#include "ui/windows/items/mail_wnds.h"

namespace {

constexpr int kMailTonic = 501, kMailKnife = 1201;
constexpr uint32_t kMailGoldenTime = 1700000000;  // a fixed date, shown in UTC

// Writes the record by byte offset: id at 0, title in the 40 bytes from 4, read flag at 44, sender
// in the 24 bytes from 45, time at 69. The strings are copied without their closing zero.
MailEntry GoldenMail(int32_t id, const char* sender, const char* title, uint8_t read) {
    MailEntry mail;
    std::memcpy(mail.bytes.data(), &id, 4);
    // Has to come before the flag and the sender. The longest title used here has 46 bytes and
    // runs on to byte 49. The flag at 44 and "Brannoc" at 45 to 51 then cover the excess, which
    // leaves a title that fills its field with no zero.
    std::memcpy(mail.bytes.data() + 4, title, std::strlen(title));
    mail.bytes[44] = read;
    std::memcpy(mail.bytes.data() + 45, sender, std::strlen(sender));
    // One hour more for each id, so the rows show different times: id 3 gives 1700000000 + 10800.
    const uint32_t sent = kMailGoldenTime + uint32_t(id) * 3600;
    std::memcpy(mail.bytes.data() + 69, &sent, 4);
    return mail;
}

// Fills the record by offset: id at 0, seller from 4, item id at 28, type at 30, price at 47,
// buy-now price at 51, bidder from 55, end time at 79. The numbers are copied with memcpy because
// offsets such as 47 and 79 are not aligned. An empty bidder copies nothing.
AuctionEntry GoldenAuction(int32_t id, uint16_t itemId, uint32_t type, const char* seller, const char* bidder,
                           uint32_t price, uint32_t buyNow) {
    AuctionEntry entry;
    std::memcpy(entry.bytes.data(), &id, 4);
    std::memcpy(entry.bytes.data() + 4, seller, std::strlen(seller));
    std::memcpy(entry.bytes.data() + 28, &itemId, 2);
    std::memcpy(entry.bytes.data() + 30, &type, 4);
    entry.bytes[34] = 1;
    entry.bytes[36] = 1;
    std::memcpy(entry.bytes.data() + 47, &price, 4);
    std::memcpy(entry.bytes.data() + 51, &buyNow, 4);
    std::memcpy(entry.bytes.data() + 55, bidder, std::strlen(bidder));
    // Ends one day later for each id, so id 3 ends at 1700000000 + 259200.
    const uint32_t end = kMailGoldenTime + uint32_t(id) * 86400;
    std::memcpy(entry.bytes.data() + 79, &end, 4);
    return entry;
}

class MailAuctionGolden : public ItemPanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadItems({{kMailTonic, "Pear Tonic", "Tonic", 0, "rose_tonic"},
                   {kMailKnife, "Reed Knife", "Knife", 3, "knife"}});
        MailAuctionLists& lists = g_clientContext.WindowStates().m_mailAuction;
        lists = MailAuctionLists();
        CPlayerStatus& status = g_clientContext.PlayerStatus();
        // Must run before the two assignments below, as Restore in TearDown brings back the values
        // found at this moment.
        m_kept.Keep(status.m_money, g_serviceSettings.serviceType);
        g_serviceSettings.serviceType = 1;  // a service that writes mail
        status.m_money = 1234567;
        g_clientContext.PlayerName().SetPlayerName("Tamsin");
    }
    void TearDown() override {
        g_clientContext.WindowStates().m_mailAuction = MailAuctionLists();
        // Comes before the base teardown, so that it does not meet a port lambda whose test is
        // over, such as the one that refers to a local drag in the add tab test.
        g_uiPorts = UIPorts{};
        m_kept.Restore();
        ItemPanelGoldenTest::TearDown();
    }
    static MailAuctionLists& Lists() { return g_clientContext.WindowStates().m_mailAuction; }
    // The cast gives null both for a window that was not made and for one of another type. The
    // expectation records this but does not stop the test, so the result can be null.
    template <class Wnd>
    Wnd* Make(int id, int x, int y) {
        auto* wnd = dynamic_cast<Wnd*>(g_windowMgr.MakeWindow(id));
        EXPECT_NE(wnd, nullptr);
        if (wnd) wnd->Move(x, y);
        return wnd;
    }
    // Puts three entries in the lists before the window is made and told to show them. They cover
    // an item with a bidder, one without, and amounts of nine digits for the widest price columns.
    UIAuctionWnd* AuctionWithEntries() {
        Lists().auctions = {GoldenAuction(1, kMailKnife, 5, "Oswin", "Maelis", 15000, 90000),
                            GoldenAuction(2, kMailTonic, 4, "Brannoc", "", 1200, 5000),
                            GoldenAuction(3, kMailKnife, 5, "Ilsa", "Oswin", 999999999, 999999999)};
        auto* auction = Make<UIAuctionWnd>(120, 40, 40);
        if (auction) auction->SendMsg(nullptr, 60, 1, 2, 0, 0);
        return auction;
    }

    // Draws the dialog in one of its modes, 0 for a bid and 1 for buying now. The mode is set
    // before the item is handed over.
    void ExpectDialog(int mode, const std::string& golden) {
        OpenPanel();
        auto* dialog = Make<UIAuctionMsgWnd>(121, 100, 100);
        dialog->SendMsg(nullptr, 13, mode, 0, 0, 0);
        // The message's values are integers, so the name travels as a pointer.
        dialog->SendMsg(nullptr, 34, 3, reinterpret_cast<intptr_t>("Reed Knife"), 15000, 0);
        // Typed last, so that the frame shows this price and not what the messages before may have
        // left in the edit.
        dialog->m_priceEdit->SetText("16,000");
        ExpectFrameMatches(golden);
    }

    testing_support::KeptValues m_kept;
    // Built with the fixture and so in force before SetUp runs. The dates in the pictures would
    // otherwise depend on the machine's time zone.
    testing_support::FixedTimeZone m_zone;
};

TEST_F(MailAuctionGolden, MailListWithAnUnreadMail) {
    OpenPanel();
    // The lists are filled before the window is made. Only the first mail has the read flag 0, and
    // the third has a title wider than its row.
    Lists().mails = {GoldenMail(1, "Oswin", "Harvest at the mill", 0), GoldenMail(2, "Maelis", "Lanterns", 1),
                     GoldenMail(3, "Brannoc", "A title far too long to stand in its row whole", 1)};
    Make<UIMailListWnd>(117, 10, 10);
    ExpectFrameMatches("tests/ui/golden/mail_list_list.png");
}

TEST_F(MailAuctionGolden, MailListWriteViewWithMoneyAndAnItem) {
    OpenPanel();
    auto* list = Make<UIMailListWnd>(117, 10, 10);
    // Text message 103 switches the window to its write view and puts the name in the recipient
    // field.
    list->SendText(nullptr, 103, "Oswin");
    list->m_titleEdit->SetText("Seeds for spring");
    list->m_bodyEdit->SetText("The barley is in. Send word when the mill turns.");
    list->m_moneyText->SetText("1,500", 0);
    InventoryItem item = testing_support::UIHarness::Item(4, kMailTonic, 3);
    // The attachment and the money text are set directly, without the drop and the money input, so
    // this picture does not depend on those steps.
    list->m_attached = item;
    list->SendMsg(nullptr, 60, 0, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/mail_list_write.png");
}

TEST_F(MailAuctionGolden, OpenedMailWithMoneyAndAnItem) {
    OpenPanel();
    // The view is given only its window id, so the mail's fields must be in the lists before it is
    // made. The body follows in message 60.
    OpenMail& mail = Lists().openMail;
    mail.mailId = 5, mail.title = "Harvest", mail.sender = "Oswin";
    mail.money = 1500, mail.itemId = kMailTonic, mail.itemCount = 3, mail.identified = 1;
    auto* view = Make<UIMailViewWnd>(118, 320, 10);
    // Two chunks with a line break between them: 0x0b is 11, the length of both "Dear Tamsin" and
    // "Seeds below", and 0x23 stands for the break. The length stays in a literal of its own,
    // because in "\x0bDear" the D would be read as part of the escape.
    const std::string body = std::string("\x0b") + "Dear Tamsin" + "\x23" + "\x0b" + "Seeds below";
    view->SendMsg(nullptr, 60, intptr_t(body.size()), reinterpret_cast<intptr_t>(body.data()), 0, 0);
    ExpectFrameMatches("tests/ui/golden/mail_view.png");
}

TEST_F(MailAuctionGolden, AuctionViewTabFilled) {
    OpenPanel();
    AuctionWithEntries();
    ExpectFrameMatches("tests/ui/golden/auction_wnd_view.png");
}

TEST_F(MailAuctionGolden, AuctionViewTabEmpty) {
    OpenPanel();
    Make<UIAuctionWnd>(120, 40, 40);
    ExpectFrameMatches("tests/ui/golden/auction_wnd_empty.png");
}

TEST_F(MailAuctionGolden, AuctionAddTabFilled) {
    OpenPanel();
    auto* auction = Make<UIAuctionWnd>(120, 40, 40);
    auction->SendMsg(nullptr, 6, 271, 0, 0, 0);
    // A local that the port lambda refers to, so it has to live until the frame has been compared.
    DragInfo drag;
    drag.m_source = 1, drag.m_id = 9, drag.m_value = 1, drag.m_itemType = 5, drag.m_isIdentified = 1;
    drag.m_name = std::to_string(kMailKnife);
    g_uiDrag.pendingItem = [&drag] { return &drag; };
    // Makes the window take the pending drag. The tab must have been switched and the port set
    // before this.
    auction->SendMsg(nullptr, 38, 0, 0, 0, 0);
    auction->m_hoursEdit->SetText("60");
    ExpectFrameMatches("tests/ui/golden/auction_wnd_add.png");
}

TEST_F(MailAuctionGolden, AuctionSellTabWithASelection) {
    OpenPanel();
    auto* auction = AuctionWithEntries();
    auction->SendMsg(nullptr, 6, 272, 0, 0, 0);
    // The selection is made after the switch to the sell tab, so that the picture has it.
    auction->SendMsg(nullptr, 98, 274, 2, 0, 0);
    ExpectFrameMatches("tests/ui/golden/auction_wnd_sell.png");
}

TEST_F(MailAuctionGolden, AuctionBuyTab) {
    OpenPanel();
    auto* auction = AuctionWithEntries();
    auction->SendMsg(nullptr, 6, 273, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/auction_wnd_buy.png");
}

TEST_F(MailAuctionGolden, AuctionDialogBid) { ExpectDialog(0, "tests/ui/golden/auction_msg_0.png"); }

TEST_F(MailAuctionGolden, AuctionDialogBuyNow) { ExpectDialog(1, "tests/ui/golden/auction_msg_1.png"); }

}  // namespace
