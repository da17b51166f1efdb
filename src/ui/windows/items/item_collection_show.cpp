// What the item information windows show: the item's lines, expiry, buttons and the worn
// counterpart, the pet egg lines, and the book an item opens.
#include <algorithm>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/options.h"
#include "context/talk_tables.h"
#include "context/window_ids.h"
#include "core/file.h"
#include "core/language_bridge.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "data/item_tables.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/sprite_button.h"
#include "ui/controls/text_viewer.h"
#include "ui/local_date_text.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/dialogs/book_msgs.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/item_collection_wnd.h"
#include "ui/windows/notify/param_change_msgs.h"

namespace {

// Fills the item information window and opens the book of an item that has one. ShowItem copies
// the item into m_item, then sets the height, picture, buttons and text from that copy, and for
// the main window opens or closes the comparison with the worn item. ShowPetLines rebuilds the
// text with the pet's state above the description; it must follow ShowItem, which resets
// m_petLevel. The drawing code relies on m_item, m_hasCardRow and m_picturePath as ShowItem leaves
// them.
constexpr int kShowPlainHeight = 120, kShowCardsHeight = 149, kShowLineHeight = 18, kShownLines = 4;
// Buttons are hidden by moving them above the window's top edge and shown at y 6.
constexpr int kShowOutside = -94, kShowInside = 6;
constexpr size_t kPetNameBytes = 24;
constexpr int kExpiryLineBytes = 32, kLineBytes = 26, kNarrowLineBytes = 24, kNarrowService = 6;
constexpr uint32_t kShowRed = 255;

// Lines of the text view in bytes; the narrow service without tagging takes fewer.
int LineBytes(int usual) {
    // Under that condition the usual width is dropped, so expiry lines of 32 and description lines
    // of 26 both become 24.
    return g_serviceSettings.serviceType == kNarrowService && !IsCharsetTagging() ? kNarrowLineBytes : usual;
}

void AddLine(UITextViewer* view, const std::string& text, int bytes) {
    view->SendText(nullptr, kCtlAppendText, text.c_str(), bytes, 0, 0);
}

bool CarriesItem(const InventoryItem& item) {
    // A lookup without a match is recognised by its empty name.
    return !g_clientContext.ItemLists().FindInventoryItemById(item.GetItemId(), false).m_itemName.empty();
}

// Item ids are decimal numbers; a link's id text of anything else names no book.
bool IsPlainId(const std::string& text) {
    // The empty test is needed because all_of is true for an empty text.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Compares name, refining level and card slots only; two items that differ just in expiry or
// identification count as the same.
bool UIItemCollectionWnd::IsSameItem(const InventoryItem& item) const {
    return item.m_itemName == m_item.m_itemName && item.m_refiningLevel == m_item.m_refiningLevel &&
           std::equal(std::begin(item.m_slot), std::end(item.m_slot), std::begin(m_item.m_slot));
}

void UIItemCollectionWnd::PlacePictureButton(bool hidden) {
    if (hidden)
        m_pictureButton->Move(6, -100);
    else
        m_pictureButton->Move(6, IsCardItem(m_item.GetItemId()) ? kShowInside : kShowOutside);
}

void UIItemCollectionWnd::PlaceBookButtons(bool shown, bool animate) {
    for (int i = 0; i < 2; ++i)
        m_bookButtons[i]->Move(6 + i * m_bookButtons[i]->m_w, shown ? kShowInside : kShowOutside);
    m_bookButtons[1]->m_animate = animate ? 1 : 0;
    // 0 means no animation is running, so a clock reading of 0 is stored as 1.
    m_bookFrameTime = animate ? std::max<uint32_t>(1, g_uiInput.Now()) : 0;
}

// No line when the local time or the formatted date fails.
void UIItemCollectionWnd::AddExpiryLine() {
    const std::string date = LocalDateText(m_expireTime, msg_texts::kMonthDayTimeFormatText);
    if (date.empty()) return;
    AddLine(m_textViewer, UserCharsetTag() + FormatCheckedMsg(GetMsgStr(msg_texts::kDiscardDateMsg), {date}),
            LineBytes(kExpiryLineBytes));
}

void UIItemCollectionWnd::ShowItem(const InventoryItem& item, int keep, int noComparison) {
    // Asking for the item already on show closes the window, which makes the same click open and
    // close it. A nonzero keep turns this off. Nothing may touch the window after the delete.
    if (IsSameItem(item) && keep == 0) {
        g_windowMgr.DeleteWindow(m_wndId);
        return;
    }
    // -1 marks that no pet data belongs to the new item, so an earlier pet's lines do not come
    // back.
    m_petLevel = -1;
    m_item.CopyFrom(item);
    m_expireTime = item.m_extraValue;
    // The row needs an identified piece of equipment outside the special id range that is not a
    // named item.
    m_hasCardRow = m_item.m_isIdentified && !m_item.IsIdInSpecialRange() && m_item.IsEquipment() &&
                   !m_item.IsNamedItem();
    const int base = m_hasCardRow ? kShowCardsHeight : kShowPlainHeight;
    // The window may still have the extra height of a longer text, so it returns to its base
    // before growing again at the end.
    if (m_h != base) {
        SetHeight(base);
        ClampToScreen();
    }
    // An item the tables do not know has no resource name: its picture is simply missing.
    const char* resName = m_item.GetResName();
    m_picturePath = std::string("유저인터페이스\\collection\\") + (resName ? resName : "") + ".bmp";
    PlacePictureButton(keep != 0);
    // The book buttons appear only if the player carries the item, not for a book merely looked
    // at.
    const bool book = CarriesItem(m_item) && IsBookItem(m_item.GetItemId());
    PlaceBookButtons(book, book);
    m_textViewer->Clear();
    if (m_expireTime != 0) AddExpiryLine();
    for (const char* line : m_item.GetDescription())
        AddLine(m_textViewer, UserCharsetTag() + (line ? line : ""), LineBytes(kLineBytes));
    Invalidate();
    g_windowMgr.BringToFront(this);
    if (keep != 0)
        if (UIWindow* change = g_windowMgr.GetWindow(window_ids::kItemParamChangeDisplayWnd))
            change->SendText(this, MsgNo(ParamChangeMsg::kCompare), m_item.m_itemName.c_str(),
                             m_item.m_isIdentified, 0, 0);
    // Only the main window controls the comparison. The comparison window runs this method for its
    // own item too and must not open or delete itself from here.
    if (m_wndId == kInfoWnd) {
        const InventoryItem* worn = g_clientContext.EquipmentSets().FindEquippedRecordForItem(m_item);
        UIWindow* compare = worn && g_clientContext.Options().m_isItemCompare && noComparison == 0
                                ? g_windowMgr.MakeWindow(kCompareWnd)
                                : nullptr;
        if (compare)
            SendShowItem(*compare, *worn, this, 1);
        else
            g_windowMgr.DeleteWindow(kCompareWnd);
    }
    const int lines = m_textViewer->RowCount();
    // The text is complete by now. Beyond four lines each row adds 18: seven lines with a card row
    // give 149 + 18 * 3 = 203.
    if (lines > kShownLines) SetHeight(m_h + kShowLineHeight * (lines - kShownLines));
}

void UIItemCollectionWnd::ShowPetLines(const PetDescription* pet) {
    // Without a pet the values of the last call are used again; if there were none, only the
    // description is shown.
    if (pet) {
        // The name is cut at 24 bytes, not characters.
        m_petName = pet->name.substr(0, kPetNameBytes);
        m_petLevel = int16_t(pet->level);
        m_petFullness = int16_t(pet->hunger);
        m_petIntimacy = int16_t(pet->intimacy);
        m_petAccessory = uint16_t(pet->accessory);
        m_petNameChanged = pet->nameChanged;
    }
    std::vector<std::string> lines;
    if (m_petLevel != -1) {
        lines.push_back(m_petName);
        lines.push_back(m_petNameChanged ? "이름 변경됨" : "이름 변경되지않음");
        lines.push_back("레벨 : " + std::to_string(m_petLevel));
        lines.push_back("만복도 : " + CTalkTables::GetPetHungerText(m_petFullness));
        lines.push_back("친밀도 : " + CTalkTables::GetPetIntimacyText(m_petIntimacy));
        lines.push_back(m_petAccessory ? "악세사리 : 장착됨" : "악세사리 : 장착안됨");
    }
    // A null description line is kept as an empty one, so the spacing of the text stays.
    for (const char* line : m_item.GetDescription()) lines.emplace_back(line ? line : "");
    m_textViewer->Clear();
    for (const std::string& line : lines) AddLine(m_textViewer, line, kLineBytes);
    PlacePictureButton(false);
    if (CarriesItem(m_item)) {
        const int y = IsBookItem(m_item.GetItemId()) ? kShowInside : kShowOutside;
        // The buttons are moved directly and not through PlaceBookButtons, so the animation state
        // ShowItem set is left as it is.
        for (int i = 0; i < 2; ++i) m_bookButtons[i]->Move(6 + i * m_bookButtons[i]->m_w, y);
    }
    Invalidate();
    g_windowMgr.BringToFront(this);
}

void UIItemCollectionWnd::OpenBook(int control) {
    CFile file;
    // The name becomes part of a file path, so it must be digits only before the path is built.
    // Opening the file merely tests that the book exists; it is closed again before the book
    // window is made.
    if (IsPlainId(m_item.m_itemName) && file.Open(BookTextPath(m_item.m_itemName))) {
        file.Close();
        if (UIWindow* book = g_windowMgr.MakeWindow(window_ids::kBookWnd))
            SendOpenBook(*book, this, m_item.m_itemName.c_str(), control, 0);
        return;
    }
    // The chat is brought up first so that the red line about the missing book can be seen.
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, "책이 없습니다", kShowRed, 0, 0);
}
