// The pet window's controls, words, drawing and commands.
#include "ui/windows/dialogs/pet_info_wnd.h"

#include <iterator>
#include <string>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/item_lists.h"
#include "context/job_name_tables.h"
#include "context/talk_tables.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/inventory_item.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/sys_box_panel.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Shows the state of the player's pet and turns clicks into rename and pet command requests. The
// pet itself lives in the shared companion data, which drawing reads afresh each time and which
// renaming or returning the pet to its egg changes. A press on the command box opens a separate
// list window; the row picked there comes back as a message, is mapped to a command value and sent
// to the mode. Returning to the egg also clears the local pet data and closes the window.
constexpr int kPiEditX = 135, kPiEditY = 24, kPiAway = -100;
constexpr int kPiRenameX = 230, kPiRenameY = 21, kPiBoxX = 150, kPiBoxY = 44, kPiBoxW = 120, kPiBoxH = 18;
constexpr int kPiListButtonRight = 270, kPiTextHeight = 12;
constexpr int kPiNameMsg = 407, kPiLevelMsg = 408, kPiFullnessMsg = 585;
constexpr int kPiIntimacyMsg = 586, kPiAccessoryMsg = 597;
constexpr int kPiFeedAskMsg = 601, kPiTooLongMsg = 682, kPiConfirmMsg = 683, kPiUnknownMsg = 676;
constexpr int kPiCommandMsgs[] = {592, 593, 595, 594};
// Parallel to kPiCommandMsgs by row, and not in rising order: row 2 shows text 595 and sends 4,
// row 3 shows text 594 and sends 3. Reorder both arrays together.
constexpr int kPiCommandValues[] = {1, 2, 4, 3};
constexpr int kPiListW = 110, kPiListH = 64, kPiListX = 160;
constexpr int kPiIllustFirst = 1000, kPiIllustLast = 3998;
constexpr uint32_t kPiBlack = 0, kPiNameGreen = 0x00FF00, kPiNameShade = 0x1E1E1E, kPiBoxFill = 0xFFE6E6FA;

CCompanions& Pet() { return g_clientContext.Companions(); }

}  // namespace

// Upper bounds are inclusive: 10 gives 667, 11 gives 668, 75 gives 669, 90 gives 670 and 91 gives
// 671. A value outside 0 to 100 gets the unknown text instead of the nearest word.
int UIPetInfoWnd::FullnessMsg(int fullness) {
    if (fullness < 0 || fullness > 100) return kPiUnknownMsg;
    if (fullness <= 10) return 667;
    if (fullness <= 25) return 668;
    if (fullness <= 75) return 669;
    return fullness <= 90 ? 670 : 671;
}

// Bounds are inclusive as for fullness, on a scale of 1000. Jobs 4050 to 4052 have two extra words
// at the low end: for them 20 gives 1022, 40 gives 1021 and 41 gives 672, while another job gets
// 672 for all three. 669 is shared with the middle fullness step.
int UIPetInfoWnd::IntimacyMsg(int intimacy, int job) {
    if (intimacy < 0 || intimacy > 1000) return kPiUnknownMsg;
    if (intimacy <= 100) {
        const bool disliking = job >= 4050 && job <= 4052;
        if (disliking && intimacy <= 20) return 1022;
        if (disliking && intimacy <= 40) return 1021;
        return 672;
    }
    if (intimacy <= 250) return 673;
    if (intimacy <= 750) return 669;
    return intimacy <= 900 ? 674 : 675;
}

void UIPetInfoWnd::OnCreate(int w, int) {
    MakeCloseButton(nullptr, w);
    CCompanions& pet = Pet();
    // A pet without a name takes its job's name from the table. It is stored in the shared pet
    // data, not just shown, so the edit and later readers get the same name. A missing table entry
    // leaves the name empty.
    if (pet.m_petName.empty() && pet.m_petJob != -1)
        if (const char* entry = g_clientContext.JobNameTables().GetTextTableEntry(pet.m_petJob))
            pet.m_petName = entry;
    // The name can be edited only while there is a pet and it has not been renamed yet.
    const bool editable = pet.m_petJob != -1 && !pet.m_petNameChanged;
    MakeNameEdit(pet.m_petName, kPiEditX, kPiEditY, editable);
    m_renameButton = AddBitmapButton(this, "유저인터페이스\\btn_rewrite", kIdOk, kPiRenameX, kPiRenameY);
    // The button is still created but parked outside the window at -100, so m_renameButton stays a
    // valid pointer in both cases.
    if (!editable) m_renameButton->Move(kPiAway, kPiAway);
    const std::string folder = "유저인터페이스\\basic_interface\\";
    UIBitmapButton* list = AddButtonWithLooks(
        this, {folder + "txtbox_btn_a.bmp", folder + "txtbox_btn_b.bmp", folder + "txtbox_btn_c.bmp", ""},
        kCommandId, 0, kPiBoxY);
    // The button's width is known only once its pictures are loaded, so it is created at x 0 and
    // then moved until its right edge meets 270, the right edge of the click area (150 + 120).
    list->Move(kPiListButtonRight - list->m_w, kPiBoxY);
    list->SetToolTip("Pet Command");
}

// The command box is a click area of the window itself: an invisible control's key-coloured pixels
// would cut a hole through the box drawn under it.
void UIPetInfoWnd::OnLBtnDown(int x, int y) {
    // The right and bottom edges are exclusive: x 150 to 269 and y 44 to 61 count as the box.
    // Other presses go to the frame, which would otherwise lose its own mouse handling.
    if (x >= kPiBoxX && x < kPiBoxX + kPiBoxW && y >= kPiBoxY && y < kPiBoxY + kPiBoxH)
        SendMsg(this, kMsgCommand, kCommandId, 0, 0, 0);
    else
        UIFrameWnd::OnLBtnDown(x, y);
}

void UIPetInfoWnd::OnDraw() {
    const CCompanions& pet = Pet();
    ClearDC(ColorChipArgb(2, 2));
    const int top = DrawTitleBar(0, nullptr, 0);
    DrawBody(top, 0, nullptr);
    DrawSysBoxBottomCorners(*this, "유저인터페이스\\");
    const auto text = [this](int x, int y, const char* value, uint32_t colour = kPiBlack) {
        TextOut(x, y, value, 0, 0, kPiTextHeight, colour);
    };
    // Once renamed, the name is drawn as text where the edit would stand. The second pass lies one
    // pixel further right, over the first, and gives the letters their shaded look.
    if (pet.m_petNameChanged) {
        text(kPiEditX, kPiEditY, pet.m_petName.c_str(), kPiNameGreen);
        text(kPiEditX + 1, kPiEditY, pet.m_petName.c_str(), kPiNameShade);
    }
    text(5, 2, GetMsgStr(msg_texts::kPiCaptionMsg));
    const int labels[][2] = {{kPiNameMsg, 24},
                             {kPiLevelMsg, 44},
                             {kPiFullnessMsg, 69},
                             {kPiIntimacyMsg, 89},
                             {kPiAccessoryMsg, 119}};
    for (const auto& [msg, y] : labels) text(100, y, GetMsgStr(msg));
    // Any accessory number above 0 counts as worn; 0 and negative values show the other text.
    text(100, 139, GetMsgStr(pet.m_petAccessory > 0 ? msg_texts::kPiWornMsg : msg_texts::kNotWornMsg));
    text(135, 44, std::to_string(pet.m_petLevel).c_str());
    text(145, 69, GetMsgStr(FullnessMsg(pet.m_petHunger)));
    text(145, 89, GetMsgStr(IntimacyMsg(pet.m_petIntimacy, pet.m_petJob)));
    // Outside 1000 to 3998, which includes -1 for no pet, drawing ends here, so neither the
    // picture nor the command box is painted. Anything that must show for every job belongs above
    // this line.
    if (pet.m_petJob < kPiIllustFirst || pet.m_petJob > kPiIllustLast) return;
    std::string illust;
    g_clientContext.TalkTables().GetPetIllustName(pet.m_petJob, pet.m_petAccessory, illust);
    if (CBitmapRes* picture = LoadUIBitmap(illust.c_str())) DrawBitmap(5, 21, picture, 0);
    FillRect(kPiListX, kPiBoxY, kPiListW, kPiBoxH, kPiBoxFill);
    const char* caption = "< Command >";
    // The caption is centred on x 206: a width of 60 puts its start at 206 - 30 = 176.
    TextOut(206 - GetTextWidth(caption, 0, 0, kPiTextHeight, 0) / 2, 48, caption, 0, 0, kPiTextHeight,
            kPiBlack);
}

int UIPetInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    switch (msg) {
        // Enter is swallowed here, so it does not reach the frame's handling.
        case kMsgEnter: return 0;
        case kMsgCommand:
            if (val1 == kIdOk) {
                RecordUIEvent(int(val1), int(val2), int(val3), int(val4));
                Rename();
            } else if (val1 == kIdCloseButton) {
                RecordUIEvent(int(val1), int(val2), int(val3), int(val4));
                g_windowMgr.DeleteWindow(window_ids::kPetInfoWnd);
            } else if (val1 == kCommandId) {
                OpenCommands();
            }
            return 0;
        case kMsgApplyLayout: KeepLayout(val1); return 0;
        case kPickRow: RunCommand(int(val1)); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIPetInfoWnd::Rename() {
    CCompanions& pet = Pet();
    // The flag is set only when the rename reports success, so a refused or cancelled one leaves
    // the name editable. Once set, OnDraw paints the name itself and the next OnCreate parks the
    // rename button.
    if (RenameFromEdit(pet.m_petName, {kPiTooLongMsg, kPiConfirmMsg, mode_msgs::kRenamePet}))
        pet.m_petNameChanged = 1;
}

// Fills the shared combo box window with the command texts, in the order RunCommand expects its
// row numbers. The target is this window's id, so the list can report the pick back without
// holding a pointer to it.
void UIPetInfoWnd::OpenCommands() {
    UIWindow* list = g_windowMgr.MakeWindow(window_ids::kComboBoxWnd);
    if (!list) return;
    for (int msg : kPiCommandMsgs)
        list->SendMsg(nullptr, kCtlAddRow, reinterpret_cast<intptr_t>(GetMsgStr(msg)), 0, 0, 0);
    list->SendMsg(nullptr, kCtlSelectRow, 0, 0, 0, 0);
    list->Resize(kPiListW, kPiListH);
    list->SendMsg(nullptr, kCtlSetTarget, window_ids::kPetInfoWnd, 0, 0, 0);
    int x = kPiListX, y = kPiBoxY;
    // The list is a window of its own, so the box's position inside this window must be turned
    // into screen coordinates before the move.
    ClientToScreen(&x, &y);
    list->Move(x, y);
}

void UIPetInfoWnd::RunCommand(int row) {
    // The row indexes kPiCommandValues, so anything outside 0 to 3 is dropped before use.
    if (row < 0 || row >= int(std::size(kPiCommandValues))) return;
    // Only the first row, feeding, asks for confirmation; a no sends nothing.
    if (row == 0 && !AskYes(kPiFeedAskMsg)) return;
    g_uiMode.SendModeMsg(mode_msgs::kPetCommand, kPiCommandValues[row], 0, 0, 0);
    // The test is on the command value, not the row. The request goes out first, since the call
    // then forgets the pet and closes this window.
    if (kPiCommandValues[row] == 3) PutPetBackInEgg();
}

void UIPetInfoWnd::PutPetBackInEgg() {
    // Without an egg entry there is nothing to clear, and no empty entry may be added in its place.
    CCompanions& pet = Pet();
    CItemLists& items = g_clientContext.ItemLists();
    if (items.HasInventoryIndex(pet.m_petEggIndex)) {
        // This is a copy, so the cleared flag reaches the inventory only through
        // UpdateInventoryItem.
        InventoryItem egg = items.GetInventoryItem(pet.m_petEggIndex);
        egg.m_stateFlag = 0;
        items.UpdateInventoryItem(egg);
    }
    // Reset only after the egg was looked up by this index; -1 in the job is what the window takes
    // for no pet.
    pet.m_petEggIndex = -1;
    pet.m_petJob = -1;
    if (UIWindow* inventory = g_windowMgr.GetWindow(window_ids::kItemWnd)) inventory->Invalidate();
    g_windowMgr.DeleteWindow(window_ids::kPetInfoWnd);
}
