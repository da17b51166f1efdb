// The tree view's rows: laid out depth first from the first row on every drawing, with pictures,
// highlight, drop tint and the rename edit in place of a name; scrolling by rows.
#include <algorithm>

#include "res/bitmap_res.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/tree_view.h"
#include "ui/ui_bitmaps.h"

namespace {

constexpr int kTreeIconDrop = 4;
constexpr int kTreeNameDrop = 2;

}  // namespace

void UITreeView::OnDraw() {
    ClearDC(kKeyColour);
    if (m_parent) m_parent->Invalidate();
    HideAll(m_root->m_children);
    m_rowCount = 0;
    int rowStep = 0;
    LayOutChildren(m_root, 0, 0, rowStep);
    UpdateScrollBar();
}

void UITreeView::LayOutRow(UITreeViewNode* node, int t, int y, int& rowStep) {
    UITVTextButton* button = node->m_textButton;
    if (!button) return;
    button->m_highlighted = node == m_selected;
    button->m_tinted = 0;
    // The drop target's whole subtree takes the tint.
    if (m_pointerInside && m_dragged && m_dropTarget && m_dropColour != 0) {
        const UITreeViewNode* parent = node->m_parent;
        if (node == m_dropTarget || (parent && parent->m_textButton && parent->m_textButton->m_tinted))
            button->SetTint(1, m_dropColour);
    }
    button->Move(t, y + kTreeNameDrop);
    button->FitToWidth(m_w - t - 2 - (m_barShown && m_scrollBar ? m_scrollBar->m_w : 0), button->m_h);
    if (node == m_edited && m_renameEdit) {
        m_renameEdit->Resize(button->m_w, button->m_h);
        m_renameEdit->Move(t, y + kTreeNameDrop);
        button->Move(-100, -100);
    }
    rowStep = button->m_h + m_spacing;
    m_rowHeight = std::max(m_rowHeight, rowStep);
}

int UITreeView::LayOutChildren(UITreeViewNode* parent, int x, int y, int& rowStep) {
    const int gap = m_spacing - 2, visibleRows = VisibleRows();
    for (UITreeViewNode* node : parent->m_children) {
        int t = x + (node->HasIcons() ? node->m_openIcon->m_w + gap : 0);
        const bool visible = m_rowCount >= m_firstRow && m_rowCount < m_firstRow + visibleRows;
        int bottom = y;
        if (visible) {
            const int picture = node->m_pictureIndex;
            if (picture >= 0 && size_t(picture) < node->m_pictureNames.size())
                if (CBitmapRes* bitmap = LoadUIBitmap(node->m_pictureNames[size_t(picture)].c_str())) {
                    bottom = y + bitmap->m_height;
                    if (bottom < m_h) {
                        DrawBitmap(t, y, bitmap, 1);
                        t += bitmap->m_width + gap;
                    }
                }
            if (bottom < m_h) LayOutRow(node, t, y, rowStep);
        }
        // Rows count in depth-first order, each node before its children.
        ++m_rowCount;
        if (bottom >= m_h) continue;
        UIWindow* icon = node->m_expanded ? node->m_openIcon : node->m_closedIcon;
        if (visible) {
            if (icon) icon->Move(x, y + kTreeIconDrop);
            y += rowStep;
            bottom += rowStep;
        }
        if (node->m_expanded && !node->m_children.empty() && bottom < m_h) {
            // Rows outside the view take no space, so the children's bottom is where the next row goes.
            y = LayOutChildren(node, x + (node->HasIcons() ? node->m_openIcon->m_w + gap : 0), y, rowStep);
        }
    }
    return y;
}

int UITreeView::ScrollTo(int first) {
    HideAll(m_root->m_children);
    return ScrollViewRows(*this, m_scrollBar, m_firstRow, first, m_rowCount - VisibleRows(), true);
}

void UITreeView::OnWheel(int delta) {
    if (m_barShown) SendMsg(m_scrollBar, kCtlScrollV, delta < 0 ? 3 : -3, 0, 0, 0);
}
