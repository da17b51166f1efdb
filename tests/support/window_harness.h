// The one harness of the window tests: what the window framework asks of the floors above it,
// answered by values a test sets and reads back.
//
//   - a fresh window manager and interface ports (ui/ui_ports.h) per test (Install in SetUp, Uninstall in
//   TearDown);
//   - the clock (m_now), the mouse (m_mouse) and the replay flags (m_playback, m_recording,
//     m_loginMode), with the recorder's records in m_records;
//   - a recording sendModeMsg: the numbers in m_modeMsgs, the numbers with their values in
//     m_sentModeMsgs; it answers 0 and does nothing else, so a test sees exactly what a window asked;
//   - the packets the client sends (m_sent, testing_support::SentPackets);
//   - the game mode's drag record (m_drag), which the pending-item hooks answer; StartDrag fills it
//     as a drag start does and DropAt hands it to UIWindowMgr::ProcessDrop; the replay hold flag is
//     m_replayHold;
//   - the client context's item lists emptied before and after each test; Item() makes an entry;
//     LoadBuiltinTexts gives the built-in message texts until the test ends;
//   - the chat lines the windows print (m_chatLines), once CatchChatLines put a catcher in place of
//     the chat window (id 1);
//   - item names and card names for the item windows (ItemTablesFixture, a member where needed).
//
// The program-wide values a test changes go in m_kept and come back as the test ends.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/inventory_item.h"
#include "support/game_folder.h"
#include "support/kept_values.h"
#include "support/sent_packets.h"
#include "ui/drag_info.h"
#include "ui/ui_input_port.h"

namespace testing_support {

struct ChatLine {
    std::string text;
    uint32_t colour;
    bool operator==(const ChatLine&) const = default;
};

struct SentModeMsg {
    int msg;
    intptr_t val1, val2, val3, val4;
    bool operator==(const SentModeMsg&) const = default;
};

class UIHarness {
public:
    void Install();
    void Uninstall();

    // The drag record as a drag of count pieces of the item from a window of that kind leaves it.
    void StartDrag(int kind, const InventoryItem& item, int count, int value = -1);
    // Releases the drag at a screen point; false when no window took it.
    bool DropAt(int x, int y);
    // An identified entry of a list: index, item id and count.
    static InventoryItem Item(int index, int itemId, int count);
    void CatchChatLines();
    void LoadBuiltinTexts();

    uint32_t m_now = 100000;
    UIMouseInput m_mouse;
    bool m_playback = false, m_loginMode = false, m_recording = false;
    bool m_replayHold = false;
    std::vector<std::vector<uint8_t>> m_records;
    std::vector<int> m_modeMsgs;
    std::vector<SentModeMsg> m_sentModeMsgs;
    std::vector<int> m_cursors;
    std::vector<ChatLine> m_chatLines;
    DragInfo m_drag;
    SentPackets m_sent;
    // The program-wide values the tests set: the renderer, the service type and the charset
    // tagging always, others as a fixture keeps them; all go back as the test ends.
    KeptValues m_kept;

private:
    bool m_builtinTexts = false;
};

// The item tables of a test: names by id and card names, loaded in a game folder of their own; the
// tables and the item information go back to their start state when it goes.
class ItemTablesFixture {
public:
    struct Name {
        int id;
        std::string identified, unidentified;
        int slots;
        std::string picture = {};  // the icon's resource name, identified or not
        std::vector<std::string> description = {}, unidentifiedDescription = {};
        bool book = false;
    };
    struct Card {
        int id;
        std::string prefix;
        bool postfix;  // the card's name goes after the item's
        std::string illustration = {};
    };
    ItemTablesFixture(std::initializer_list<Name> names, std::initializer_list<Card> cards);
    ~ItemTablesFixture();
    ItemTablesFixture(const ItemTablesFixture&) = delete;
    ItemTablesFixture& operator=(const ItemTablesFixture&) = delete;

private:
    GameFolder m_folder;
};

}  // namespace testing_support
