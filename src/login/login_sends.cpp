// The login mode's requests: each gathers its values and hands its packet to the connection.
#include <cstring>

#include "app/client_info.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "login/login_mode.h"
#include "login/login_requests.h"
#include "login/login_web.h"
#include "net/connection.h"
#include "net/login_password.h"
#include "platform/clock.h"

namespace {

// Gathers what each request needs from the mode, the client context and the settings, has a
// builder lay it out and gives the bytes to the connection through SendLoginRequest. No send waits
// for its answer, which arrives later through the poll's handlers. The three ways to log in differ
// in what they prove the account with: the password field, the startup token, or a digest over the
// server's challenge.
uint8_t ClientType() {
    return GetClientTypeCode(g_serviceSettings.serverType, g_serviceSettings.serviceType);
}

// A field may be filled to its width with no terminator, so the length is capped there. The view
// points into the field itself and holds only as long as the field does.
std::string_view FieldText(const char* field, size_t width) { return {field, strnlen(field, width)}; }

uint8_t Sex() { return static_cast<uint8_t>(g_clientContext.PlayerName().GetSex()); }

}  // namespace

// The parameter owns the bytes, which keeps the pointer valid until SendPacket has returned.
void SendLoginRequest(Bytes bytes) {
    GetConnection()->SendPacket(static_cast<int>(bytes.size()), bytes.data());
}

void CLoginMode::SendAccountLogin() {
    // Works on a copy, so that encryption leaves m_password as typed for a later attempt. All 24
    // bytes are copied, including those behind the terminator, because the packet carries the
    // whole field.
    uint8_t password[24];
    std::memcpy(password, m_password, sizeof password);
    if (g_serviceSettings.serviceType == 7)
        EncryptLoginPassword(reinterpret_cast<const uint8_t*>(m_password), password, 24);
    SendLoginRequest(BuildAccountLogin(static_cast<uint32_t>(g_clientInfoValues.version),
                                       FieldText(m_accountName, 24), std::span<const uint8_t, 24>(password),
                                       ClientType()));
}

void CLoginMode::SendTokenLogin() {
    // The account name comes from the startup state here, not from m_accountName.
    SendLoginRequest(BuildTokenLogin(static_cast<uint32_t>(g_clientInfoValues.version), ClientType(),
                                     g_startupState.tokenAccount, GetMacAddressText(), GetLocalAddressText(),
                                     g_startupState.loginToken));
}

void CLoginMode::SendPasswordEncryptRequest() { SendLoginRequest(BuildPasswordEncryptRequest()); }

void CLoginMode::SendChallengeAnswer(std::span<const uint8_t> challenge) {
    uint8_t digest[16];
    DigestChallenge(challenge, FieldText(m_password, sizeof m_password), g_clientInfoValues.passwordEncrypt2,
                    digest);
    // The PC flag shifts the connection number by 10, so connection 3 goes as 13.
    // BuildChallengeAnswer uses the byte only on service type 5.
    const int connectionByte = m_chosenConnection + (g_startupState.isPcFlag ? 10 : 0);
    SendLoginRequest(BuildChallengeAnswer(g_serviceSettings.serviceType,
                                          static_cast<uint32_t>(g_clientInfoValues.version),
                                          FieldText(m_accountName, 24), std::span<const uint8_t, 16>(digest),
                                          ClientType(), static_cast<uint8_t>(connectionByte)));
}

void CLoginMode::SendEnterCharServer() {
    SendLoginRequest(BuildEnterCharServer(g_clientContext.PlayerStatus().m_accountId,
                                          g_clientContext.LoginValues().m_loginId1,
                                          g_clientContext.LoginValues().m_loginId2, Sex()));
}

void CLoginMode::SendKeepAlive() {
    // Keep-alives go out only in these four states; the connecting and request-sending states send
    // none.
    if (m_curState != kStateCharList && m_curState != kStateCharCreation &&
        m_curState != kStateDeleteRequest && m_curState != kStateUnifiedCharChoice)
        return;
    const uint32_t now = m_clock();
    // The signed difference survives the clock's wrap: with the due time at 0xFFFFFFF0 and now at
    // 5, it is 21 and the packet goes. A plain comparison would wait for almost a whole round of
    // the clock.
    if (static_cast<int32_t>(now - m_nextKeepAlive) <= 0) return;
    // Counted from now and not from the missed due time, so a long stall is followed by one packet
    // and no burst.
    m_nextKeepAlive = now + kKeepAliveMs;
    SendLoginRequest(BuildKeepAlive(g_clientContext.PlayerStatus().m_accountId));
}

void CLoginMode::SendChooseCharacter() {
    SendLoginRequest(BuildChooseCharacter(g_clientContext.LoginValues().m_selectedSlot));
}

void CLoginMode::SendMakeCharacter() {
    SendLoginRequest(BuildMakeCharacter(g_clientContext.LoginValues().m_newCharacter));
}

void CLoginMode::SendDeleteCharacter() {
    const CHARACTER_INFO* record = FindCharacterBySlot(g_clientContext.LoginValues().m_selectedSlot);
    // An empty slot does not stop the request; it goes out with character id 0.
    const uint32_t charId = record ? record->charId : 0;
    const std::string_view answer = FieldText(m_deleteAnswer, sizeof m_deleteAnswer);
    // These service types take the long form, with room for 49 characters of the answer; the short
    // form carries 6.
    const bool longForm = g_serviceSettings.serviceType == 1 || g_serviceSettings.serviceType == 10 ||
                          g_serviceSettings.serviceType == 12;
    SendLoginRequest(longForm ? BuildDeleteCharacterLong(charId, answer)
                              : BuildDeleteCharacter(g_serviceSettings.serviceType, charId, answer));
}

void CLoginMode::SendConfirmAnswer() { SendLoginRequest(BuildConfirmAnswer()); }

void CLoginMode::SendRenameConfirm() {
    SendLoginRequest(BuildRenameConfirm(g_clientContext.LoginValues().m_renameCharId));
}

void CLoginMode::SendZoneChoice() {
    // front() is undefined on an empty vector, so without zones the index is 0. Otherwise the
    // entry standing first in m_zones is the one sent.
    SendLoginRequest(BuildZoneChoice(g_clientContext.LoginValues().m_selectedSlot,
                                     m_zones.empty() ? 0 : m_zones.front().index));
}

void CLoginMode::SendListPageRequest() { SendLoginRequest(BuildListPageRequest()); }

void CLoginMode::SendEnterMap() {
    // EnterMapServer seeds the packet id generator before this call and turns on the send hold
    // after it.
    SendLoginRequest(BuildEnterMap(g_clientContext.PlayerStatus().m_accountId,
                                   g_clientContext.LoginValues().m_charId,
                                   g_clientContext.LoginValues().m_loginId1, platform::NowMs(), Sex()));
}
