// CEntryQueueMgr: the client side of the battle-entry queue: the picked queue, whether the player
// is applied, the four requests and the server's eight answers.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/singleton.h"

struct EntryQueueArguments;
struct EntryQueueInfo;

class CEntryQueueMgr : public CSingleton<CEntryQueueMgr> {
public:
    // Runs the script function "ReadEntryQueueList", which fills the map through "AddEntryQueue".
    CEntryQueueMgr();
    // Deletes every record of the map.
    virtual ~CEntryQueueMgr();
    CEntryQueueMgr(const CEntryQueueMgr&) = delete;
    CEntryQueueMgr& operator=(const CEntryQueueMgr&) = delete;

    // Runs "ReadEntryQueueList" on the program's script host; nothing without one. Start-up calls it
    // again once the scripts are loaded, as the manager is made before them.
    void ReadEntryQueueList();
    // The "AddEntryQueue" hook: a record of the arguments into the map, unless its id is there.
    static void AddEntryQueue(const EntryQueueArguments& arguments);

    // A new login forgets the picked queue and the applied state.
    void ClearCurrentRequest();

    // kind 1 alone, 2 party, 4 guild.
    void RequestApply(int kind, const char* name);
    void RequestStandByInfo();
    void RequestCancel();
    // answer 1 accepts, 2 refuses (and ends the applied state).
    void SendReadyAnswer(uint8_t answer);

    void OnApplyResult(std::span<const uint8_t> p);   // 0x8d8
    void OnStandByInfo(std::span<const uint8_t> p);   // 0x8d9
    void OnCancelResult(std::span<const uint8_t> p);  // 0x8db
    void OnNotify8DC(std::span<const uint8_t> p);     // 0x8dc
    void OnResult8DE(std::span<const uint8_t> p);     // 0x8de
    void OnReady(std::span<const uint8_t> p);         // 0x8df
    void OnForward(std::span<const uint8_t> p);       // 0x8e1
    void OnReset(std::span<const uint8_t> p);         // 0x90e

    // A recording's entry queue chunk (12): the picked queue, the applied state, both names, the
    // queue window's line and the stand-by window's values, each only when its source is there.
    std::vector<uint8_t>& WriteReplayEntryQueue(std::vector<uint8_t>& out) const;
    // Applies such a chunk; windows that are not open are passed over. -1 unless it opens with its
    // begin tag, else where the walk stopped.
    int32_t ReadReplayEntryQueue(std::span<const uint8_t> bytes);

    char m_lastName[24] = {};   // the queue of the last apply result or ready notice
    char m_matchName[24] = {};  // the last ready notice's match, sent back with the answer
    EntryQueueInfo* m_current = nullptr;
    uint8_t m_applied = 0;

    // A name field keeps at most 23 bytes of the name and zeros after them, so it always ends.
    static void SetName(char (&to)[24], std::string_view name);

private:
    // "[", the current queue's display name, "]", then message.
    void ChatAboutQueue(int message, uint32_t colour) const;
};
