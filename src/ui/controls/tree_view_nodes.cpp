// The tree view's nodes: the root, inserting, finding and removing nodes with their buttons, and the
// scroll bar's range by the rows counted.
#include <algorithm>

#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/tree_view.h"

namespace {

// Keeps the tree of nodes and the child windows that show them. An internal root holds the
// top-level rows; InsertNode checks for a duplicate and Attach links the node and makes its
// buttons, while both removal calls end in Unlink. Nodes merely point to their buttons, which are
// the view's child windows: taking one away means parking it outside the view and forgetting the
// pointer. Create must come before nodes are inserted, as it makes the root.
constexpr int kTreeParked = -100;
constexpr int kTreeBarInset = 10;
constexpr size_t kTreeNameBytes = 349;
constexpr const char* kTreeClosedIcon = "유저인터페이스\\basic_interface\\battle_option_b.bmp";
constexpr const char* kTreeOpenIcon = "유저인터페이스\\basic_interface\\wnd_mini_b.bmp";

// Null is accepted because a node may have no icons. A parked window stays a child of the view and
// shows again once the layout moves it back.
void Park(UIWindow* window) {
    if (window) window->Move(kTreeParked, kTreeParked);
}

// Parks the node's icons and forgets them.
void DropIcons(UITreeViewNode* node) {
    Park(node->m_closedIcon);
    Park(node->m_openIcon);
    // With the pointers cleared HasIcons is false, so a later Attach makes new icons.
    node->m_closedIcon = node->m_openIcon = nullptr;
}

void DropTextButton(UITreeViewNode* node) {
    Park(node->m_textButton);
    node->m_textButton = nullptr;
}

}  // namespace

UITreeViewNode::~UITreeViewNode() {
    for (UITreeViewNode* child : m_children) delete child;
}

void UITreeViewNode::SetName(const std::string& name) { m_name = name.substr(0, kTreeNameBytes); }

// The walk starts at the node itself, so a node is inside itself. Drop relies on this to refuse a
// node as its own target, and ForgetPointersInto to catch the removed node too.
bool UITreeViewNode::IsInside(const UITreeViewNode* ancestor) const {
    for (const UITreeViewNode* node = this; node; node = node->m_parent)
        if (node == ancestor) return true;
    return false;
}

UITreeView::~UITreeView() { delete m_root; }

UITreeViewNode* UITreeView::MakeRoot() {
    auto* root = new UITreeViewNode;
    root->m_name = "Root";
    return root;
}

void UITreeView::Create(int w, int h) {
    // The base version is called because the scroll bar that the override adjusts is made in
    // OnCreate.
    UIWindow::Resize(w, h);
    OnCreate(w, h);
    AfterCreate(w, h);
    m_root = MakeRoot();
    UpdateScrollBar();
}

void UITreeView::OnCreate(int w, int h) {
    m_scrollBar = new UIScrollBar3;
    m_scrollBar->Setup(w - kTreeBarInset, 0, UIScrollBar::kVertical, h);
    AddChild(m_scrollBar);
    m_renameEdit = new UIEditCtrl2;
    // A provisional size; LayOutRow gives the edit the size and place of the name being renamed.
    m_renameEdit->UIWindow::Create(100, 19);
    Park(m_renameEdit);
    AddChild(m_renameEdit);
}

void UITreeView::Resize(int w, int h) {
    UIWindow::Resize(w, h);
    // Null until OnCreate has run.
    if (m_scrollBar) {
        m_scrollBar->Move(w - kTreeBarInset, 0);
        m_scrollBar->Resize(m_scrollBar->m_w, h);
    }
    UpdateScrollBar();
}

void UITreeView::UpdateScrollBar() {
    // With 30 rows counted, a height of 200 and rows of 20, 10 are visible and the excess, the
    // bar's range, is 20.
    const int visible = VisibleRows(), excess = std::max(m_rowCount - visible, 0);
    m_barShown = excess != 0;
    // Without a bar the view must start at the first row, or the rows above could not be reached.
    // The count is made again at the next drawing.
    if (!m_barShown) m_firstRow = m_rowCount = 0;
    if (!m_scrollBar) return;
    m_scrollBar->SetRange(m_barShown ? excess : 0, visible, m_rowCount);
    m_scrollBar->SetShow(m_barShown);
    m_scrollBar->Invalidate();
}

void UITreeView::MakeIcons(UITreeViewNode* node, int id) {
    for (auto [icon, name] :
         {std::pair{&node->m_closedIcon, kTreeClosedIcon}, std::pair{&node->m_openIcon, kTreeOpenIcon}}) {
        auto* button = new UITVBitmapButton;
        // The same picture serves each state, so the icon looks alike when hovered or pressed.
        for (int kind = UIBitmapButton::kNormalBitmap; kind <= UIBitmapButton::kPressedBitmap; ++kind)
            button->SetBitmapName(name, kind);
        button->UIWindow::Create(button->m_bitmapWidth, button->m_bitmapHeight);
        Park(button);
        button->m_id = id;
        button->m_node = node;
        AddChild(button);
        *icon = button;
        // The row height only grows here: an icon 18 high with a spacing of 5 raises 20 to 23, a
        // lower one leaves it.
        m_rowHeight = std::max(m_rowHeight, button->m_h + m_spacing);
    }
}

void UITreeView::MakeTextButton(UITreeViewNode* node, int id) {
    auto* button = new UITVTextButton;
    button->UIWindow::Create(1, 1);
    // Sizes the button to the name; an empty name leaves it at 1 by 1.
    button->SetCaption(node->m_name);
    Park(button);
    button->m_id = id;
    button->m_node = node;
    AddChild(button);
    node->m_textButton = button;
    m_rowHeight = std::max(m_rowHeight, button->m_h + m_spacing);
}

// The node's m_parent must be set before the call. Deeper nodes get icons when their first child
// arrives, top-level ones at once.
void UITreeView::Attach(UITreeViewNode* node, bool atFront) {
    UITreeViewNode* parent = node->m_parent;
    // A parent shows its children's icons; a top-level row its own.
    if (parent != m_root && !parent->HasIcons()) MakeIcons(parent, parent->m_key);
    if (parent == m_root && !node->HasIcons()) MakeIcons(node, node->m_key);
    MakeTextButton(node, node->m_key);
    if (atFront)
        parent->m_children.push_front(node);
    else
        parent->m_children.push_back(node);
}

UITreeViewNode* UITreeView::InsertNode(UITreeViewNode* node, bool atFront) {
    if (!node) return nullptr;
    node->m_closedIcon = node->m_openIcon = nullptr;
    if (!node->m_parent) node->m_parent = m_root;
    // The key pair need only be unique among the children of one parent. The caller must go on
    // with the returned pointer, since its own node may be gone.
    if (UITreeViewNode* existing = FindChild(node->m_parent, node->m_key, node->m_key2)) {
        delete node;
        return existing;
    }
    Attach(node, atFront);
    return node;
}

UITreeViewNode* UITreeView::FindChild(UITreeViewNode* parent, int key, int key2) {
    if (!parent) parent = m_root;
    for (UITreeViewNode* child : parent->m_children)
        if (child->m_key == key && child->m_key2 == key2) return child;
    return nullptr;
}

void UITreeView::ForgetPointersInto(const UITreeViewNode* node) {
    for (UITreeViewNode** pointer : {&m_selected, &m_dragged, &m_dropTarget, &m_edited})
        if (*pointer && (*pointer)->IsInside(node)) *pointer = nullptr;
}

void UITreeView::Unlink(UITreeViewNode* parent, std::list<UITreeViewNode*>::iterator child,
                        bool keepSubtree) {
    UITreeViewNode* node = *child;
    // The node was read from the iterator first, as erasing makes the iterator invalid.
    parent->m_children.erase(child);
    DropTextButton(node);
    if (!keepSubtree) {
        // Must run while the nodes are alive, because it follows their parent links.
        ForgetPointersInto(node);
        DeleteSubtree(node);
        DropIcons(node);
        delete node;
    }
    // A parent left without children has nothing to open, so its icons go; Attach makes them again
    // with the next child.
    if (parent->m_children.empty()) DropIcons(parent);
}

bool UITreeView::RemoveChild(UITreeViewNode* parent, int key, bool keepSubtree) {
    if (!parent) parent = m_root;
    // Compares the first key alone, so of several children sharing it the first goes. RemoveNode
    // picks one exact node.
    auto it = std::find_if(parent->m_children.begin(), parent->m_children.end(),
                           [key](const UITreeViewNode* child) { return child->m_key == key; });
    if (it == parent->m_children.end()) return false;
    Unlink(parent, it, keepSubtree);
    return true;
}

bool UITreeView::RemoveNode(UITreeViewNode* node, bool keepSubtree) {
    // The root has no parent and so cannot be removed.
    if (!node || !node->m_parent) return false;
    UITreeViewNode* parent = node->m_parent;
    auto it = std::find(parent->m_children.begin(), parent->m_children.end(), node);
    if (it == parent->m_children.end()) return false;
    Unlink(parent, it, keepSubtree);
    return true;
}

void UITreeView::DeleteSubtree(UITreeViewNode* node) {
    for (UITreeViewNode* child : node->m_children) {
        DeleteSubtree(child);
        DropIcons(child);
        DropTextButton(child);
        delete child;
    }
    // Emptied so that the node's destructor does not delete the children a second time.
    node->m_children.clear();
}

void UITreeView::HideAll(const std::list<UITreeViewNode*>& children) {
    for (UITreeViewNode* child : children) {
        Park(child->m_closedIcon);
        Park(child->m_openIcon);
        Park(child->m_textButton);
        HideAll(child->m_children);
    }
}

void UITreeView::Reset() {
    // The buttons outlive the nodes, so they are parked while the nodes can still be walked.
    if (m_root) HideAll(m_root->m_children);
    m_selected = m_dragged = m_dropTarget = m_edited = nullptr;
    delete m_root;
    m_root = MakeRoot();
    UpdateScrollBar();
}
