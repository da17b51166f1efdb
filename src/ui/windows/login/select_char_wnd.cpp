// The character selection window: its controls, the remembered slot, selection and paging, and the
// buttons with their show, hide and shared-place rules.
#include "ui/windows/login/select_char_wnd.h"
#include "core/mode_msgs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "context/character_info.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "context/resource_names.h"
#include "context/small_queries.h"
#include "core/date_time.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "platform/registry.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_shell_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_ui_names.h"
#include "ui/windows/login/select_char_ids.h"

namespace reg = platform::registry;
using namespace select_char;

namespace {

// Builds the character selection window and keeps its buttons in step with the chosen slot. The
// constructor fixes the page count and sizes the per-slot arrays; OnCreate then restores the saved
// slot, makes the controls and fills the previews. Records are not stored here but asked of the
// login mode through Record each time. Hidden buttons are parked at negative coordinates, and
// IsShown relies on that, so moves should go through ShowButton and HideButton.
// UpdateDeleteButtons has to run after them, as showing a button also enables it.
constexpr char kSelectCharSlotValue[] = "CURSLOT";
// Slot numbers are a byte in the record, so no stored record lies past this one.
constexpr int kSelectCharLastSlot = 255;

struct SelectCharButtonRow {
    int id;
    const char* base;
};

// clang-format off
constexpr SelectCharButtonRow kSelectCharButtonRows[] = {
    {kOkButton, "btn_ok"},          {kMakeButton, "btn_make"},         {kIdCancel, "btn_cancel"},
    {kDeleteButton, "btn_del"},     {kChargeButton, "btn_charge"},     {kChargeButtonTwin, "btn_charge"},
    {kPasswordMakeButton, "btn_make"}, {kPasswordChangeButton, "btn_del"},
    {kPasswordRequestButton, "btn_big_used"},
    {kReserveDeleteButton, "btn_del_res"}, {kCancelReserveButton, "btn_cancel_res"},
};
// clang-format on

// An arrow shows one picture in every state.
void AddSelectCharArrow(UIWindow* parent, const std::string& name, int id, int x, int y) {
    auto* arrow = new UIBitmapButton;
    // The pictures are set before Create, which takes its size from the loaded bitmap.
    for (int kind :
         {UIBitmapButton::kNormalBitmap, UIBitmapButton::kHoverBitmap, UIBitmapButton::kPressedBitmap})
        arrow->SetBitmapName(name, kind);
    arrow->Create(arrow->m_bitmapWidth, arrow->m_bitmapHeight);
    arrow->Move(x, y);
    arrow->m_id = id;
    parent->AddChild(arrow);
}

}  // namespace

UISelectCharWnd::UISelectCharWnd() {
    const uint8_t* counts = g_clientContext.LoginValues().m_slotCounts;
    m_totalSlots = counts[0] + counts[1] + counts[2];
    // Rounds up to whole pages: 10 slots give 12 / 3 = 4.
    m_pageCount = (m_totalSlots + 2) / 3;
    int highest = -1;
    // Asks for every possible slot, since a character may lie anywhere past the counts and a gap
    // doesn't mean the end.
    for (int slot = 0; slot <= kSelectCharLastSlot; ++slot)
        if (Record(slot)) highest = slot;
    // An account with slots past its counts still reaches every character; with none, one page.
    m_pageCount = std::max({m_pageCount, highest / 3 + 1, 1});
    // Whole pages, so the last page has entries for all three boxes even if the account has fewer
    // slots. A highest slot of 20 gives 7 pages and 21 entries.
    m_capacity = m_pageCount * 3;
    m_empty.assign(size_t(m_capacity), 1);
    m_middleAccessory.assign(size_t(m_capacity), 0);
    m_previews.resize(size_t(m_capacity));
    for (int slot = 0; slot < m_capacity; ++slot) {
        // Slot 4 is the middle box of its page: 163 + 124 = 287.
        m_previews[size_t(slot)].x = slot % 3 * 163 + 124;
        m_previews[size_t(slot)].y = 157;
    }
    m_createTime = g_uiInput.Now();
}

// The mode's answer is a pointer carried as an integer, with 0 for an empty slot. Negative slots,
// such as an unset move source, are answered without asking.
CHARACTER_INFO* UISelectCharWnd::Record(int slot) {
    if (slot < 0) return nullptr;
    return reinterpret_cast<CHARACTER_INFO*>(
        g_uiMode.SendModeMsg(mode_msgs::kLoginCharacterBySlot, slot, 0, 0, 0));
}

// Null for an id without a button, which is also the case for all of them until OnCreate has
// filled the map.
UIBitmapButton* UISelectCharWnd::Button(int id) const {
    const auto found = m_buttons.find(id);
    return found == m_buttons.end() ? nullptr : found->second;
}

void UISelectCharWnd::LoadCurSlot() {
    // Stays in force when the program's key doesn't exist.
    m_page = m_position = 0;
    const std::string key = g_uiShell.ProgramKey();
    if (reg::KeyExists(reg::Root::LocalMachine, key)) {
        const uint32_t value =
            reg::QueryDword(reg::Root::LocalMachine, key, kSelectCharSlotValue).value_or(0);
        m_position = int32_t(value % 3);
        // The saved slot may come from an account with more pages: 7 means page 2, box 1, but with
        // two pages it becomes page 0, box 1. Comparing unsigned keeps huge stored values from
        // turning into a negative page.
        m_page = value / 3 < uint32_t(m_pageCount) ? int32_t(value / 3) : 0;
    }
    g_clientContext.LoginValues().m_selectedSlot = uint8_t(SelectedSlot());
}

void UISelectCharWnd::SaveCurSlot() const {
    reg::SetDword(reg::Root::LocalMachine, g_uiShell.ProgramKey(), kSelectCharSlotValue,
                  uint32_t(SelectedSlot()));
}

void UISelectCharWnd::OnCreate(int, int) {
    // Comes first, because the boxes below take their state from m_position.
    LoadCurSlot();
    const std::string ui = kLoginUIFolder;
    for (int i = 0; i < 3; ++i) {
        auto* box = new UISlotBitmap(i);
        box->SetBitmap(std::string(kLoginInterfaceFolder) + "box_select.bmp");
        box->Move(56 + 163 * i, 40);
        box->m_id = kSlotBoxCommand;
        AddChild(box);
        box->SendMsg(this, kCtlSetState, i != m_position, 0, 0, 0);
        m_slotBoxes[i] = box;
    }
    if (m_pageCount > 1) {
        AddSelectCharArrow(this, ui + "scroll1left.bmp", kLeftArrow, 44, 110);
        AddSelectCharArrow(this, ui + "scroll1right.bmp", kRightArrow, 520, 110);
    }
    for (int n = 0; n < 12; ++n) {
        auto* text = new UIStaticText;
        text->Create(90, 15);
        // Two columns of six: text 7 lands in the second column, second row, at (213, 222).
        text->Move(69 + 144 * (n / 6), 206 + 16 * (n % 6));
        AddChild(text);
        m_infoTexts[n] = text;
    }
    // Writes into the twelve texts, so they must all exist by now.
    ShowCharacterInfo();
    for (int slot = 0; slot < m_capacity; ++slot) {
        CHARACTER_INFO* record = Record(slot);
        if (!record) continue;
        if (CSmallQueries::IsJobOfOtherSex(record->job, g_clientContext.PlayerName().GetSex())) {
            g_windowMgr.ErrorMsg(
                FormatCheckedMsg(GetMsgStr(msg_texts::kOtherSexJobMsg), {slot, kOtherSexJobCode}).c_str(), 0,
                1, 0, 0, kLoginMessageCaption, kLoginBoxWidth, kLoginBoxHeight);
            // A job of the other sex ends the login, and creation stops before any command button
            // exists; the button methods therefore have to cope with missing ones.
            g_uiMode.SendModeMsg(mode_msgs::kQuit, 0, 0, 0, 0);
            return;
        }
        MakePreview(slot, *record);
    }
    for (const SelectCharButtonRow& row : kSelectCharButtonRows)
        m_buttons[row.id] = AddBitmapButton(this, ui + row.base, row.id, -100, -100);
    // Made before the request button is first hidden, because HideButton and ShowButton move this
    // label along with it.
    m_passwordLabel = new UIStaticText;
    m_passwordLabel->Create(50, 15);
    m_passwordLabel->Move(140, 338);
    m_passwordLabel->SetText(GetMsgStr(msg_texts::kPasswordLabelMsg), 0);
    AddChild(m_passwordLabel);
    HideButton(kPasswordRequestButton);
    ShowButton(kIdCancel);
    // These two are placed directly, since ShowButton passes over them. They stay in place and are
    // only enabled or disabled.
    Button(kReserveDeleteButton)->Move(5, kButtonRowY);
    Button(kCancelReserveButton)->Move(50, kButtonRowY);
    PlaceSelectedButtons();
    m_okId = kIdOk;
    // The window manager's step after making this window: which second-password buttons it offers.
    if (g_clientContext.LoginValues().m_secondPasswordState == 1) {
        // Only state 1 offers the request button; otherwise all three password buttons are parked.
        ShowButton(kPasswordRequestButton);
    } else {
        for (int id : {kPasswordRequestButton, kPasswordMakeButton, kPasswordChangeButton}) HideButton(id);
    }
}

void UISelectCharWnd::PlaceSelectedButtons() {
    const int slot = SelectedSlot();
    if (Record(slot)) {
        if (BelowPlayable(slot)) ShowButton(kOkButton);
        HideButton(kMakeButton);
        ShowButton(kDeleteButton);
    } else if (BelowPlayable(slot) && BelowCreatable(slot)) {
        ShowButton(kMakeButton);
    }
    ShowButton(kChargeButton);
    // Last, because ShowButton has just enabled the delete button regardless of the deletion date.
    UpdateDeleteButtons();
}

bool UISelectCharWnd::BelowPlayable(int slot) const {
    return slot < g_clientContext.LoginValues().m_slotCounts[4];
}
bool UISelectCharWnd::BelowCreatable(int slot) const {
    return slot < g_clientContext.LoginValues().m_slotCounts[3];
}

bool UISelectCharWnd::NotAvailable(int slot) const {
    // The range is tested before m_empty is indexed, so a slot outside the arrays counts as empty.
    const bool empty = slot < 0 || slot >= m_capacity || m_empty[size_t(slot)];
    // An occupied slot is never marked; an empty one is when it fails either limit.
    return empty && (!BelowPlayable(slot) || !BelowCreatable(slot));
}

void UISelectCharWnd::MakePreview(int slot, CHARACTER_INFO& record) {
    // Kept for cancelling a reserved deletion, which looks the character up by slot.
    m_slotCharIds[slot] = record.charId;
    SlotPreview& p = m_previews[size_t(slot)];
    BuildCharacterFigure(p, record);
    p.action = record.deleteDate ? kDeletionAction : 0;
    // Slots start as empty in the constructor, and only a preview made here clears that.
    m_empty[size_t(slot)] = 0;
    m_middleAccessory[size_t(slot)] = record.accessory2;
}

void UISelectCharWnd::DrawPreview(int slot) {
    const CHARACTER_INFO* record = Record(slot);
    if (!record) return;
    DrawCharacterFigure(*this, m_previews[size_t(slot)], *record, m_middleAccessory[size_t(slot)],
                        m_headOffset, m_createTime);
}

void UISelectCharWnd::ShowButton(int id) {
    UIBitmapButton* button = Button(id);
    if (!button || id == kReserveDeleteButton || id == kCancelReserveButton) return;
    // Cancel may not exist yet; its width then counts as 0.
    const int cancelWidth = Button(kIdCancel) ? Button(kIdCancel)->GetWidth() : 0;
    int x = 200;  // the second-password buttons
    switch (id) {
        case kOkButton:
        // OK and make end at the same right edge, x 525: a button 42 wide starts at 483.
        case kMakeButton: x = 525 - button->GetWidth(); break;
        case kIdCancel: x = 530; break;
        case kDeleteButton: x = 5; break;
        case kChargeButton:
        // Leaves room for cancel's width: with both 42 wide, 397 - 42 - 42 = 313.
        case kChargeButtonTwin: x = 397 - cancelWidth - button->GetWidth(); break;
        default: break;
    }
    button->Move(x, kButtonRowY);
    button->SetEnable(1);
    // OK and make share one place, so showing either parks the other. Make stands for an empty
    // slot, so it also takes delete away.
    if (id == kOkButton) HideButton(kMakeButton);
    if (id == kMakeButton) {
        HideButton(kOkButton);
        HideButton(kDeleteButton);
    }
    if (id == kDeleteButton) HideButton(kMakeButton);
    if (id == kPasswordRequestButton && m_passwordLabel) m_passwordLabel->Move(140, 338);
}

void UISelectCharWnd::HideButton(int id) {
    static constexpr int kHideable[] = {kOkButton,           kMakeButton,           kDeleteButton,
                                        kPasswordMakeButton, kPasswordChangeButton, kPasswordRequestButton};
    UIBitmapButton* button = Button(id);
    // Cancel, the charge buttons and the reservation pair are not in the list, so a request to
    // hide them does nothing.
    if (!button || std::find(std::begin(kHideable), std::end(kHideable), id) == std::end(kHideable)) return;
    button->Move(-100, -100);
    button->SetEnable(0);
    if (id == kPasswordRequestButton && m_passwordLabel) m_passwordLabel->Move(-100, -100);
}

bool UISelectCharWnd::IsShown(int id) const {
    const UIBitmapButton* button = Button(id);
    // Tests the parking position as well as the show flag, because HideButton leaves the flag
    // untouched. A disabled button in its place still counts as shown.
    return button && button->m_show && button->GetX() >= 0;
}

void UISelectCharWnd::UpdateDeleteButtons() {
    UIBitmapButton* reserve = Button(kReserveDeleteButton);
    UIBitmapButton* cancel = Button(kCancelReserveButton);
    UIBitmapButton* remove = Button(kDeleteButton);
    // OnDraw calls this too, possibly after OnCreate stopped before making the buttons.
    if (!reserve || !cancel || !remove) return;
    const CHARACTER_INFO* record = Record(SelectedSlot());
    if (!record) {
        for (UIBitmapButton* b : {reserve, cancel, remove}) b->SetEnable(0);
        return;
    }
    const bool marked = record->deleteDate != 0;
    // Without a deletion date only the reservation is offered; with one, cancelling it and the
    // deletion itself.
    reserve->SetEnable(!marked);
    cancel->SetEnable(marked);
    remove->SetEnable(marked);
    // The delete button of a marked character stays disabled until its date has passed.
    if (marked) remove->SetDisabled(!CDateTime(int32_t(record->deleteDate)).IsPast());
}

void UISelectCharWnd::ShowCharacterInfo() {
    const CHARACTER_INFO* record = Record(SelectedSlot());
    if (!record) {
        // Clears the previous character's values when an empty slot is chosen.
        for (UIStaticText* text : m_infoTexts) text->SetText("", 0);
        return;
    }
    const std::string texts[12] = {
        std::string(record->name, strnlen(record->name, sizeof record->name)),
        g_clientContext.JobNameTables().GetJobDisplayName(record->job),
        std::to_string(record->baseLevel),
        std::to_string(record->baseExp),
        std::to_string(record->hp),
        std::to_string(record->sp),
        std::to_string(record->stats[0]),
        std::to_string(record->stats[1]),
        std::to_string(record->stats[2]),
        std::to_string(record->stats[3]),
        std::to_string(record->stats[4]),
        std::to_string(record->stats[5]),
    };
    // The array's order is the screen order: the first six entries, name to sp, fill the left
    // column and the six stats the right.
    for (int n = 0; n < 12; ++n) m_infoTexts[n]->SetTextEllipsis(texts[n]);
}
