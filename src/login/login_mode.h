// The login mode: from the first screen through the account and character servers to a map server.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/mode.h"
#include "context/character_info.h"
#include "login/login_state.h"
#include "login/server_lists.h"
#include "net/start_wait.h"

class UISelectServerWnd;
class UIWindow;

// Mode 0: the states from the notice to the map server's acceptance.
class CLoginMode : public CMode {
public:
    static constexpr int kMaxCharServers = 100;
    static constexpr int kMaxCharacters = 42;
    static constexpr uint32_t kKeepAliveMs = 12000;
    static constexpr size_t kReceiveBufferSize = 20480;

    CLoginMode();
    ~CLoginMode() override;
    int Run() override;
    void OnInit(const char* mapName) override;
    void OnExit() override;
    void OnUpdate() override;
    void ProcessFrame(int flag) override;
    void OnChangeState(int state) override;
    // The background picture name as the window manager's centre picture; none when it is empty.
    void ApplyPicture();
    intptr_t SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) override;

    // The state time-outs, measured from the state's entry.
    void CheckStateTimeout(int state);
    // Reads every whole packet waiting and hands it to its handler.
    void PollNetwork();
    enum class Dispatch { Unknown, Handled, ModeReplaced };
    // Hands one whole packet to the handler of its id.
    Dispatch DispatchPacket(std::span<const uint8_t> packet);
    bool ReadConnectionList();
    bool ReadSubConnectionList(int n);
    // Stores the account's sex and writes the job names that depend on it or on the service.
    void SetSexAndJobNames(int sex);
    void InitJobNameTable();

    // The requests; each builds its packet and hands it to the connection.
    void SendAccountLogin();
    void SendTokenLogin();
    void SendPasswordEncryptRequest();
    void SendChallengeAnswer(std::span<const uint8_t> challenge);
    void SendEnterCharServer();
    void SendKeepAlive();
    void SendChooseCharacter();
    void SendMakeCharacter();
    void SendDeleteCharacter();
    void SendConfirmAnswer();
    void SendRenameConfirm();
    void SendZoneChoice();
    void SendListPageRequest();
    void SendEnterMap();

    // The packet handlers, by the packet they take (whole, id and length included).
    using Packet = std::span<const uint8_t>;
    void OnLoginAccept(Packet p);
    void OnLoginRefuse(int code, const std::string& text);
    void OnLoginChallenge(Packet p);
    void OnRefuseText(Packet p);
    void OnConfirmRequest(Packet p);
    void OnPlayTimeInfo(Packet p);
    void OnDisconnectNotice(Packet p);
    void OnConnectRefuse(Packet p);
    void OnShutdownNotice(Packet p);
    void OnCharacterList(Packet p);
    void OnCharacterListWithHeader(Packet p);
    void OnCharacterListPage(Packet p);
    void OnCharacterSlotInfo(Packet p);
    void OnCharacterListEx(Packet p);
    void OnCharListPageCount(Packet p);
    void OnBlockedCharList(Packet p);
    void OnCharServerRefuse(Packet p);
    void OnCharacterCreated(Packet p);
    void OnCharacterCreateFail(Packet p);
    void OnCharacterDeleted(Packet p);
    void OnCharacterDeleteFail(Packet p);
    void OnDeleteReserveResult(Packet p);
    void OnDeleteResult(Packet p);
    void OnDeleteCancelResult(Packet p);
    void OnRenameConfirm(Packet p);
    void OnRenameResult(Packet p);
    void OnRenameResultEx(Packet p);
    void OnCharacterUpdated(Packet p);
    void OnCharListNotice(Packet p);
    void OnZoneServerAddress(Packet p);
    void OnZoneAccept(Packet p);
    void OnZoneAcceptEx(Packet p);
    void OnZoneMapStates(Packet p);
    void OnSecondPasswordState(Packet p);
    void OnSecondPasswordEditAnswer(Packet p);
    void OnSecondPasswordEditAnswer2(Packet p);
    void OnSecondPasswordInputAnswer(Packet p);
    void OnSecondPasswordInputAnswer2(Packet p);
    void OnSecondPasswordInputAnswer3(Packet p);
    void OnNotice2017(Packet p);

    // A modal box with the text, captioned "메시지", 280 x 120; the pressed button's command.
    int ShowBox(const std::string& text, int kind, bool forward = false);
    int ShowMsgBox(int message, int kind, bool forward = false);
    // The record of that slot (first match), or null.
    CHARACTER_INFO* FindCharacterBySlot(int slot);
    // Disconnects, forgets a pending account-id answer and goes back to the login decision.
    void DropToLoginDecision();
    // The character pop-up menu: true when it holds an item; the window is kept on the screen.
    bool AddCharacterMenuItem(int command, bool append);
    // The highest slot among the stored records; -1 when there are none.
    int GetHighestSlot() const;
    // The label of a character server in the server list.
    std::string ServerLabel(const CharServerInfo& server) const;
    // The billing block as the text the windows show.
    std::string BillingText() const;

    // Read and written by the creation window.
    int32_t m_makingParams[8] = {5, 5, 5, 5, 5, 5, 0, 1};
    char m_shortText[64] = {};
    char m_deleteAnswer[128] = {};  // typed to confirm a deletion
    char m_password[24] = {};
    char m_accountName[24] = {};
    int m_serverCount = 0;
    int m_chosenServer = -1;
    int m_charCount = 0;
    int m_charsReceived = 0;       // of a paged list
    uint8_t m_isAwaitingList = 0;  // a deletion was accepted and a fresh list follows
    uint32_t m_stateEntryTime = 0;
    CharServerInfo m_charServers[kMaxCharServers] = {};
    CHARACTER_INFO m_characters[kMaxCharacters] = {};
    // The billing block: a kind byte, then three u32 at offsets 1, 5 and 9, kept little-endian.
    uint8_t m_billing[20] = {};
    uint32_t m_nextKeepAlive = 0;
    UIWindow* m_waitWindow = nullptr;
    int m_secondPasswordFailures = 0;
    std::vector<ServerEntry> m_connections;
    std::vector<ServerEntry> m_subConnections;
    int m_chosenConnection = -1;
    int m_chosenSubConnection = 0;
    std::string m_logText;  // what SendLoginLogUdp sends
    std::vector<ZoneEntry> m_zones;
    std::string m_pictureName;        // drawn at the centre behind the windows; empty for none
    std::vector<int> m_menuCommands;  // the command of each item of the character pop-up menu
    // The clock of the time-outs and keep-alives; tests set their own.
    uint32_t (*m_clock)() = &DefaultClock;
    // Set while the character server's first answer, the account id as 4 bare bytes, is due.
    bool& m_isAwaitingAccountId = g_isAwaitingAccountId;  // shared with the game mode

private:
    static uint32_t DefaultClock();
    void OnControlCommand(int command);
    void OnMenuPick(int item);
    void ChooseCharServer(int index);
    void CopyChosenCharacter();
    // Service type 19: the second language (index 1 of the connection list) or English, tables reloaded.
    void SwitchLanguage(bool second);
    // Connects the one connection; a failure is shown and leads back to the login decision.
    bool ConnectTo(const char* address, uint16_t port);
    void OnConnectFailed();
    // Window 2 with the request, the entries and the saved entry selected; null when it is not made.
    UISelectServerWnd* ShowList(int reply, const char* savedName, const std::vector<ServerEntry>& entries);
    void EnterAccountServer();
    void EnterCharacterList();
    void EnterMapServer();
    // The replay's server list between the replay file manager and this mode, and the playback start.
    void TakeReplayServers();
    void ShowReplayFiles();
    void StartReplay();
    void DrawFrame(bool withCornerText);
    // Tells the pacing what changed since the frame began and what is due; what the frame draws.
    CFramePacing::FrameKind TakeFrame(uint64_t messagesBefore);
    void DrawScene(bool withCornerText);
    void StoreBillingBlock(Packet p, size_t at);
    // Stores count records from the bytes (dropping those past the list's room) as the whole list.
    void StoreCharacterList(const uint8_t* records, int count);
    void ShowWaitText(int message);
};

// The current mode while it is the login mode, else null.
CLoginMode* CurrentLoginMode();
