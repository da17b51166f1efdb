// The window tests' harness: the framework's hooks answered from the test's values.
#include "support/window_harness.h"

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "data/item_info_mgr.h"
#include "data/item_tables.h"
#include "data/item_text_tables.h"
#include "render/scene_renderer.h"
#include "ui/ui_ports.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace testing_support {

namespace {

constexpr int kChatLineMsg = 37;

// Stands for the chat window: keeps the lines the manager hands it.
class ChatCatcher : public UIWindow {
public:
    // The lines go into the caller's vector, which must outlive this window.
    explicit ChatCatcher(std::vector<ChatLine>* lines) : m_lines(lines) {}
    int SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t val2, intptr_t, intptr_t) override {
        // The text arrives as a pointer in val1 and is copied into the ChatLine, so the record
        // doesn't depend on the sender's buffer. A null text is skipped; val2 carries the colour.
        if (msg == kChatLineMsg && val1)
            m_lines->push_back({reinterpret_cast<const char*>(val1), uint32_t(val2)});
        return 0;
    }

private:
    std::vector<ChatLine>* m_lines;
};

}  // namespace

// The hooks capture this, so the harness must stay in place until Uninstall. The recorded lists
// are not cleared here or there: a harness installed twice still holds the first run's records.
void UIHarness::Install() {
    // The values are kept before a test can change them, so that Uninstall's Restore() has the
    // earlier ones to put back.
    m_kept.Keep(g_sceneRendererState.renderer, g_serviceSettings.serviceType,
                g_serviceSettings.charsetTagging);
    g_windowMgrObject.Destroy();
    g_windowMgrObject.Construct();
    g_clientContext.ItemLists() = CItemLists();
    g_uiPorts = UIPorts{};
    // The hooks read the members at each call, so a test can move m_now or m_mouse midway and the
    // next call sees it.
    g_uiInput.now = [this] { return m_now; };
    g_uiInput.readMouse = [this] { return m_mouse; };
    g_uiInput.setCursor = [this](int type) { m_cursors.push_back(type); };
    g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
        m_modeMsgs.push_back(msg);
        m_sentModeMsgs.push_back({msg, v1, v2, v3, v4});
        return intptr_t{0};
    };
    g_uiReplay.isReplayPlayback = [this] { return m_playback; };
    g_uiMode.isLoginMode = [this] { return m_loginMode; };
    g_uiReplay.isReplayRecording = [this] { return m_recording; };
    g_uiReplay.recordPacket = [this](const uint8_t* bytes, int length, int) {
        m_records.emplace_back(bytes, bytes + length);
        return true;
    };
    // The windows get the address of m_drag itself and not a copy, so what they change through it
    // shows in the test's record. StartDrag assigns to the same object, which keeps that pointer
    // good.
    g_uiDrag.pendingItem = [this] { return &m_drag; };
    g_uiDrag.pendingItemIdText = [this] { return m_drag.m_name; };
    // A drag begun by a window fills the same record as a test's own StartDrag, so DropAt can
    // release either.
    g_uiDrag.beginDragItem = [this](int kind, const InventoryItem& item, int count, int value) {
        StartDrag(kind, item, count, value);
    };
    g_uiReplay.clearReplayHold = [this] { m_replayHold = false; };
}

void UIHarness::Uninstall() {
    m_kept.Restore();
    // The ports are reset only at the end, so the hooks still answer while the window manager is
    // destroyed.
    g_windowMgrObject.Destroy();
    g_windowMgrObject.Construct();
    g_clientContext.ItemLists() = CItemLists();
    // The message table is reset only if LoadBuiltinTexts filled it in this test.
    if (m_builtinTexts) ResetMsgStringTable();
    m_builtinTexts = false;
    g_uiPorts = UIPorts{};
}

void UIHarness::LoadBuiltinTexts() {
    LoadMsgStringTable();
    m_builtinTexts = true;
}

void UIHarness::StartDrag(int kind, const InventoryItem& item, int count, int value) {
    // The whole record is replaced, so nothing of an earlier drag survives in the fields not set
    // below.
    m_drag = DragInfo{};
    m_drag.m_kind = kDragItem;
    // The kind parameter goes to m_source, while m_kind is kDragItem for every drag.
    // StartDrag(kind, Item(3, 501, 10), 4) gives m_id 3, the list index and not the item id,
    // m_value 4 and m_value2 -1; the 10 pieces in the entry aren't used.
    m_drag.m_source = kind;
    m_drag.m_id = item.m_itemIndex;
    m_drag.m_value = count;
    m_drag.m_value2 = value;
    m_drag.m_itemWords[0] = item.m_price;
    m_drag.m_itemWords[1] = item.m_realPrice;
    m_drag.m_itemType = int32_t(item.m_type);
    m_drag.m_refine = item.m_refiningLevel;
    m_drag.m_isIdentified = item.m_isIdentified;
    m_drag.m_name = item.m_itemName;
    for (int i = 0; i < 4; ++i) m_drag.m_cards[i] = item.m_slot[i];
}

void UIHarness::CatchChatLines() {
    auto* catcher = new ChatCatcher(&m_chatLines);
    catcher->Create(1, 1);
    // The catcher takes the chat window's id and is registered under it, so lines sent to that
    // window reach m_chatLines. Call this after Install, which rebuilds the manager and would drop
    // the registration.
    catcher->m_id = window_ids::kChatWnd;
    g_windowMgr.RegisterWindow(window_ids::kChatWnd, catcher);
}

bool UIHarness::DropAt(int x, int y) { return g_windowMgr.ProcessDrop(x, y, &m_drag); }

InventoryItem UIHarness::Item(int index, int itemId, int count) {
    InventoryItem item;
    item.m_itemIndex = index;
    item.SetItemId(itemId);
    item.m_num = count;
    item.m_isIdentified = 1;
    return item;
}

namespace {

// Both stores are rebuilt: the text tables in their own object, the item information as a new
// instance. Pointers to the old CItemInfoMgr are stale afterwards.
void FreshItemTables() {
    g_itemTextTablesObject.Destroy();
    g_itemTextTablesObject.Construct();
    CItemInfoMgr::DestroyInstance();
    CItemInfoMgr::CreateInstance();
}

}  // namespace

ItemTablesFixture::ItemTablesFixture(std::initializer_list<Name> names, std::initializer_list<Card> cards) {
    FreshItemTables();
    // Fetched only after FreshItemTables, which replaces the instance.
    CItemInfoMgr& info = *CItemInfoMgr::GetInstance();
    for (const Name& name : names) {
        // The same picture serves both the identified and the unidentified names.
        info.SetIdentifiedNames(name.id, name.identified, name.picture);
        info.SetUnidentifiedNames(name.id, name.unidentified, name.picture);
        info.SetNumbers(name.id, name.slots, 0);
        for (const std::string& line : name.description) info.AddIdentifiedDesc(name.id, line);
        for (const std::string& line : name.unidentifiedDescription) info.AddUnidentifiedDesc(name.id, line);
    }
    // '#'-ended fields on CR LF lines.
    std::string ids, prefixes, postfixes, illustrations, books;
    // A card {4001, "Sharp", false} adds "4001#" to the ids and "4001#Sharp#" to the prefixes.
    // With postfix true, its id is also listed in the postfix table, while its text still stands
    // in the prefix table.
    for (const Card& card : cards) {
        ids += std::to_string(card.id) + "#\r\n";
        prefixes += std::to_string(card.id) + "#" + card.prefix + "#\r\n";
        if (card.postfix) postfixes += std::to_string(card.id) + "#\r\n";
        if (!card.illustration.empty())
            illustrations += std::to_string(card.id) + "#" + card.illustration + "#\r\n";
    }
    for (const Name& name : names)
        if (name.book) books += std::to_string(name.id) + "#\r\n";
    // All five tables are written, even when empty, and must be in the folder before
    // LoadItemTables reads them.
    m_folder.PutData("Num2CardIllustNameTable.txt", illustrations);
    m_folder.PutData("BookItemNameTable.txt", books);
    m_folder.PutData("CardItemNameTable.txt", ids);
    m_folder.PutData("CardPrefixNameTable.txt", prefixes);
    m_folder.PutData("CardPostfixNameTable.txt", postfixes);
    LoadItemTables();
}

// The body runs before m_folder is destroyed, so the tables are rebuilt while the folder still
// exists.
ItemTablesFixture::~ItemTablesFixture() { FreshItemTables(); }

}  // namespace testing_support
