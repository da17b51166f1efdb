// The accept dialogs: a short question and accept or refuse, for a trade request (32) and, on the
// same base, party, guild, alliance and friend invitations, family requests and three confirmations.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/mode_msgs.h"
#include "ui/windows/dialogs/accept_msgs.h"
#include "ui/windows/dialogs/choose_sell_buy_wnd.h"
#include "ui/windows/dialogs/exchange_msgs.h"

struct WndInfo;

class UIExchangeAcceptWnd : public UIChooseSellBuyWnd {
public:
    // Question lines are cut at this many bytes; the other members' at 38.
    static constexpr int kTradeWrap = 138, kWrap = 38;

    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    // 6: accept (143) or refuse (144); 34: the saved rectangle; the member's filling message; 123.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    WndInfo* m_savedRect = nullptr;
    // The name (or value) the filling message gave, which the replay block keeps.
    std::string m_name;

protected:
    struct ReplayTags {
        uint16_t header, payload, end;  // payload 0: the block has no payload record
        bool restores;
    };
    // The filling message's number and its effect.
    virtual int FillMsg() const { return MsgNo(ExchangeMsg::kPartner); }
    virtual void Fill(intptr_t val1, intptr_t val2, intptr_t val3, intptr_t val4);
    virtual void Answer(bool accept);
    virtual bool RecordsEvents() const { return true; }
    // Whether the own window goes before the answer is sent (else after it).
    virtual bool DeletesFirst() const { return true; }
    virtual ReplayTags Tags() const { return {21650, 21652, 21651, true}; }
    virtual std::vector<uint8_t> ReplayPayload() const { return {m_name.begin(), m_name.end()}; }
    // The filling message again from a replay block's payload (ids and numbers 0).
    virtual void Refill(const std::string& name);

    // The text view emptied and given these lines, each cut at wrap bytes.
    void ShowLines(std::initializer_list<std::string> lines, int wrap);
    // "(" name ")" and the message text.
    void ShowNamedQuestion(const char* name, int msg);

private:
    void ApplySavedRect(WndInfo* rect);
    void RestoreReplay(std::span<const uint8_t> block);
};

// The request's id and a name: party (35), guild (70), couple (104) and adoption (105).
class UINamedRequestAcceptWnd : public UIExchangeAcceptWnd {
public:
    int32_t m_requestId = 0;

protected:
    struct Form {
        AcceptMsg fill;
        int textMsg, answerMsg;
        ReplayTags tags;
        bool records;
    };
    explicit UINamedRequestAcceptWnd(const Form& form) : m_form(form) {}
    int FillMsg() const override { return MsgNo(m_form.fill); }
    void Fill(intptr_t val1, intptr_t val2, intptr_t val3, intptr_t val4) override;
    void Answer(bool accept) override;
    bool RecordsEvents() const override { return m_form.records; }
    ReplayTags Tags() const override { return m_form.tags; }
    void Refill(const std::string& name) override;

    Form m_form;
};

class UIJoinPartyAcceptWnd : public UINamedRequestAcceptWnd {
public:
    UIJoinPartyAcceptWnd()
        : UINamedRequestAcceptWnd(
              {AcceptMsg::kParty, 94, mode_msgs::kAnswerPartyInvite, {21750, 21752, 21751, true}, true}) {}
};

class UIJoinGuildAcceptWnd : public UINamedRequestAcceptWnd {
public:
    UIJoinGuildAcceptWnd()
        : UINamedRequestAcceptWnd(
              {AcceptMsg::kGuild, 377, mode_msgs::kAnswerGuildInvite, {21800, 21802, 21801, true}, true}) {}
};

class UICoupleAcceptWnd : public UINamedRequestAcceptWnd {
public:
    UICoupleAcceptWnd()
        : UINamedRequestAcceptWnd(
              {AcceptMsg::kCouple, 737, mode_msgs::kAnswerCouple, {21650, 21652, 21651, false}, false}) {}
};

// The guild's answer to an alliance offered by another guild: the stored id is the offering side's.
class UIAllyGuildAcceptWnd : public UINamedRequestAcceptWnd {
public:
    UIAllyGuildAcceptWnd()
        : UINamedRequestAcceptWnd(
              {AcceptMsg::kAlliance, 393, mode_msgs::kAllianceAnswer, {21650, 21652, 21651, false}, false}) {}
};

// Accepting opens the second question (110) instead of answering.
class UIBabyAcceptWnd : public UINamedRequestAcceptWnd {
public:
    UIBabyAcceptWnd()
        : UINamedRequestAcceptWnd(
              {AcceptMsg::kAsk, 794, mode_msgs::kAnswerAdoption, {21500, 21502, 21501, true}, true}) {}

protected:
    void Answer(bool accept) override;
};

class UIBabyAcceptWnd2 : public UINamedRequestAcceptWnd {
public:
    UIBabyAcceptWnd2()
        : UINamedRequestAcceptWnd(
              {AcceptMsg::kAsk, 888, mode_msgs::kAnswerAdoption, {21550, 0, 21551, true}, true}) {}

protected:
    void Fill(intptr_t val1, intptr_t val2, intptr_t val3, intptr_t val4) override;
};

class UIJoinFriendAcceptWnd : public UIExchangeAcceptWnd {
public:
    int32_t m_firstValue = 0, m_secondValue = 0;

protected:
    int FillMsg() const override { return MsgNo(AcceptMsg::kFriend); }
    void Fill(intptr_t val1, intptr_t val2, intptr_t val3, intptr_t val4) override;
    void Answer(bool accept) override;
    ReplayTags Tags() const override { return {21600, 21602, 21601, true}; }
    void Refill(const std::string& name) override;
};

// A one-byte value: the star place's confirmation (119).
class UIOrbitPlaceAcceptWnd : public UIExchangeAcceptWnd {
public:
    int32_t m_value = 0;

protected:
    int FillMsg() const override { return MsgNo(AcceptMsg::kAsk); }
    void Fill(intptr_t val1, intptr_t val2, intptr_t val3, intptr_t val4) override;
    void Answer(bool accept) override;
    ReplayTags Tags() const override { return {21700, 21702, 21701, true}; }
    std::vector<uint8_t> ReplayPayload() const override { return {uint8_t(m_value)}; }
    void Refill(const std::string& value) override;
};

// The mix confirmation (163): the second NPC shop's sale goes ahead.
class UIMixAcceptWnd : public UIExchangeAcceptWnd {
public:
    int32_t m_value = 0;

protected:
    int FillMsg() const override { return MsgNo(AcceptMsg::kAsk); }
    void Fill(intptr_t val1, intptr_t val2, intptr_t val3, intptr_t val4) override;
    void Answer(bool accept) override;
    bool RecordsEvents() const override { return false; }
    bool DeletesFirst() const override { return false; }
    ReplayTags Tags() const override { return {21650, 21652, 21651, false}; }
};

// The bind-on-wear confirmation (138): accepting sends packet 0x998 itself.
class UIYourItemWnd : public UIExchangeAcceptWnd {
public:
    int32_t m_firstValue = 0, m_secondValue = 0;

protected:
    int FillMsg() const override { return MsgNo(AcceptMsg::kAsk); }
    void Fill(intptr_t val1, intptr_t val2, intptr_t val3, intptr_t val4) override;
    void Answer(bool accept) override;
    bool RecordsEvents() const override { return false; }
    bool DeletesFirst() const override { return false; }
    ReplayTags Tags() const override { return {21650, 21652, 21651, false}; }
};
