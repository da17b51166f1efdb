// The accept dialogs other than the trade request: their questions, answers and replay refills.
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/accept_wnds.h"

namespace {

// Gives the accept dialogs built on the shared base their own question and answer. Fill takes the
// values out of the filling message, keeps them in members and shows the question; Answer later
// sends those members on, so a dialog has to be filled before it is answered. Refill sends the
// dialog its own filling message again with ids of 0, which takes a replay through the same Fill.
constexpr int kAmStarValue = 10;
constexpr int kAmMixShopWnds[] = {160, 161};

// Window messages carry a text as its address in an integer, so the text must stay alive until the
// message has been handled.
const char* AmText(intptr_t value) { return reinterpret_cast<const char*>(value); }

}  // namespace

void UINamedRequestAcceptWnd::Fill(intptr_t val1, intptr_t val2, intptr_t, intptr_t) {
    m_requestId = int32_t(val1);
    ShowNamedQuestion(AmText(val2), m_form.textMsg);
}

void UINamedRequestAcceptWnd::Answer(bool accept) {
    g_uiMode.SendModeMsg(m_form.answerMsg, m_requestId, accept ? 1 : 0, 0, 0);
}

void UINamedRequestAcceptWnd::Refill(const std::string& name) {
    SendNamedRequest(*this, m_form.fill, 0, name.c_str());
}

void UIBabyAcceptWnd::Answer(bool accept) {
    // A refusal is answered at once. Accepting sends no answer yet: the id and the name go to the
    // second dialog, whose own answer settles the request.
    if (!accept) return UINamedRequestAcceptWnd::Answer(false);
    if (UIWindow* second = g_windowMgr.MakeWindow(window_ids::kBabyAcceptWnd2))
        SendNamedRequest(*second, AcceptMsg::kAsk, m_requestId, m_name.c_str());
}

void UIBabyAcceptWnd2::Fill(intptr_t val1, intptr_t, intptr_t, intptr_t) {
    m_requestId = int32_t(val1);
    ShowLines({GetMsgStr(m_form.textMsg)}, kWrap);
}

void UIJoinFriendAcceptWnd::Fill(intptr_t val1, intptr_t val2, intptr_t val3, intptr_t) {
    m_firstValue = int32_t(val1);
    m_secondValue = int32_t(val2);
    // A null name becomes an empty one, since a std::string can't be built from a null pointer.
    m_name = AmText(val3) ? AmText(val3) : "";
    ShowLines({FormatCheckedMsg(GetMsgStr(msg_texts::kAmFriendTextMsg), {m_name})}, kWrap);
}

void UIJoinFriendAcceptWnd::Answer(bool accept) {
    // Despite its name this message carries both answers: the third value is 1 for accept and 0
    // for refuse.
    g_uiMode.SendModeMsg(mode_msgs::kRefuseFriend, m_firstValue, m_secondValue, accept ? 1 : 0, 0);
}

void UIJoinFriendAcceptWnd::Refill(const std::string& name) {
    SendMsg(this, FillMsg(), 0, 0, reinterpret_cast<intptr_t>(name.c_str()), 0);
}

void UIOrbitPlaceAcceptWnd::Fill(intptr_t val1, intptr_t, intptr_t, intptr_t) {
    m_value = int32_t(val1);
    // The value 10 picks the star text and any other value the place text.
    ShowLines({GetMsgStr(m_value == kAmStarValue ? msg_texts::kAmStarTextMsg : msg_texts::kAmPlaceTextMsg)},
              kWrap);
}

void UIOrbitPlaceAcceptWnd::Answer(bool accept) {
    // Refusing sends nothing; the window just closes.
    if (accept) g_uiMode.SendModeMsg(mode_msgs::kAcceptOrbitPlace, m_value, 0, 0, 0);
}

void UIOrbitPlaceAcceptWnd::Refill(const std::string& value) {
    // The cast to uint8_t keeps bytes from 128 up positive, so 0xC8 comes back as 200. A stored 0
    // arrives as an empty text, because the restore cuts at the first zero byte, and becomes 0
    // again here.
    SendMsg(this, FillMsg(), value.empty() ? 0 : uint8_t(value[0]), 0, 0, 0);
}

void UIMixAcceptWnd::Fill(intptr_t val1, intptr_t, intptr_t, intptr_t) {
    m_value = int32_t(val1);
    ShowLines({GetMsgStr(msg_texts::kMixConsumesQuestionMsg)}, kWrap);
}

void UIMixAcceptWnd::Answer(bool accept) {
    if (!accept) return;
    // Both shop windows close first, then the sale message goes out, and the shop lists are
    // emptied only after it.
    for (int id : kAmMixShopWnds) g_windowMgr.DeleteWindow(id);
    g_uiMode.SendModeMsg(mode_msgs::kSellForExchange, 0, 0, 0, 0);
    g_clientContext.ItemLists().ClearShopLists();
}

void UIYourItemWnd::Fill(intptr_t val1, intptr_t val2, intptr_t, intptr_t) {
    m_firstValue = int32_t(val1);
    m_secondValue = int32_t(val2);
    ShowLines({GetMsgStr(msg_texts::kAmBindTextMsg)}, kWrap);
}

void UIYourItemWnd::Answer(bool accept) {
    if (!accept) return;
    // Sends both values from Fill; a refusal has returned above without a message.
    g_uiMode.SendModeMsg(mode_msgs::kAnswerYourItem, m_firstValue, m_secondValue, 0, 0);
}
