// The navigation window's controls, layout, lists and requests to the navigation manager.
#include "ui/windows/community/navigation_wnd.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "context/client_context.h"
#include "context/navigation.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "render/dc.h"
#include "render/texture.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/list_box.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_input_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/world_map_wnd.h"

namespace {

// Ids that arrive as val1 of a command message and choose the case in Command. The three tick
// boxes share kNaviCheck and are told apart by their sender, while the two list ids also tell
// AddLine which list to fill. kNaviComboCommand is made up by SendMsg when the combo reports a
// pick.
enum NaviControl : int {
    kNaviComboCommand = 39,
    kNaviStart = 143,
    kNaviRouteView = 148,
    kNaviListView = 149,
    kNaviCheck = 172,
    kNaviPicture = 243,
    kNaviSearch = 280,
    kNaviResults = 295,
    kNaviHelp = 302,
    kNaviRoute = 399,
};
// Message numbers compared with msg in SendMsg, a separate range from the ids above: 39 is the
// combo's message here and a command id there.
constexpr int kNaviAddLine = 31, kNaviComboPick = 39, kNaviEnter = 0, kNaviResize = 14;
constexpr int kNaviUnfoldedW = 360, kNaviUnfoldedH = 174, kNaviFoldedW = 180, kNaviFoldedH = 44;
// Controls are hidden by moving them to -1000, outside the window, so each layout pass has to
// place every control again, shown or not.
constexpr int kNaviHidden = -1000, kNaviGuiding = 2, kNaviAnswerYes = 146;
constexpr char kNaviFolder[] = "유저인터페이스\\navigation_interface\\";

// name is the bitmap base to which OnCreate adds _A, _B and _C, and hint is the message number of
// the tooltip. The table order matters because ShowListPanel picks the two view buttons by index,
// 2 and 3.
struct NaviCommandButton {
    const char* name;
    int id, x, y, hint;
};
// Search, start, route view, list view, picture mode; the two views are placed by the list panel.
constexpr NaviCommandButton kNaviCommandButtons[5] = {
    {"NaviSearch", kNaviSearch, 320, 18, 2196},
    {"NaviStart", kNaviStart, 283, 137, 2197},
    {"NaviRoute", kNaviRouteView, kNaviHidden, kNaviHidden, 2198},
    {"NaviList", kNaviListView, kNaviHidden, kNaviHidden, 2199},
    {"Navisyschange", kNaviPicture, 136, 152, 2200},
};

// May give null, so callers test it before use; DrawTargetMap instead relies on the test in
// OnDraw.
CNavigation* Navi() { return GetNavigation(); }

// A message text with its placeholders filled.
template <class... Args>
std::string NaviFormat(int msg, Args... args) {
    // A longer result is cut to 255 bytes plus the terminator. The compiler cannot check the
    // arguments against the message text, so their number, order and types must match its
    // placeholders, and strings must be passed as c_str().
    char line[256];
    // The format is a message text, so it is not a literal.
    int (*const format)(char*, size_t, const char*, ...) = &std::snprintf;
    format(line, sizeof line, GetMsgStr(msg), args...);
    return line;
}

// The list starts outside the window and stays there until ShowListPanel moves it in.
UIListBoxNavi* MakeNaviList(UIWindow* parent, int id) {
    auto* list = new UIListBoxNavi;
    list->m_bgRed = list->m_bgGreen = list->m_bgBlue = 210;
    list->Create(kNaviHidden, kNaviHidden, 215, 96, 0);
    list->m_id = id;
    parent->AddChild(list);
    return list;
}

UICheckBox* MakeNaviCheck(UIWindow* parent, int caption, int hint, uint8_t ticked) {
    auto* box = new UICheckBox;
    const std::string folder = kNaviFolder;
    box->SetBitmapsAndCaption(folder + "checkbox_1.bmp", folder + "checkbox_0.bmp", GetMsgStr(caption));
    const std::string text = GetMsgStr(caption);
    // At most the first ten bytes of the caption are measured, so a longer caption does not widen
    // the box further.
    const int width = parent->GetTextWidth(text.c_str(), int(std::min<size_t>(text.size(), 10)), 0, 12, 0);
    box->Create(width, 12);
    box->m_id = kNaviCheck;
    box->SetToolTip(GetMsgStr(hint));
    box->SetCheck(ticked);
    parent->AddChild(box);
    return box;
}

}  // namespace

// WindowFlag, like the manager's other settings used here, is reached by reference, so the
// assignment changes the manager's own value.
UINavigationWnd::UINavigationWnd() {
    if (Navi()) Navi()->WindowFlag() = 0;
}

// Builds every control first and calls Refresh last, because the layout pass moves them all
// without testing for null. The combo, edit line and tick boxes get a size here but their position
// only from ApplyLayout.
void UINavigationWnd::OnCreate(int w, int) {
    m_closeButton = MakeCloseButton(GetMsgStr(msg_texts::kNaviCloseText), w);
    m_foldButton = MakeMiniButton(GetMsgStr(msg_texts::kNaviFoldText), w);
    m_resultList = MakeNaviList(this, kNaviResults);
    m_routeList = MakeNaviList(this, kNaviRoute);
    m_routeList->SetMarkColor(0x1414F0);
    const std::string folder = kNaviFolder;
    for (int i = 0; i < 5; ++i) {
        const NaviCommandButton& b = kNaviCommandButtons[i];
        const std::string base = folder + b.name;
        m_commandButtons[i] =
            AddButtonWithLooks(this, {base + "_A.bmp", base + "_B.bmp", base + "_C.bmp", ""}, b.id, b.x, b.y);
        m_commandButtons[i]->SetToolTip(GetMsgStr(b.hint));
    }
    m_helpButton = AddButtonWithLooks(
        this, {folder + "NaviHelp_off.bmp", folder + "NaviHelp_on.bmp", folder + "NaviHelp_on.bmp", ""},
        kNaviHelp, w - 42, 3);
    m_helpButton->SetToolTip(GetMsgStr(msg_texts::kNaviHelpText));
    m_combo = new UIComboBoxDefWnd;
    m_combo->m_dropHeight = 67;
    m_combo->m_bgRed = m_combo->m_bgGreen = m_combo->m_bgBlue = 232;
    m_combo->Create(56, 18);
    AddChild(m_combo);
    // The order of these items is the numbering of the search type: Refresh selects an item by
    // SearchType, and a pick is stored back as that number.
    for (int msg : {2206, 2207, 2208, 2209}) m_combo->AddItem(GetMsgStr(msg), 0);
    m_edit = new UIEditCtrl;
    m_edit->Create(252, 18);
    m_edit->SetMaxLength(60);
    m_edit->SetBackColor(232, 232, 232);
    m_edit->SetTextColor(200, 100, 100);
    // This hint remains only when there is no manager; otherwise Refresh replaces it with the
    // manager's stored search text.
    m_edit->SetText(GetMsgStr(msg_texts::kNaviSearchHintText));
    AddChild(m_edit);
    CNavigation* navi = Navi();
    // The option numbers are 1 for m_scrollBox, 0 for m_zobeBox and 2 for m_airshipBox. The
    // kNaviCheck case in Command writes with the same mapping, so both places must change
    // together.
    m_scrollBox = MakeNaviCheck(this, msg_texts::kNaviScrollText, msg_texts::kNaviScrollHintText,
                                navi ? navi->RouteOption(1) : 0);
    m_zobeBox = MakeNaviCheck(this, msg_texts::kNaviServiceText, msg_texts::kNaviServiceHintText,
                              navi ? navi->RouteOption(0) : 0);
    m_airshipBox = MakeNaviCheck(this, msg_texts::kNaviPlaneText, msg_texts::kNaviPlaneHintText,
                                 navi ? navi->RouteOption(2) : 0);
    Refresh();
}

void UINavigationWnd::OnLBtnUp(int x, int y) {
    // The position is saved at every button release that reaches the window, whether or not it was
    // dragged.
    g_clientContext.WindowStates().m_navigationX = m_x;
    g_clientContext.WindowStates().m_navigationY = m_y;
    UIFrameWnd::OnLBtnUp(x, y);
}

// Without a manager nothing is laid out and the controls stay as OnCreate left them. The lists are
// filled before ApplyLayout, which then decides which of them is visible.
void UINavigationWnd::Refresh() {
    CNavigation* navi = Navi();
    if (!navi) return;
    m_edit->SetText(navi->SearchText().c_str());
    m_combo->SelectItem(navi->SearchType());
    FillSearchList();
    FillRouteList();
    // Only state 0 is raised to 1, so a refresh during guidance leaves state 2 as it is.
    if (navi->GetNaviState() == 0) navi->SetNaviState(1);
    UpdateTargetLine(navi->GetNaviState());
    ApplyLayout();
    navi->PrepareTargetImage();
    Invalidate();
}

// The state matters only while the window is folded; unfolded, both texts are fixed. OnDraw shows
// m_title in either form but m_foldedText only on the strip.
void UINavigationWnd::UpdateTargetLine(int state) {
    CNavigation* navi = Navi();
    const bool folded = navi && navi->FoldFlag();
    if (!folded) {
        m_title = GetMsgStr(msg_texts::kNaviTitleText);
        m_foldedText = GetMsgStr(msg_texts::kNaviFoldedLineText);
    } else if (state == kNaviGuiding) {
        m_title = GetMsgStr(msg_texts::kNaviGuidingText);
        std::string target;
        // The condition runs first and fills target, so the text after the arrows is ready when
        // the string is joined.
        m_foldedText = navi->GetTargetText(target, 64) ? ">>" + target
                                                       : std::string(GetMsgStr(msg_texts::kNaviNoTargetText));
    } else {
        m_title = GetMsgStr(msg_texts::kNaviSearchingText);
        m_foldedText = GetMsgStr(msg_texts::kNaviFoldedLineText);
    }
    Invalidate();
}

// Resize comes first because ShowListPanel computes its places from m_w and m_h. The title buttons
// are set from the right edge: at width 360 help, fold and close stand at 318, 332 and 346, at
// width 180 at 138, 152 and 166.
void UINavigationWnd::ApplyLayout() {
    const bool folded = Navi() && Navi()->FoldFlag();
    const int w = folded ? kNaviFoldedW : kNaviUnfoldedW;
    Resize(w, folded ? kNaviFoldedH : kNaviUnfoldedH);
    m_helpButton->Move(w - 42, 3);
    m_closeButton->Move(w - 14, 3);
    m_foldButton->Move(w - 28, 3);
    m_foldButton->SetToolTip(GetMsgStr(folded ? msg_texts::kNaviUnfoldText : msg_texts::kNaviFoldText));
    for (int i = 0; i < 5; ++i) {
        const NaviCommandButton& b = kNaviCommandButtons[i];
        m_commandButtons[i]->Move(folded ? kNaviHidden : b.x, folded ? kNaviHidden : b.y);
    }
    // Must follow the loop above, which sends both view buttons to their hidden table position
    // even when unfolded.
    ShowListPanel();
    struct Place {
        UIWindow* control;
        int x, y;
    };
    for (const Place& p : {Place{m_combo, 6, 18}, Place{m_zobeBox, 224, 137}, Place{m_scrollBox, 174, 137},
                           Place{m_airshipBox, 224, 153}, Place{m_edit, 65, 18}})
        p.control->Move(folded ? kNaviHidden : p.x, folded ? kNaviHidden : p.y);
}

// Hides both lists and both view buttons, then brings back one of each, so two lists never
// overlap. Unfolded at 360 by 174, the list goes to (138, 37) and the button to (138, 133).
void UINavigationWnd::ShowListPanel() {
    for (UIWindow* control :
         {static_cast<UIWindow*>(m_resultList), static_cast<UIWindow*>(m_routeList),
          static_cast<UIWindow*>(m_commandButtons[2]), static_cast<UIWindow*>(m_commandButtons[3])})
        control->Move(kNaviHidden, kNaviHidden);
    CNavigation* navi = Navi();
    if (navi && !navi->FoldFlag()) {
        const int x = m_w - 222;
        const bool routeView = navi->ListView() == 1;
        UIListBoxNavi* list = routeView ? m_routeList : m_resultList;
        list->Move(x, 37);
        list->Invalidate();
        // The button shown leads to the other view: index 3, the list view, beside the route, and
        // index 2, the route view, beside the results.
        m_commandButtons[routeView ? 3 : 2]->Move(x, m_h - 41);
    }
    Invalidate();
}

void UINavigationWnd::AddLine(int listId, const std::string& text) {
    // Goes through the window's own message handler with the window as sender, so the branch there
    // that starts a search for the edit line is not taken.
    SendMsg(this, kNaviAddLine, listId, reinterpret_cast<intptr_t>(text.c_str()), 0, 0);
}

void UINavigationWnd::FillSearchList() {
    m_resultList->Invalidate();
    m_resultList->ClearItems();
    CNavigation* navi = Navi();
    const int n = navi ? navi->GetSearchResultCount() : 0;
    if (n == 0) return;
    AddLine(kNaviResults, NaviFormat(msg_texts::kNaviResultCountText, n));
    // Row 0 is the count line, so the base index of 1 lets Command turn a row into a result
    // number: row 3 is result 2.
    m_resultList->SetBaseIndex(1);
    for (int i = 0; i < n; ++i) {
        const NaviTargetView result = navi->GetSearchResult(i);
        const NaviNodeInfo& node = result.node;
        // A result of another kind still adds an empty line, which keeps the rows in step with the
        // result numbers.
        std::string line;
        if (result.kind == 2 || result.kind == 3)
            line =
                NaviFormat(result.kind == 2 ? msg_texts::kNaviNpcResultText : msg_texts::kNaviMobResultText,
                           node.mapName.c_str(), node.name.c_str());
        else if (result.kind == 1)
            line = NaviFormat(msg_texts::kNaviMapResultText, node.name.c_str());
        AddLine(kNaviResults, line);
    }
}

// Lists the goal and the steps only while guiding to a target that has a node; otherwise the list
// is left empty. A target kind outside 0 to 3 gets just the two opening lines.
void UINavigationWnd::FillRouteList() {
    m_routeList->ClearItems();
    m_routeList->ClearRowMarks();
    m_routeList->Invalidate();
    CNavigation* navi = Navi();
    if (!navi) return;
    const int n = navi->GetRouteLength();
    const NaviTargetView target = navi->GetNaviTarget();
    if (navi->GetNaviState() != kNaviGuiding || !target.hasNode) return;
    AddLine(kNaviRoute, GetMsgStr(msg_texts::kNaviResultsText));
    AddLine(kNaviRoute, NaviFormat(msg_texts::kNaviDistanceText, navi->GetRouteTotal(), n));
    const NaviNodeInfo& node = target.node;
    // Counts the lines above the route heading: two opening lines plus two for the goal, or one
    // for kind 1. With 4 the heading is row 4 and the first step row 5, hence the base index of
    // headers + 1. Adding a goal line means changing this number.
    int headers = 4;
    switch (target.kind) {
        case 2:
            AddLine(kNaviRoute, NaviFormat(msg_texts::kNaviGoalMapText, node.mapSecondName.c_str(),
                                           node.mapName.c_str()));
            AddLine(kNaviRoute,
                    NaviFormat(msg_texts::kNaviGoalCellNameText, node.name.c_str(), node.x, node.y));
            break;
        case 3:
            AddLine(kNaviRoute, NaviFormat(msg_texts::kNaviGoalMapText, node.mapSecondName.c_str(),
                                           node.mapName.c_str()));
            AddLine(kNaviRoute, NaviFormat(msg_texts::kNaviGoalKindText, node.name.c_str(),
                                           GetMsgStr(node.type == 301 ? msg_texts::kNaviBossText
                                                                      : msg_texts::kNaviNormalText)));
            break;
        case 1:
            AddLine(kNaviRoute,
                    NaviFormat(msg_texts::kNaviGoalMapText, node.secondName.c_str(), node.name.c_str()));
            headers = 3;
            break;
        case 0: {
            AddLine(kNaviRoute,
                    NaviFormat(msg_texts::kNaviGoalMapText, node.secondName.c_str(), node.name.c_str()));
            const auto [destX, destY] = navi->GetDestCell();
            AddLine(kNaviRoute, NaviFormat(msg_texts::kNaviGoalPlaceText, destX, destY));
            break;
        }
        default: return;
    }
    AddLine(kNaviRoute, GetMsgStr(msg_texts::kNaviRouteText));
    m_routeList->SetBaseIndex(headers + 1);
    int playerX = 0, playerY = 0;
    navi->GetPlayerCell(playerX, playerY);
    // Each step is printed from where the last one ended. If the player stands at (50, 60) and
    // step 0 exits at (30, 40), step 0 starts at (50, 60) and step 1 at (30, 40). A node that
    // cannot be read leaves the pair unchanged.
    int lastX = playerX, lastY = playerY;
    for (int i = 0; i < n; ++i) {
        NaviNodeInfo step;
        if (!navi->GetRouteNode(i, step)) continue;
        if (i == 0 && step.type == 400)
            AddLine(kNaviRoute,
                    NaviFormat(msg_texts::kNaviItemStepText, 0, step.name.c_str(), step.linkedName.c_str()));
        else
            AddLine(kNaviRoute, NaviFormat(msg_texts::kNaviStepText, i, step.mapName.c_str(), lastX, lastY,
                                           step.x, step.y));
        lastX = step.exitX, lastY = step.exitY;
    }
    const std::string destMap = navi->GetDestMapName();
    // Kinds 0 and 2 end at a cell, so the closing line gives the last leg's coordinates; kinds 1
    // and 3 name only the map.
    if (target.kind == 0 || target.kind == 2) {
        const auto [destX, destY] = navi->GetDestCell();
        AddLine(kNaviRoute,
                NaviFormat(msg_texts::kNaviLastStepText, n, destMap.c_str(), lastX, lastY, destX, destY));
    } else {
        AddLine(kNaviRoute, NaviFormat(msg_texts::kNaviLastMapText, n, destMap.c_str()));
    }
    int step = navi->GetRouteStep();
    // On the final map no step may be current, so the mark goes to n, the number of the closing
    // line. If the step is still -1, nothing is marked.
    if (step == -1 && navi->IsOnFinalMap()) step = n;
    if (step != -1) m_routeList->SetRowMark(step, 1);
    m_routeList->Invalidate();
}

// Gives the row as the list counts it, header lines included; Command subtracts the base index.
// During replay playback the recorded row stands in for the list's selection.
int UINavigationWnd::PickedRow(UIListBoxNavi* list, intptr_t recorded) const {
    const int row = g_uiReplay.IsReplayPlayback() ? int(recorded) : list->m_selected;
    return row == -1 ? -1 : row;
}

int UINavigationWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                             intptr_t val4) {
    switch (msg) {
        case kNaviEnter:
            if (sender == m_edit && m_edit->GetTextLength() > 0) Command(sender, kNaviSearch, 0, 0);
            return 0;
        case kMsgCommand:
            // List picks are left out here because Command records them itself with the row it
            // found, which PickedRow needs at playback.
            if (val1 != kNaviResults && val1 != kNaviRoute)
                RecordUIEvent(int(val1), int(val2), int(val3), int(val4));
            return Command(sender, int(val1), val2, val3);
        case kNaviResize: return 0;
        case kNaviAddLine:
            if (val1 == kNaviResults || val1 == kNaviRoute) {
                (val1 == kNaviResults ? m_resultList : m_routeList)
                    ->AddItem(reinterpret_cast<const char*>(val2));
                if (sender == m_edit && m_edit->GetTextLength() > 0) Command(sender, kNaviSearch, 0, 0);
            }
            return 0;
        case kNaviComboPick:
            // Turns the pick into a command with val2 set to 1 and the picked value in val3, the
            // form the combo case in Command expects.
            if (sender == m_combo) return Command(sender, kNaviComboCommand, 1, val1);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

// Carries out one command, calling itself for the view changes that follow a start or a search.
// Every command needs the manager, so without one nothing happens.
int UINavigationWnd::Command(UIWindow* sender, int id, intptr_t val2, intptr_t val3) {
    CNavigation* navi = Navi();
    if (!navi) return 0;
    switch (id) {
        case kNaviComboCommand:
            if (val2 == 1) navi->SearchType() = int(val3);
            Invalidate();
            // In playback nobody has operated the combo, so the value is passed on to the control
            // as well.
            if (g_uiReplay.IsReplayPlayback()) m_combo->SendMsg(this, 57, val3, 0, 0, 0);
            break;
        case kNaviStart: {
            Invalidate();
            // PrepareStart must give 0 before a route is planned, and a negative PlanRoute result
            // means failure. Whichever result came last goes to ShowNaviMessage, so success and
            // failure are both reported.
            int result = navi->PrepareStart();
            if (result == 0) {
                const NaviTargetView target = navi->GetNaviTarget();
                result = navi->PlanRoute(target.x, target.y);
                if (result >= 0) {
                    Command(sender, kNaviRouteView, 0, 0);
                    FillRouteList();
                }
            }
            navi->ShowNaviMessage(result, 1);
            break;
        }
        case kNaviRouteView:
        case kNaviListView:
            navi->ListView() = id == kNaviRouteView ? 1 : 0;
            ShowListPanel();
            break;
        case kIdCloseButton:
            // During guidance the user must confirm first; any answer but yes leaves the window
            // and the guidance untouched.
            if (navi->GetNaviState() == kNaviGuiding) {
                if (g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kNaviStopQuestionMsg), 2, 1, 0, 0, "메시지",
                                         280, 120) != kNaviAnswerYes)
                    break;
                navi->SetNaviState(0);
            }
            navi->ResetNavigation();
            navi->FoldFlag() = 0;
            navi->WindowFlag() = 0;
            g_windowMgr.RemoveWindow(this);
            // The manager's pointer is cleared along with the removal, and the case returns at
            // once, so no member of this window is used afterwards.
            g_windowMgr.m_windowMembers[window_ids::kNavigationWnd] = nullptr;
            return 0;
        case kIdMinimiseButton:
            // The flag has to change first, since both calls below read it to choose the size and
            // the text.
            navi->FoldFlag() = !navi->FoldFlag();
            ApplyLayout();
            UpdateTargetLine(navi->GetNaviState());
            break;
        case kNaviCheck:
            if (sender == m_zobeBox || sender == m_scrollBox || sender == m_airshipBox)
                navi->RouteOption(sender == m_zobeBox ? 0 : sender == m_scrollBox ? 1 : 2) = val2 != 0;
            break;
        case kNaviPicture: {
            const int kind = navi->GetTargetInfo().kind;
            // The picture mode cannot be changed while folded or for target kinds 0, 1 and 6.
            // Otherwise it swaps between 1 and 2, and another value is kept.
            if (navi->FoldFlag() || kind == 0 || kind == 1 || kind == 6) break;
            int& mode = navi->PictureMode();
            mode = mode == 1 ? 2 : mode == 2 ? 1 : mode;
            Invalidate();
            break;
        }
        case kNaviSearch:
            if (m_edit->GetTextLength() == 0) break;
            // Search takes no argument, so the text is stored in the manager before the call. The
            // list view is then chosen to bring the results forward.
            navi->SearchText() = m_edit->GetText();
            navi->Search();
            Command(sender, kNaviListView, 0, 0);
            break;
        case kNaviResults:
        case kNaviRoute: {
            UIListBoxNavi* list = id == kNaviResults ? m_resultList : m_routeList;
            const int row = PickedRow(list, val2);
            if (row == -1) break;
            RecordUIEvent(id, row, int(val3), 0);
            // With a base index of 5, row 7 gives 2 and the heading in row 4 gives -1. A negative
            // number is stopped here for results but handed to SelectRouteStep for the route.
            const int k = row - std::max(list->GetBaseIndex(), 0);
            const bool picked =
                id == kNaviResults ? k >= 0 && navi->SelectSearchResult(k) : navi->SelectRouteStep(k);
            if (picked) Invalidate();
            break;
        }
        case kNaviHelp:
            // Works as a switch: if there was no help window to delete, one is made.
            if (!g_windowMgr.DeleteWindow(window_ids::kNavigationHelpWnd))
                g_windowMgr.MakeWindow(window_ids::kNavigationHelpWnd);
            break;
        default: break;
    }
    return 0;
}

void UINavigationWnd::BlinkTick() {
    CNavigation* navi = Navi();
    if (!navi || navi->FoldFlag() || navi->PictureMode() != 2) return;
    // The clock is used modulo 1000, so it falls back to 0 regularly. With m_lastBlink at 950 and
    // t at 20 the difference is -70, which resets m_lastBlink to 0, and the next redraw comes once
    // t passes 100.
    const int t = int(g_uiInput.Now() % 1000);
    if (t - m_lastBlink > 100) {
        m_lastBlink = t;
        Invalidate();
    } else if (t - m_lastBlink < 0) {
        m_lastBlink = 0;
    }
}

void UINavigationHelpWnd::OnCreate(int w, int h) {
    MakeCloseButton(GetMsgStr(msg_texts::kNaviCloseText), w);
    m_viewer = new UITextViewer;
    m_viewer->m_bgRed = m_viewer->m_bgGreen = m_viewer->m_bgBlue = 210;
    // Leaves a margin of 5 at the left, right and bottom and starts at 22, below the title bar.
    m_viewer->Setup(5, 22, w - 10, h - 27, 0);
    AddChild(m_viewer);
    constexpr int kBlank = 0;
    static constexpr int kLines[] = {2241, kBlank, 2242, 2243,   2244, kBlank, 2245,   2246,
                                     2247, kBlank, 2248, kBlank, 2249, kBlank, 2250,   kBlank,
                                     2251, kBlank, 2252, kBlank, 2253, 2254,   kBlank, 2255,
                                     2256, kBlank, 2257, kBlank, 2258, kBlank, 2259,   2260};
    // A 0 in the table stands for an empty line and is sent as a single space; the other entries
    // are message numbers.
    for (int line : kLines)
        m_viewer->SendMsg(this, kCtlAppendText,
                          reinterpret_cast<intptr_t>(line == kBlank ? " " : GetMsgStr(line)), 48, 0, 0);
}

void UINavigationHelpWnd::OnDraw() {
    DrawTitleBar(0, GetMsgStr(msg_texts::kNaviHelpTitleText), 0);
    DrawBody(17, 0, nullptr);
}

// Only the close button is answered; all other messages end here and are not passed to the frame
// class.
int UINavigationHelpWnd::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    if (msg == kMsgCommand && val1 == kIdCloseButton)
        g_windowMgr.DeleteWindow(window_ids::kNavigationHelpWnd);
    return 0;
}

void UINavigationWnd::OnDraw() {
    const int top = DrawTitleBar(0, m_title.c_str(), 0);
    DrawBody(top, 0, nullptr);
    CNavigation* navi = Navi();
    // This return also protects DrawTargetMap, which uses the manager without testing it.
    if (!navi || navi->FoldFlag()) {
        TextOut(6, 20, m_foldedText.c_str(), 0, 0, 12, 0);
        return;
    }
    DrawTargetMap();
}

// The picture scaled so that its width fills the square box, cut to the box.
void UINavigationWnd::DrawTargetPicture(CTexture* picture, int x, int y, int size) {
    // The width test prevents a division by zero in the zoom. A picture 512 wide in a box of 128
    // gets a zoom of 0.25 in both directions, so its proportions are kept.
    if (!m_dc || !picture || picture->UsedWidth() == 0) return;
    const float zoom = float(size) / float(picture->UsedWidth());
    m_dc->DrawTexLayer(x, y, size, size, picture, int(picture->UsedWidth()), int(picture->UsedHeight()), zoom,
                       zoom, 0xFFFFFFFF, false, 0, 0, 0, 0);
}

void UINavigationWnd::DrawTargetMap() {
    CNavigation* navi = Navi();
    const NaviTargetPicture picture = navi->GetTargetPicture();
    const int kind = navi->GetTargetInfo().kind;
    auto fill = [this](int x, int y, int w, int h, uint32_t colourRef) {
        FillRect(x, y, w, h, ColourRefToArgb(colourRef));
    };
    // c is the side of the square map. In picture mode 2 it shrinks to 58 for kind 2 and 32 for
    // kind 3 to make room for the sprite. The factor 0.453125 is 58 / 128, so a point at 64 moves
    // to 29; a negative point means none and is not scaled.
    int c = 128, pointX = picture.pointX, pointY = picture.pointY;
    fill(6, 37, 130, 130, 0x646464);
    if (navi->PictureMode() == 2) {
        if (kind == 2) {
            c = 58;
            if (pointX >= 0 && pointY >= 0)
                pointX = int(float(pointX) * 0.453125f), pointY = int(float(pointY) * 0.453125f);
        } else if (kind == 3) {
            c = 32;
        }
        DrawSpriteFrame(picture.sprite, picture.action, 7, 38, kind == 2 ? 67 : 128, 128, 1500, true);
    }
    // The lower right corner stays fixed at (135, 166) whatever the size: 128 puts the map at (7,
    // 38), 58 at (77, 108).
    const int ox = 135 - c, oy = 166 - c;
    fill(ox, oy, c, c, 0);
    DrawTargetPicture(picture.mapPicture, ox, oy, c);
    const std::string map = CurrentWorldMapName();
    const bool onMap = navi->GetNaviState() == kNaviGuiding && navi->IsTargetOnMap(map);
    if (onMap) {
        // The dots are given for a map 128 wide and scaled to c: at 58, an offset of 64 becomes
        // 29.
        for (const auto& [dx, dy] : picture.dots) fill(ox + dx * c / 128, oy + dy * c / 128, 2, 2, 0xF0F00A);
        int cellX, cellY;
        if (navi->GetPlayerCell(cellX, cellY)) {
            const auto [px, py] = navi->MapToImage(map, cellX, cellY, c);
            fill(ox + px - 1, oy + py - 1, 3, 3, 0xFF);
            fill(ox + px, oy + py, 1, 1, 0xFFFF);
        }
    }
    if (pointX >= 0 && pointY >= 0) {
        // The cross lines are left out while the route list is shown on a map of the target, but
        // the point itself is still drawn.
        if (!(onMap && navi->ListView() == 1)) {
            fill(ox, oy + pointY - 1, c, 2, 0x1414C8);
            fill(ox + pointX - 1, oy, 2, c, 0x1414C8);
        }
        fill(ox + pointX - 2, oy + pointY - 2, 4, 4, 0xFF);
        fill(ox + pointX - 1, oy + pointY - 1, 2, 2, 0xFFFF);
    }
    for (const NaviTargetPicture::Label& label : picture.labels) {
        if (label.mode != navi->PictureMode()) continue;
        // The dark copy, one pixel down and right, must be drawn first to lie under the light text
        // as its shadow. Label positions count from the window, not from the map's corner.
        TextOut(label.x + 1, label.y + 1, label.text.c_str(), 0, 0, 12, 0x1E1E1E);
        TextOut(label.x, label.y, label.text.c_str(), 0, 0, 12, 0xE6E6E6);
    }
}
