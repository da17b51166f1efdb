// The tree view: inserting, finding and removing nodes with their buttons, clicks and opening,
// dragging with its refusals, fitting names, scrolling and renaming.
#include <gtest/gtest.h>

#include <string>

#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/tree_view.h"
#include "ui_fixture.h"

namespace {

// Plays the part of the row buttons and the owner window: messages go straight to SendMsg with a
// node pointer as their first value, and the tests then read the nodes and buttons themselves.
// Each test starts with an empty 200 by 100 tree inside a logging window, so what the tree reports
// upwards shows in TakeLog. Rows are laid out in OnDraw, so a test draws before it reads row
// positions, shown text or tints.
class TreeViewTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_window = TopLevel("window", 0, 0, 400, 300);
        m_tree = new UITreeView;
        m_tree->Create(200, 100);
        m_tree->Move(10, 10);
        m_window->AddChild(m_tree);
    }
    // Use the returned node, not the one built here: when the parent already has a child with the
    // same key and key2, InsertNode frees the new node and returns the old one. A null parent puts
    // the node under m_root.
    UITreeViewNode* Add(int key, const std::string& name, UITreeViewNode* parent = nullptr, int key2 = 0) {
        auto* node = new UITreeViewNode;
        node->m_key = key;
        node->m_key2 = key2;
        node->SetName(name);
        node->m_parent = parent;
        node->m_draggable = node->m_container = 1;
        return m_tree->InsertNode(node, false);
    }
    // name -> its parent's name, for every node under the root.
    static std::string Shape(const UITreeViewNode* node) {
        std::string out;
        // The parent printed is the node whose child list is being walked, not the child's
        // m_parent. Depth first, a top row A holding B gives "A<Root B<A ", with a space after
        // each entry.
        for (const UITreeViewNode* child : node->m_children)
            out += child->m_name + "<" + node->m_name + " " + Shape(child);
        return out;
    }
    // Message 107 picks the node up, 108 moves it over the target and 109 drops it there. The
    // three are sent whatever the tree thinks of the target, so a refusal has to come from the
    // tree itself.
    void Drag(UITreeViewNode* node, UITreeViewNode* onto) {
        m_tree->SendMsg(node->m_textButton, 107, intptr_t(node), 0, 0, 0);
        m_tree->SendMsg(onto->m_textButton, 108, intptr_t(onto), 0, 0, 0);
        m_tree->SendMsg(onto->m_textButton, 109, intptr_t(onto), 0, 0, 0);
    }
    // Rows out of view keep their buttons, which are moved to (-100, -100), so the position tells
    // whether a row shows.
    static bool Parked(const UIWindow* window) { return window->GetX() == -100 && window->GetY() == -100; }

    ProbeWnd* m_window = nullptr;
    UITreeView* m_tree = nullptr;
};

TEST_F(TreeViewTest, InsertingGivesIconsToTopRowsAndParentsAndTakesDuplicates) {
    UITreeViewNode* a = Add(1, "A");
    EXPECT_EQ(a->m_parent, m_tree->m_root);
    EXPECT_TRUE(a->HasIcons());
    ASSERT_NE(a->m_textButton, nullptr);
    EXPECT_EQ(a->m_textButton->m_caption, "A");
    UITreeViewNode* b = Add(2, "B");
    UITreeViewNode* child = Add(3, "C", b);
    EXPECT_FALSE(child->HasIcons());
    EXPECT_TRUE(b->HasIcons());
    auto* front = new UITreeViewNode;
    front->m_key = 9;
    front->SetName("F");
    m_tree->InsertNode(front, true);
    EXPECT_EQ(Shape(m_tree->m_root), "F<Root A<Root B<Root C<B ");

    // The same keys under the same parent: the new node is freed, the one there is the answer.
    EXPECT_EQ(Add(1, "A again"), a);
    EXPECT_EQ(Add(3, "C again", b), child);
    // Both keys make up a node's identity: key 1 with key2 7 is no duplicate of key 1 with key2 0.
    EXPECT_NE(Add(1, "A2", nullptr, 7), a);
    EXPECT_EQ(m_tree->FindChild(nullptr, 1, 7)->m_name, "A2");
    EXPECT_EQ(m_tree->FindChild(b, 3, 0), child);
    EXPECT_EQ(m_tree->FindChild(b, 3, 1), nullptr);
}

TEST_F(TreeViewTest, RemovingDeletesOrHandsBackTheSubtree) {
    UITreeViewNode* a = Add(1, "A");
    UITreeViewNode* b = Add(2, "B", a);
    UITreeViewNode* c = Add(3, "C", b);
    // The button is fetched before the removal because c is freed along with b; the button itself
    // is still there afterwards, only parked.
    UITVTextButton* cButton = c->m_textButton;
    m_tree->m_selected = c;
    EXPECT_TRUE(m_tree->RemoveChild(a, 2, false));
    EXPECT_TRUE(Parked(cButton));
    EXPECT_EQ(m_tree->m_selected, nullptr);  // it went with its subtree
    // A top row gets icons on insertion even without children, yet loses them here when its last
    // child goes.
    EXPECT_FALSE(a->HasIcons());             // no children left
    EXPECT_FALSE(m_tree->RemoveChild(a, 2, false));

    UITreeViewNode* d = Add(4, "D", a);
    Add(5, "E", d);
    // With true the subtree is detached whole and passes to the caller, who must delete it. Its
    // button pointer is cleared, while the child list stays as it was.
    EXPECT_TRUE(m_tree->RemoveNode(d, true));
    EXPECT_EQ(d->m_textButton, nullptr);
    EXPECT_EQ(Shape(d), "E<D ");
    delete d;

    Add(6, "G");
    m_tree->Reset();
    EXPECT_TRUE(m_tree->m_root->m_children.empty());
    EXPECT_EQ(m_tree->m_root->m_name, "Root");
}

TEST_F(TreeViewTest, ClicksSelectReportAndOpenOnlyNodesWithChildren) {
    UITreeViewNode* leaf = Add(1, "Leaf");
    UITreeViewNode* folder = Add(2, "Folder");
    Add(3, "Inside", folder);
    TakeLog();
    m_tree->SendMsg(leaf->m_textButton, 98, intptr_t(leaf), 5, 6, 0);
    EXPECT_EQ(m_tree->m_selected, leaf);
    EXPECT_EQ(leaf->m_expanded, 0);
    // The click is passed on to the owner window. Log writes the first two values as int, so the
    // expected text narrows the pointer the same way and the 6 does not appear.
    EXPECT_EQ(TakeLog(), "window:msg98 " + std::to_string(int(intptr_t(leaf))) + ",5");
    m_tree->SendMsg(folder->m_openIcon, 100, intptr_t(folder), 0, 0, 0);
    EXPECT_EQ(folder->m_expanded, 1);
    EXPECT_EQ(TakeLog(), "");
    m_tree->OnDraw();
    const UITVTextButton* inside = folder->m_children.front()->m_textButton;
    EXPECT_FALSE(Parked(inside));
    EXPECT_GT(inside->GetX(), folder->m_textButton->GetX() - 1);
    // The two top rows are neighbours, so their distance is the height of one row. The opened
    // child must sit exactly one such step below its folder.
    const int step = folder->m_textButton->GetY() - leaf->m_textButton->GetY();
    EXPECT_GT(step, 0);
    EXPECT_EQ(inside->GetY(), folder->m_textButton->GetY() + step);
}

TEST_F(TreeViewTest, DragsNeverPutANodeUnderItself) {
    UITreeViewNode* a = Add(1, "A");
    UITreeViewNode* b = Add(2, "B", a);
    UITreeViewNode* c = Add(3, "C", b);
    UITreeViewNode* d = Add(4, "D");
    const std::string start = Shape(m_tree->m_root);
    TakeLog();
    // Its own parent, itself, its child, its grandchild, and a leaf child that is no container.
    Drag(b, a);
    Drag(a, b);
    Drag(a, c);
    c->m_container = 0;
    // As c is no longer a container, the drop is redirected to its parent. That is b, the dragged
    // node itself, so it is refused too.
    Drag(b, c);
    m_tree->SendMsg(a->m_textButton, 107, intptr_t(a), 0, 0, 0);
    m_tree->SendMsg(a->m_textButton, 108, intptr_t(a), 0, 0, 0);
    m_tree->SendMsg(a->m_textButton, 109, intptr_t(a), 0, 0, 0);
    EXPECT_EQ(Shape(m_tree->m_root), start);
    EXPECT_EQ(TakeLog(), "");
    m_tree->OnDraw();  // a layout after the refusals ends

    // Onto a container: under it; onto a leaf that is no container: under the leaf's parent.
    Drag(c, d);
    EXPECT_EQ(Shape(m_tree->m_root), "A<Root B<A D<Root C<D ");
    EXPECT_EQ(TakeLog(),
              "window:msg109 " + std::to_string(int(intptr_t(c))) + "," + std::to_string(int(intptr_t(d))));
    // Still no container, c passes the drop on to its parent d, and b lands there as the sibling
    // after c.
    Drag(b, c);
    EXPECT_EQ(Shape(m_tree->m_root), "A<Root D<Root C<D B<D ");
    EXPECT_NE(c->m_textButton, nullptr);
    EXPECT_EQ(m_tree->m_dragged, nullptr);
    // Dropped by the window: to the top level.
    m_tree->SendMsg(c->m_textButton, 107, intptr_t(c), 0, 0, 0);
    m_tree->SendMsg(m_window, 109, 0, 0, 0, 0);
    EXPECT_EQ(Shape(m_tree->m_root), "A<Root D<Root B<D C<Root ");
    EXPECT_TRUE(c->HasIcons());
}

TEST_F(TreeViewTest, TheDropTargetsSubtreeTakesTheDropTint) {
    UITreeViewNode* a = Add(1, "A");
    UITreeViewNode* b = Add(2, "B");
    UITreeViewNode* inside = Add(3, "Inside", b);
    m_tree->m_dropColour = 0x0000FF;
    m_tree->OnMouseMove(5, 5);
    m_tree->SendMsg(a->m_textButton, 107, intptr_t(a), 0, 0, 0);
    m_tree->SendMsg(b->m_textButton, 108, intptr_t(b), 0, 0, 0);
    // Moving a drag over a closed node with children opens it, which is why the inner row is laid
    // out and can be tinted by the next draw.
    EXPECT_EQ(b->m_expanded, 1);
    m_tree->OnDraw();
    EXPECT_EQ(a->m_textButton->m_tinted, 0);
    EXPECT_EQ(b->m_textButton->m_tinted, 1);
    EXPECT_EQ(inside->m_textButton->m_tinted, 1);
    EXPECT_EQ(b->m_textButton->m_tintColour, 0x0000FFu);
}

TEST_F(TreeViewTest, LongNamesAreCutAndGrowBackWhenTheViewWidens) {
    UITreeViewNode* node = Add(1, "A name that is much too long for a narrow tree");
    m_tree->OnDraw();
    UITVTextButton* button = node->m_textButton;
    ASSERT_GE(button->m_shownText.size(), 3u);
    EXPECT_EQ(button->m_shownText.substr(button->m_shownText.size() - 3), "...");
    EXPECT_LE(button->GetX() + button->m_w, 200);
    m_tree->Resize(400, 100);
    m_tree->OnDraw();
    // The node keeps its full name and only the button's shown text is cut, so a wider tree can
    // bring back the whole name.
    EXPECT_EQ(button->m_shownText, node->m_name);
}

TEST_F(TreeViewTest, TheBarAndWheelFollowTheOpenRows) {
    UITreeViewNode* folder = Add(1, "Folder");
    for (int i = 0; i < 8; ++i) Add(10 + i, "Row " + std::to_string(i), folder);
    m_tree->SendMsg(folder->m_textButton, 98, intptr_t(folder), 0, 0, 0);
    m_tree->OnDraw();
    // The folder and its eight children make nine rows, too many for the height of 100, so the bar
    // appears.
    EXPECT_EQ(m_tree->m_rowCount, 9);
    EXPECT_EQ(m_tree->m_barShown, 1);
    m_tree->OnWheel(-120);
    // One wheel step of -120 moves three rows down. The folder is row 0, so the next draw parks
    // its button.
    EXPECT_EQ(m_tree->m_firstRow, 3);
    m_tree->OnDraw();
    EXPECT_TRUE(Parked(folder->m_textButton));
    m_tree->SendMsg(folder->m_openIcon, 100, intptr_t(folder), 0, 0, 0);
    m_tree->OnDraw();
    // Closing the folder leaves one row. The draw brings the first row back from 3 to 0, as
    // otherwise the only row would stay scrolled out of view.
    EXPECT_EQ(m_tree->m_firstRow, 0);
    EXPECT_EQ(m_tree->m_barShown, 0);
    m_tree->OnWheel(-120);
    EXPECT_EQ(m_tree->m_firstRow, 0);
}

TEST_F(TreeViewTest, RenamingRunsThroughTheEditAndKeeps349Bytes) {
    UITreeViewNode* node = Add(1, "Old");
    TakeLog();
    // A second value of 0 starts the renaming: the edit takes the focus and, from the next draw,
    // the place of the row's button.
    m_tree->SendMsg(nullptr, 110, intptr_t(node), 0, 400, 0);
    EXPECT_EQ(m_tree->m_edited, node);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), m_tree->m_renameEdit);
    EXPECT_EQ(m_tree->m_renameEdit->m_maxLength, 246);
    m_tree->OnDraw();
    EXPECT_TRUE(Parked(node->m_textButton));
    EXPECT_FALSE(Parked(m_tree->m_renameEdit));
    m_tree->m_renameEdit->SetText("New");
    // Message 0 from the edit makes the tree send 110 to its window. The test then answers in the
    // window's place with 110 and the values 2 and 1, after which node and button carry the new
    // name.
    m_tree->SendMsg(m_tree->m_renameEdit, 0, 0, 0, 0, 0);
    EXPECT_NE(TakeLog().find("window:msg110"), std::string::npos);
    m_tree->SendMsg(nullptr, 110, intptr_t(node), 2, 1, 0);
    EXPECT_EQ(node->m_name, "New");
    EXPECT_EQ(node->m_textButton->m_caption, "New");
    EXPECT_TRUE(Parked(m_tree->m_renameEdit));
    EXPECT_EQ(m_tree->m_edited, nullptr);
    g_windowMgr.SetFocusEdit(nullptr);

    UITreeViewNode* longName = Add(2, std::string(400, 'n'));
    EXPECT_EQ(longName->m_name.size(), 349u);
}

}  // namespace
