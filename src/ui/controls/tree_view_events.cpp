// The tree view's messages: clicks and opening from its buttons, dragging a node to a new parent
// with the drop tint, renaming in place, and the mouse on its background.
#include <cstring>

#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/tree_view.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"

namespace {

// Handles what the tree view's buttons, scroll bar, rename edit and parent window send it. A press
// on a name selects the node and may arm a drag, entering other names picks the drop target, and a
// release either toggles the node or drops the dragged one. Renaming is a dialogue with the
// parent: it starts the edit, hears the entered text and answers whether the name is taken. The
// handlers change node state and invalidate; the rows are placed again at the next drawing.
constexpr int kTreeRenameStart = 0, kTreeRenameEnter = 1;
constexpr int kTreeRenameLimit = 246;

UITreeViewNode* TreeNodeOf(intptr_t value) { return reinterpret_cast<UITreeViewNode*>(value); }

}  // namespace

int UITreeView::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3, intptr_t) {
    // For the scroll messages val1 is a row count, so the node may be used only in the cases that
    // carry one.
    UITreeViewNode* node = TreeNodeOf(val1);
    switch (msg) {
        case kMsgEnter:
            if (sender == m_renameEdit) Rename(m_edited, kTreeRenameEnter, 0);
            return 0;
        case kCtlScrollV: return ScrollTo(m_firstRow + int(val1));
        // Paging keeps one row in common: with 10 visible rows and first row 20, up goes to 11 and
        // down to 29.
        case kCtlPageUpV: return ScrollTo(m_firstRow - VisibleRows() + 1);
        case kCtlPageDownV: return ScrollTo(m_firstRow + VisibleRows() - 1);
        case kCtlDownArrowUp:
        case kCtlDownArrowDown:
            if (m_barShown) SendMsg(this, kCtlScrollV, msg == kCtlDownArrowUp ? -1 : 1, 0, 0, 0);
            return 0;
        case kCtlTreeDblClick:
        case kCtlTreeRight:
            m_selected = node;
            if (m_parent) m_parent->SendMsg(this, msg, val1, val2, val3, 0);
            return 0;
        case kCtlTreeClick:
            // Toggling first lets the parent see the node's new state; it also ends the drag that
            // the press armed.
            Toggle(node);
            if (m_parent) m_parent->SendMsg(this, msg, val1, val2, val3, 0);
            return 0;
        case kCtlBitmapButtonLeft: Toggle(node); return 0;
        case kCtlTreePress:
            m_selected = node;
            if (node && node->m_draggable) m_dragged = node;
            return 0;
        case kCtlTreeHover: EnterName(node); return 0;
        case kCtlTreeMoved:
            // A release reported by the parent has no target here, so Drop takes the root and the
            // node becomes a top-level row.
            if (sender == m_parent) m_dropTarget = nullptr;
            Drop();
            return 0;
        case kCtlTreeRenamed: Rename(node, int(val2), int(val3)); return 0;
        default: return 0;
    }
}

void UITreeView::Toggle(UITreeViewNode* node) {
    m_dragged = m_dropTarget = nullptr;
    m_selected = node;
    // A node without children is selected but has nothing to open.
    if (!node || node->m_children.empty()) return;
    HideAll(m_root->m_children);
    node->m_expanded = !node->m_expanded;
    Invalidate();
}

void UITreeView::EnterName(UITreeViewNode* node) {
    g_uiInput.SetCursor(0);
    if (!m_dragged || !node || node == m_dragged) return;
    // Over a node that is no container the drop goes beside it, under its parent. The target is
    // opened so that its rows can be entered in turn.
    UITreeViewNode* target = node->m_container ? node : node->m_parent;
    if (!target) return;
    target->m_expanded = 1;
    m_dropTarget = target;
    Invalidate();
}

void UITreeView::Drop() {
    UITreeViewNode* dragged = m_dragged;
    UITreeViewNode* target = m_dropTarget ? m_dropTarget : m_root;
    // A node never goes under itself or anything below it, and a move to its own parent is none.
    if (dragged && dragged->m_parent != target && !target->IsInside(dragged)) {
        g_uiInput.SetCursor(2);
        UITreeViewNode* oldParent = dragged->m_parent;
        // The order matters: RemoveNode finds the node through its old parent, and Attach reads
        // the new one. Keeping the subtree leaves the node, its children and its icons alive; just
        // the name button is made anew.
        RemoveNode(dragged, true);
        dragged->m_parent = target;
        Attach(dragged, false);
        // The root is internal, so the parent window gets null for the top level, both as new and
        // as old parent.
        if (m_parent)
            m_parent->SendMsg(this, kCtlTreeMoved, intptr_t(dragged),
                              intptr_t(target == m_root ? nullptr : target),
                              intptr_t(oldParent == m_root ? nullptr : oldParent), 0);
        HideAll(m_root->m_children);
    }
    m_selected = m_dragged = m_dropTarget = nullptr;
    Invalidate();
}

// Any mode other than start and enter is the parent's answer: a nonzero value takes the edit's
// text as the name, 0 keeps the old one.
void UITreeView::Rename(UITreeViewNode* node, int mode, int value) {
    if (mode == kTreeRenameStart) {
        if (!node) return;
        m_edited = node;
        // A requested length of 300 becomes 246; a smaller one stands.
        m_renameEdit->SetMaxLength(std::min(value, kTreeRenameLimit));
        m_renameEdit->SetText(node->m_name.c_str());
        g_windowMgr.SetFocusEdit(m_renameEdit);
        Invalidate();
        return;
    }
    if (mode == kTreeRenameEnter) {
        if (g_windowMgr.GetFocusEdit() != m_renameEdit || !m_parent) return;
        const char* text = m_renameEdit->GetText();
        // The length counts the closing zero: "abc" is sent with 4.
        m_parent->SendMsg(this, kCtlTreeRenamed, intptr_t(text), intptr_t(std::strlen(text) + 1), 0, 0);
        return;
    }
    // Read before the edit is parked, since the name button returns to this place.
    const int x = m_renameEdit->m_x, y = m_renameEdit->m_y;
    m_renameEdit->Move(-100, -100);
    if (value && m_edited) {
        m_edited->SetName(m_renameEdit->GetText());
        if (UITVTextButton* button = m_edited->m_textButton) {
            button->SetCaption(m_edited->m_name);
            button->Move(x, y);
        }
    }
    m_edited = nullptr;
}

// Shifted into the parent's coordinates, so that a UIFrameWnd as parent can be dragged by the
// tree's empty area.
void UITreeView::PassMouseToParent(bool down, int x, int y) {
    if (!m_parent) return;
    if (down)
        m_parent->OnLBtnDown(x + m_x, y + m_y);
    else
        m_parent->OnLBtnUp(x + m_x, y + m_y);
}

void UITreeView::OnLBtnDown(int x, int y) { PassMouseToParent(true, x, y); }

void UITreeView::OnLBtnUp(int x, int y) {
    if (x >= 0 && x < m_w && y >= 0 && y < m_h) m_selected = nullptr;
    // A release on the background cancels the drag without a move.
    m_dragged = m_dropTarget = nullptr;
    m_pointerInside = 0;
    Invalidate();
    PassMouseToParent(false, x, y);
}

void UITreeView::OnMouseMove(int x, int y) { m_pointerInside = x >= 0 && x < m_w && y >= 0 && y < m_h; }
