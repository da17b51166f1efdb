// The tree view: named nodes one per row with open and closed icons, an optional picture, a
// selection, renaming in place and moving a node under another by dragging its name.
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "ui/controls/button.h"

class UIEditCtrl2;
class UIScrollBar3;
class UITVBitmapButton;
class UITVTextButton;

// Made by the window and handed to the tree view, which owns it from then on.
struct UITreeViewNode {
    UITreeViewNode() = default;
    // Deletes the children with the node.
    ~UITreeViewNode();
    UITreeViewNode(const UITreeViewNode&) = delete;
    UITreeViewNode& operator=(const UITreeViewNode&) = delete;
    // At most 349 bytes, as the name field holds.
    void SetName(const std::string& name);
    bool HasIcons() const { return m_openIcon != nullptr; }
    bool IsInside(const UITreeViewNode* ancestor) const;

    int32_t m_key = 0;
    int32_t m_expanded = 0;
    int32_t m_pictureIndex = -1;
    std::string m_name;
    uint8_t m_draggable = 0;
    uint8_t m_container = 0;
    int32_t m_key2 = 0;
    UITreeViewNode* m_parent = nullptr;
    UITVBitmapButton* m_closedIcon = nullptr;
    UITVBitmapButton* m_openIcon = nullptr;
    UITVTextButton* m_textButton = nullptr;
    std::list<UITreeViewNode*> m_children;
    std::vector<std::string> m_pictureNames;
};

// A node's name: reports presses, entries, releases and clicks to the tree view without capture.
class UITVTextButton : public UIButton {
public:
    ~UITVTextButton() override = default;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseLeave(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;

    void SetCaption(const std::string& text);
    void FitToText();
    // The caption cut with "..." when the width does not hold it; the height as given.
    void FitToWidth(int width, int height);
    void SetTint(int flag, uint32_t colour);

    uint8_t m_highlighted = 0;
    uint8_t m_tinted = 0;
    uint8_t m_pressed = 0;
    uint8_t m_framed = 0;
    uint8_t m_filled = 0;
    uint32_t m_frameColour = 0;
    uint32_t m_fillColour = 0xFFFFFF;
    uint32_t m_textColour = 0x000000;
    uint32_t m_outlineColour = 0xFFFFFF;
    uint32_t m_tintColour = 0x000000;
    uint8_t m_outlined = 0;
    int32_t m_fontHeight = 12;
    int32_t m_fontType = 0;
    std::string m_shownText;
    UITreeViewNode* m_node = nullptr;

private:
    // The node with the point in the tree view's coordinates: x as given, y the button's middle.
    void Report(int msg, int x);
    int Padding() const { return m_framed ? 4 : 2; }
};

// A node's open or closed icon: a left click reports 100, a right press 101.
class UITVBitmapButton : public UIBitmapButton {
public:
    ~UITVBitmapButton() override = default;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;

    UITreeViewNode* m_node = nullptr;
};

class UITreeView : public UIWindow {
public:
    ~UITreeView() override;
    void Resize(int w, int h) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    virtual void UpdateScrollBar();

    void Create(int w, int h);
    // Takes the node in every case: a node whose keys its parent already holds is deleted and the
    // one already there is the answer.
    UITreeViewNode* InsertNode(UITreeViewNode* node, bool atFront);
    UITreeViewNode* FindChild(UITreeViewNode* parent, int key, int key2);
    bool RemoveChild(UITreeViewNode* parent, int key, bool keepSubtree);
    // Removes exactly this node; a kept subtree is the caller's.
    bool RemoveNode(UITreeViewNode* node, bool keepSubtree);
    void DeleteSubtree(UITreeViewNode* node);
    void HideAll(const std::list<UITreeViewNode*>& children);
    void Reset();
    int VisibleRows() const { return m_rowHeight > 0 ? m_h / m_rowHeight : 0; }

    UIScrollBar3* m_scrollBar = nullptr;
    int32_t m_barShown = 0;
    UITreeViewNode* m_root = nullptr;
    UITreeViewNode* m_selected = nullptr;
    UITreeViewNode* m_dragged = nullptr;
    UITreeViewNode* m_dropTarget = nullptr;
    UITreeViewNode* m_edited = nullptr;
    UIEditCtrl2* m_renameEdit = nullptr;
    int32_t m_spacing = 5;
    int32_t m_rowHeight = 20;
    int32_t m_rowCount = 0;
    int32_t m_firstRow = 0;
    uint8_t m_pointerInside = 0;
    uint32_t m_dropColour = 0;

private:
    static UITreeViewNode* MakeRoot();
    void MakeIcons(UITreeViewNode* node, int id);
    void MakeTextButton(UITreeViewNode* node, int id);
    // Links the node under its parent with the buttons its place needs.
    void Attach(UITreeViewNode* node, bool atFront);
    void Unlink(UITreeViewNode* parent, std::list<UITreeViewNode*>::iterator child, bool keepSubtree);
    // Forgets the selection, drag and rename pointers that lie in a subtree about to go.
    void ForgetPointersInto(const UITreeViewNode* node);
    int LayOutChildren(UITreeViewNode* parent, int x, int y, int& rowStep);
    void LayOutRow(UITreeViewNode* node, int t, int y, int& rowStep);
    int ScrollTo(int first);
    void Toggle(UITreeViewNode* node);
    void EnterName(UITreeViewNode* node);
    void Drop();
    void Rename(UITreeViewNode* node, int mode, int value);
    void PassMouseToParent(bool down, int x, int y);
};
