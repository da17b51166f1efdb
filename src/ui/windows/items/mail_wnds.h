// The mail windows: the list of received mails with the form that writes one (117), and one opened
// mail with its text and attachment (118).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/inventory_item.h"
#include "ui/frame_wnd.h"

class UIButton;
class UIChatHisBox3;
class UIEditCtrl;
class UIEditCtrl3;
class UIStaticText;
class UITextButton;

class UIMailListWnd : public UIFrameWnd {
public:
    static constexpr int kRowsPerPage = 7;

    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Places the controls of the current view and the page buttons' states.
    void Layout();
    // Empties the attachment, the money and the recipient; clearing also the title, body and page.
    void ResetForm(bool clear);
    // Back to the list view and redrawn, unless the window was opened to write only.
    void LeaveWriteView();
    // The pages of the mail list: seven mails to a page, a last page for a remainder.
    static int PageCount(size_t mails);

    uint8_t m_writeView = 0;
    uint8_t m_writeOnly = 0;
    int32_t m_page = 1;
    int32_t m_pageCount = 0;
    uint8_t m_moneyInputOpen = 0;
    InventoryItem m_attached;

    UITextButton* m_senders[kRowsPerPage] = {};
    UITextButton* m_titles[kRowsPerPage] = {};
    UITextButton* m_prevPage = nullptr;
    UITextButton* m_nextPage = nullptr;
    UIEditCtrl* m_recipientEdit = nullptr;
    UIEditCtrl* m_titleEdit = nullptr;
    UIEditCtrl3* m_bodyEdit = nullptr;
    UIEditCtrl* m_moneyEdit = nullptr;
    UIStaticText* m_moneyText = nullptr;
    UIButton* m_moneyInputButton = nullptr;
    UIButton* m_setMoneyButton = nullptr;
    UIButton* m_sendButton = nullptr;
    UIButton* m_cancelButton = nullptr;

private:
    void OnButton(int id);
    void OnTextButton(int id, intptr_t data);
    void Send();
    void OpenMoneyInput();
    void SetMoney();
    void TakePendingItem();
    void OpenWriteView(const char* name);
    void LayoutRows();
    void DrawRows();
};

class UIMailViewWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    InventoryItem m_attachment;
    int32_t m_money = 0;
    uint32_t m_boxColour = 0;
    UIChatHisBox3* m_textBox = nullptr;

private:
    bool HasItem() const;
    void OnButton(int id);
    void ShowMail(std::string_view body);
};

// The text of a mail body: the whole when its length is its first byte + 1, else up to 14 chunks of
// a length byte and that many characters (35 a line break, above 35 none), never past the body.
std::string MailBodyText(std::string_view body);
// The attachment area of both windows, in window coordinates.
bool IsOnMailItem(int x, int y);
