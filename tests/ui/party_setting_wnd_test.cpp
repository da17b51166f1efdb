// The party's option, founding and invitation windows: their forms, choices and requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/party_friends.h"
#include "core/msg_string_table.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/windows/dialogs/party_setting_wnd.h"
#include "ui_fixture.h"

namespace party_setting_wnd_test {
namespace {

// A mode message with its first value read as a text when it is one of the named requests.
struct PartyRequest {
    int msg;
    // Empty for requests whose first value is a number.
    std::string text;
    intptr_t v1, v2, v3;
    bool operator==(const PartyRequest&) const = default;
};

// GoogleTest prints a failed comparison with this. It has to be in the type's own namespace to be
// found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const PartyRequest& r) {
    return out << '{' << r.msg << ", \"" << r.text << "\", " << r.v1 << ", " << r.v2 << ", " << r.v3 << '}';
}

// Opens the party forms on a party set up in the global context, presses their controls by
// message, and checks the requests and chat lines that result.
class PartySettingWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CatchChatLines();
        CPartyFriends& party = g_clientContext.PartyFriends();
        // The party's fields are global and the tests overwrite them, so they are handed over
        // before the first change.
        m_kept.Keep(party.m_partyList, party.m_isPartyLeader, party.m_partyOption, party.m_itemPickupRule,
                    party.m_itemDivisionRule);
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t) {
            // For these two messages the first value is the address of a text, for the others a
            // plain number that must not be read as one. The text is copied and v1 recorded as 0,
            // so that no address enters a comparison.
            const bool text = msg == 59 || msg == 281;
            m_requests.push_back({msg, text ? reinterpret_cast<const char*>(v1) : "", text ? 0 : v1, v2, v3});
            return intptr_t{0};
        };
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        UITest::TearDown();
    }
    // The player in a party of two, leading it or not, with the options the server sent.
    static void JoinParty(bool leader, int share, int pickup, int division) {
        CPartyFriends& party = g_clientContext.PartyFriends();
        party.m_partyList.resize(2);
        party.m_isPartyLeader = leader;
        party.m_partyOption = share, party.m_itemPickupRule = pickup, party.m_itemDivisionRule = division;
    }
    static UIPartySettingWnd* Make(int id) {
        return dynamic_cast<UIPartySettingWnd*>(g_windowMgr.MakeWindow(id));
    }
    static void Press(UIWindow* window, int id, UIWindow* sender = nullptr) {
        window->SendMsg(sender, kMsgCommand, id, 0, 0, 0);
    }
    // Flattens the pairs in order, two numbers for each option: share, pickup, division. -1 stands
    // for a radio that the form does not have.
    static std::vector<int> RadioStates(const UIPartySettingWnd* window) {
        std::vector<int> states;
        for (const auto& pair : window->m_radios)
            for (const UIRadioBtn* radio : pair) states.push_back(radio ? radio->m_state : -1);
        return states;
    }

    std::vector<PartyRequest> m_requests;
};

TEST_F(PartySettingWndTest, FormsFollowTheParty) {
    struct Case {
        const char* name;
        bool inParty;
        int id, height, offset;
        bool shareRadios, nameEdit;
    };
    const Case cases[] = {
        {"no party", false, 53, 180, 5, false, false},
        {"in a party", true, 53, 245, 70, true, false},
        {"founding", false, 212, 220, 50, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A non-empty member list is what makes the form count the player as in a party.
        g_clientContext.PartyFriends().m_partyList.resize(c.inParty ? 2 : 0);
        UIPartySettingWnd* window = Make(c.id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->m_h, c.height);
        EXPECT_EQ(window->m_layoutOffset, c.offset);
        EXPECT_EQ(window->m_radios[0][0] != nullptr, c.shareRadios);
        EXPECT_EQ(window->m_nameEdit != nullptr, c.nameEdit);
        ASSERT_NE(window->m_radios[2][1], nullptr);
        // The offset shifts the option rows, so the same radio sits at y 127, 192 or 172 in the
        // three forms.
        EXPECT_EQ(window->m_radios[2][1]->m_y, c.offset + 122);
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(PartySettingWndTest, TheOneFormClosesTheOther) {
    ASSERT_NE(Make(212), nullptr);
    ASSERT_NE(Make(53), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(212), nullptr);
}

TEST_F(PartySettingWndTest, TheLeaderChangesOptionsOnlyWhenTheyDiffer) {
    JoinParty(true, 2, 1, 0);
    UIPartySettingWnd* window = Make(53);
    ASSERT_NE(window, nullptr);
    // Share 2 gives the pair 1, 0, pickup 1 gives 0, 1 and division 0 gives 1, 0.
    EXPECT_EQ(RadioStates(window), (std::vector<int>{1, 0, 0, 1, 1, 0})) << "a share of 2 shows as the first";
    EXPECT_TRUE(window->m_radios[0][0]->m_isEnabled);

    // The form took the share of 2 as its first choice, 0. Setting the party's value to 0 makes
    // the two agree, so OK finds no difference.
    g_clientContext.PartyFriends().m_partyOption = 0;
    Press(window, kIdOk);
    EXPECT_TRUE(m_requests.empty()) << "nothing changed";

    window = Make(53);
    // The radios share one command id, so the sender tells the window which of them was pressed.
    Press(window, kIdRadioButton, window->m_radios[2][1]);
    EXPECT_EQ(RadioStates(window), (std::vector<int>{1, 0, 0, 1, 0, 1}));
    Press(window, kIdOk);
    // The values are share 0, pickup 1 and the changed division 1: all three options go, not just
    // the one that differs.
    EXPECT_EQ(m_requests, (std::vector<PartyRequest>{{260, "", 0, 1, 1}}));
}

TEST_F(PartySettingWndTest, AMemberWhoDoesNotLeadIsRefused) {
    JoinParty(false, 0, 0, 0);
    UIPartySettingWnd* window = Make(53);
    ASSERT_NE(window, nullptr);
    for (const auto& pair : window->m_radios)
        for (const UIRadioBtn* radio : pair) EXPECT_FALSE(radio->m_isEnabled);
    // The message bypasses the disabled radio, so the window has to refuse the change itself,
    // which it does with a chat line.
    Press(window, kIdRadioButton, window->m_radios[1][1]);
    EXPECT_EQ(window->m_options[1], 0);
    ASSERT_EQ(m_chatLines.size(), 1u);
    EXPECT_EQ(m_chatLines[0].text, GetMsgStr(294));
    EXPECT_EQ(m_chatLines[0].colour, 0xFFFF64u);
    Press(window, kIdOk);
    EXPECT_TRUE(m_requests.empty());
    // A frame is run before the check, which gives a window closed by message the chance to go.
    Frame(-1, -1);
    EXPECT_EQ(g_windowMgr.GetWindow(53), nullptr);
}

TEST_F(PartySettingWndTest, FoundingNeedsAName) {
    UIPartySettingWnd* window = Make(212);
    ASSERT_NE(window, nullptr);
    Press(window, kIdOk);
    EXPECT_TRUE(m_requests.empty());
    ASSERT_EQ(m_chatLines.size(), 1u);
    EXPECT_EQ(m_chatLines[0].text, GetMsgStr(2073));
    Frame(-1, -1);
    ASSERT_EQ(g_windowMgr.GetWindow(212), window) << "kept open";

    // Chosen before the name is sent, to show that the pickup choice reaches the second request.
    Press(window, kIdRadioButton, window->m_radios[1][1]);
    window->m_nameEdit->SetText("Harbour Crew");
    Press(window, kIdOk);
    // The name goes first, then the two item options, with pickup 1 and division 0.
    EXPECT_EQ(m_requests, (std::vector<PartyRequest>{{281, "Harbour Crew", 0, 0, 0}, {169, "", 0, 1, 0}}));
    Frame(-1, -1);
    EXPECT_EQ(g_windowMgr.GetWindow(212), nullptr);

    // Without a party the plain form founds one with its two options.
    m_requests.clear();
    Press(Make(53), kIdOk);
    EXPECT_EQ(m_requests, (std::vector<PartyRequest>{{169, "", 0, 0, 0}}));
}

TEST_F(PartySettingWndTest, TheNoPartyFormClosesWhenOptionsArrive) {
    UIPartySettingWnd* window = Make(53);
    ASSERT_NE(window, nullptr);
    // This form has no share radios, and when the options arrive it closes rather than changing
    // its layout.
    window->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
    Frame(-1, -1);
    EXPECT_EQ(g_windowMgr.GetWindow(53), nullptr);
}

TEST_F(PartySettingWndTest, InvitingNeedsANameAndStaysOpen) {
    auto* window = dynamic_cast<UIPartyInvitationToWnd*>(g_windowMgr.MakeWindow(213));
    ASSERT_NE(window, nullptr);
    Press(window, kIdOk);
    ASSERT_EQ(m_chatLines.size(), 1u);
    EXPECT_EQ(m_chatLines[0].text, GetMsgStr(2072));
    window->m_inviteEdit->SetText("Mariner");
    Press(window, kIdOk);
    EXPECT_EQ(m_requests, (std::vector<PartyRequest>{{59, "Mariner", 0, 0, 0}}));
    // Sending an invitation leaves the window open, so another name can follow. Cancel is what
    // closes it.
    Frame(-1, -1);
    EXPECT_EQ(g_windowMgr.GetWindow(213), window);
    Press(window, kIdCancel);
    Frame(-1, -1);
    EXPECT_EQ(g_windowMgr.GetWindow(213), nullptr);
}

}  // namespace
}  // namespace party_setting_wnd_test
