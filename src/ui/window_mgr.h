// The window manager: the top-level windows in z-order, mouse routing, per-frame processing,
// composing on the screen, deferred deletion and the replay state blocks.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/static_object.h"
#include "platform/window.h"
#include "ui/key_context.h"
#include "ui/login_backdrop.h"
#include "ui/rect_info.h"
#include "ui/window_rects.h"

class UIWindow;
struct UIWindowRow;
class CRes;
class CSurface;
class CWebBrowser;
struct DragInfo;
struct UIMouseInput;
struct UIRecordPlayback;
class UISubChatHisWnd;

// A chat line kept while no chat window exists, with its colour and kind.
struct UIPendingChatLine {
    std::string text;
    uint32_t colour = 0;
    bool secondKind = false;
    intptr_t val2 = 0, val3 = 0;
};

// Window ids run from 0 to 272; the flag table and the window members cover 274 of them.
constexpr int kWindowIdCount = 274;
constexpr int kMaxWindowId = 272;
constexpr int kWndFlagCount = 8;
// The per-window flags by index.
constexpr int kFlagActsOnClick = 3, kFlagRecordItems = 5, kFlagRecordEditTexts = 6, kFlagRecordState = 7;

class UIWindowMgr {
public:
    UIWindowMgr();
    virtual ~UIWindowMgr();
    UIWindowMgr(const UIWindowMgr&) = delete;
    UIWindowMgr& operator=(const UIWindowMgr&) = delete;

    // The frame, in the order the modes call it.
    int ProcessInput();
    void ProcessWindows();
    void BeginFrame();
    void OnDraw();

    void AddWindow(UIWindow* window);
    void AddWindowFront(UIWindow* window);
    void BringToFront(UIWindow* window);
    void RemoveWindow(UIWindow* window);
    void DestroyWindowNow(UIWindow* window);
    void RemoveAllWindows();
    void ClearWindowPointers();
    void RemoveGameWindows();
    UIWindow* GetWindow(int id) const;
    UIWindow* HitTest(int x, int y) const;
    bool ProcessDrop(int x, int y, DragInfo* drag);
    void InvalidateAllWindows();
    void InvalidateDataWindows();
    // Whether a shown window's picture changes in the next frame.
    bool WantsFrame() const;
    void AddUniqueWindow(UIWindow* window);
    void OnSecondTick();
    // Called by every window's destructor: no list, map or pointer of the manager names it afterwards.
    void ForgetWindow(UIWindow* window);
    int GetWindowIds(int* out) const;
    void BroadcastMouseLeave(int x, int y);
    void RedrawFocusEditOnChange();
    void RefreshSlotWindows();
    // The rectangle map that frame windows snap to; entries change only while docking is on.
    void UpdateWindowRect(UIWindow* frame);
    void RemoveWindowRect(UIWindow* frame);
    // Turns the docking switch on or off; off empties the map.
    void SetWindowDocking(int on);
    // The offset that snaps the frame to the screen edges, then to the recorded windows.
    void GetSnapOffset(UIWindow* frame, int* dx, int* dy, bool excludeDocked) const;
    void ClearSavedRects() { m_savedRects.clear(); }

    // Replay state blocks.
    std::vector<uint8_t> GetReplayState();
    int ApplyReplayState(std::span<const uint8_t> bytes);
    std::vector<uint8_t> GetReplayOptionBlock() const;
    int ApplyReplayOptionBlock(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> GetEmptyReplayBlock();
    static int SkipReplayBlock(std::span<const uint8_t> bytes);

    // Per-window-id flags.
    void ClearWndFlags();
    int GetWndFlag(int flag, int id) const;

    // Capture and edit focus.
    void SetCapture(UIWindow* window) { m_captureWnd = window; }
    UIWindow* GetCapture() const { return m_captureWnd; }
    void ReleaseCapture() { m_captureWnd = nullptr; }
    void SetFocusEdit(UIWindow* edit);
    UIWindow* GetFocusEdit() const { return m_focusEdit; }
    void KillFocusEdit();

    // The window factory: makes the window of an id (or shows the existing one); null for ids
    // without a class and for the rows that give null.
    UIWindow* MakeWindow(int id);
    // Queues the window of an id for destruction; false while a modal window is open.
    bool DeleteWindow(int id);
    UIWindow* MakeWindowByLuaInfo(int id);
    void DeleteLuaInfoWindow(int id);
    void SaveLuaWindowRect(int id);
    // The recent id list: most recent first; untracked ids never enter it.
    bool IsUntrackedId(int id) const;
    void TouchWindowId(int id);
    void UntrackWindowId(int id);
    int GetLastOpenedId() const;
    bool SendCloseCommand(int id);
    // Enters a made window under its id: the draw list, the id map and its window member.
    void RegisterWindow(int id, UIWindow* window);

    void SetScreenSize(int width, int height);
    // The renderer's size; 640 x 480 before there is a renderer.
    int GetScreenWidth() const;
    int GetScreenHeight() const;
    void ReleaseCenterPicture();
    // The loading picture drawn by BeginFrame; null removes it.
    void SetCenterPicture(CRes* bitmap);
    void DrawBitmapToScreen(int x, int y, CRes* bitmap);
    // The login mode's frame: the backdrop, then the corner text.
    void DrawLoginBackground();
    void DrawCornerText();

    // The saved layout: read once at start after the screen size, written once at exit.
    void LoadRectInfo();
    void SaveRectInfo();
    // A replay plays on the player's layout but leaves it as it found it: kept when playback starts,
    // it comes back once playback has ended and its windows are gone (or at the save).
    void KeepLayoutForReplay();
    void SetDefaultRectInfo();
    // The chosen character's shortcut bar slots: loaded when the character is chosen, saved when the
    // game mode exits. A missing key leaves the client context's slots as they are.
    void LoadShortcutSlots();
    void SaveShortcutSlots();
    // Keyboard routing and hot keys. OnKeyDown is true when the key was consumed; pressed is 0 for a
    // held key's repeats.
    bool OnKeyDown(uint32_t vkey, platform::LParam keyData, int pressed);
    bool ProcessKeyDown(uint32_t vkey, int pressed);
    bool ProcessHotKey(int translateResult);
    int GetHotKeyBehavior();
    bool SendEnterKey();
    void SendKeyUp();
    void SendKeyDown();
    void SendKeyLeft();
    void SendKeyRight();
    void SendPageUp();
    void SendPageDown();
    void FocusChatEdit();
    void RestoreFocus();
    void FocusNextEdit();
    void FocusPrevEdit();
    void FocusFirstEdit();
    void FocusLastEdit();
    bool ShowWindow(int id, int flag);
    void ToggleAllWindows();
    void RunChatMacro(int n);
    // 0 Esc, 1 swallowed (hot-key editor over a modal box), 2 a lone modifier or Tab, 3 a Tab
    // combination, 4 a key (with or without modifier) is pending.
    int TranslateImeKey(uint32_t vkey, platform::LParam keyData);
    static bool IsReservedKey(uint32_t vkey);
    void OnServiceHotKey(int hotKeyId);
    bool SendShortcutGridKey(uint32_t vkey, platform::LParam keyData);
    bool IsFirstFocusable(UIWindow* window) const;
    bool IsLastFocusable(UIWindow* window) const;
    bool IsChatEditFocused() const;
    bool IsEditFocusedOutsideChat() const;
    void ResetChatInput();
    void HideChatWindow();
    int RefreshGuildWindows();
    static bool IsNameListed(const std::string& name);
    static void Send0x875Request(const std::string& name);
    UIKeyContext m_keyContext;
    // Message boxes. The modal ones run the current mode's frames until the box is answered and give
    // the pressed button's id: 143 when the program quits meanwhile, 144 when a modal window is
    // already open (which, with forward set, shows the new text) or the box went away unanswered.
    int ErrorMsg(const char* text, int kind, int enterIsYes, int forward, int timeMs, const char* caption,
                 int width, int height);
    // Without a running mode there is no frame to run: fallback answers in its place (144 when null).
    int ProcessModal(UIWindow* window, const std::function<int()>& fallback = nullptr);
    int EmailAddressMsg();
    int AutoReturnMsg(const char* text, int ms);
    // A box beside the game, not modal; null (after a system box) when six are already open.
    UIWindow* MakeMessageBox(const char* text, int kind, int enterIsYes, int timeMs, const char* caption,
                             int width, int height);
    // Shows a modal window and runs it: the common tail of the modal boxes.
    int RunModalWindow(UIWindow* window, const std::function<int()>& fallback);
    // Messages from outside the windows: chat lines, the loading text, the input-method candidates
    // and whisper windows; 1 only for message 14 when a whisper window was made. text is a CP949
    // text's address (a number for message 4).
    int SendMsg(int msg, intptr_t text, intptr_t val1, intptr_t val2, intptr_t val3);
    // Deletes the window, or makes it when nothing was deleted.
    void ToggleWindow(int id);
    // A message whose first value is a text, so no caller turns the text's address into a number.
    int SendText(int msg, const char* text, intptr_t val1 = 0, intptr_t val2 = 0, intptr_t val3 = 0) {
        return SendMsg(msg, reinterpret_cast<intptr_t>(text), val1, val2, val3);
    }
    // A whisper arrived: opens its window as the options say; false for the player's own name.
    bool OnWhisperReceived(const char* name, const char* text, uint32_t colour);
    void RegisterWhisperWnd(const std::string& name, UIWindow* window);
    void ForgetWhisperWnd(const std::string& name);
    void NotifyWhisperWnd(const std::string& name);
    void AddWhisperName(const std::string& name);
    void SelectOrAddListText(const std::string& name);
    UISubChatHisWnd* MakeSubChatWnd(int index, int x, int y, int w, int h);
    void DeleteSubChatWnd(int index);
    // Esc for a chat edit with the focus goes to its chat window as message 0.
    bool PassEscToChatEdit();
    // Hands the chat lines that came while no chat window existed to the chat window, oldest first.
    void FlushPendingChatLines();
    int OpenWhisperWnd(const char* name, const char* suffix);
    void ShowChatLine(bool secondKind, const char* text, uint32_t colour, intptr_t val2, intptr_t val3);

    // The browser made on first use, and the browsers pages ask for (at most five in all).
    CWebBrowser* GetWebBrowser(int width, int height);
    CWebBrowser* MakePopupBrowser(int width, int height);
    CWebBrowser* MakeBrowser(int width, int height);
    void DeleteBrowser(platform::WindowHandle window);
    CWebBrowser* m_mainBrowser = nullptr;

    // Interface records in replays. RecordUIValue writes a window-opened record while recording.
    void RecordUIValue(int value);
    // Applies one record of packet id 2222 in playback; the drop and the shop title go back through
    // playback for the game mode. False for a record refused as damaged.
    bool ApplyUIRecord(std::span<const uint8_t> bytes, UIRecordPlayback* playback);
    bool IsHotKeyAllowedInReplay(int hotKeyId) const;
    // At the start of playback: the stored windows start closed, the shortcut bar and the chat
    // window as the replay recorded them.
    void ApplyReplayWindowState(int shortcutShow, int chatShow);
    void SetRecordShow(const char* record, int value);
    // The browser registry; browsers enter it with the browser itself.
    CWebBrowser* FindBrowser(platform::WindowHandle window) const;
    bool IsBrowserActive() const;
    void ProcessBrowsers();
    void DeleteAllBrowsers();

    struct SavedRect {
        int32_t x = 0, y = 0, w = 0, h = 0;
    };

    // 1. id map, pending key and modifier
    std::map<int32_t, UIWindow*> m_idMap;
    int32_t m_pendingKey = 0, m_pendingModifier = 0;
    // 2. most recently opened or clicked first
    std::list<int32_t> m_recentIds;
    // 3.
    int32_t m_lastClickedFrameId = -1;
    // 4. keyboard bytes; key-passes-to-edit is set by each key press and lets characters reach the edits
    uint8_t m_isChatInputActive = 0;
    uint8_t m_keyPassesToEdit = 0;
    uint8_t m_bCanSetChatMode = 1;
    // 5. sub chat windows by index
    std::map<int32_t, UIWindow*> m_subChatWnds;
    // 6. layout options (the chat window's and the minimap's live in m_rectInfo)
    int32_t m_skillDescribeWndShow = 0;
    uint8_t m_byteOption = 1;
    int32_t m_option = 1;
    int32_t m_itemShopOption = 0;
    int32_t m_isSecondLanguage = 0;  // service type 19's second language, chosen on the connection list
    // The second language reads right to left.
    bool IsRightToLeft() const { return m_isSecondLanguage != 0; }
    // 7.
    uint8_t m_loginModeByte = 0;
    std::string m_homePageAddress;
    // 8. z-order: first drawn first, last on top
    std::list<UIWindow*> m_drawList;
    // 9.
    std::list<UIWindow*> m_deleteQueue;
    // 10. invalidated at the next one-second tick
    std::list<UIWindow*> m_timedRefreshList;
    // 11.
    std::map<UIWindow*, UIEdgeRect> m_rectMap;
    // 12.
    UIWindow* m_captureWnd = nullptr;
    UIWindow* m_focusEdit = nullptr;
    // The focused edit's look the windows last drew, and whose it was.
    const UIWindow* m_lookedEdit = nullptr;
    std::string m_focusEditLook;
    UIWindow* m_modalWnd = nullptr;
    UIWindow* m_hoverWnd = nullptr;
    // 13. window members by window id (non-owning aliases of the id map)
    std::array<UIWindow*, kWindowIdCount> m_windowMembers{};
    // 14. 0 while a modal window waits
    int32_t m_modalResult = 0;
    // 15.
    int32_t m_lastMouseX = -1, m_lastMouseY = -1;
    // 16.
    CSurface* m_centerPicture = nullptr;
    // 17. the screen size is read from the renderer (GetScreenWidth, GetScreenHeight)
    // 18. chat and hide-all state; m_chatText is the chat line being sent
    std::deque<UIPendingChatLine> m_pendingChatLines;  // at most 240 pieces of 94 bytes
    std::string m_chatText;
    std::map<std::string, UIWindow*> m_whisperWnds;
    int32_t m_hideAll = 0;
    // The display state; at 2 the status packets leave the player's marker alone.
    int32_t m_displayState = 0;
    std::map<int32_t, uint8_t> m_hideAllShown;
    // 19. the saved layout and interface options, and the player's own while a replay plays
    UIRectInfo m_rectInfo;
    std::optional<UIRectInfo> m_layoutBeforeReplay;
    // 20. browsers by their host window, and the current one (owned)
    std::map<platform::WindowHandle, CWebBrowser*> m_browsers;
    CWebBrowser* m_currentBrowser = nullptr;
    // 21. per-id flags
    int32_t m_wndFlags[kWindowIdCount][kWndFlagCount] = {};
    // 22. the last modal message box (the other four are window members)
    UIWindow* m_lastModalBox = nullptr;
    // 23. places of the windows laid out by the Lua layout
    std::map<int32_t, std::unique_ptr<SavedRect>> m_savedRects;
    // 24. the login backdrop's layout and the surfaces of screen pictures
    UIScreenPictures m_screenPictures;
    // 25. the loading window's next picture when they are shown in turn
    int32_t m_nextLoadingPicture = 0;

private:
    // The layout kept by KeepLayoutForReplay in place again.
    void PutBackPlayerLayout();
    // (x, y) on the screen in the window's own coordinates.
    static void ToLocal(const UIWindow* window, int x, int y, int& localX, int& localY);
    template <class... Args>
    void CallTarget(void (UIWindow::*handler)(Args...), Args... args);
    void DestroyQueuedWindows();
    // The frame's mouse events for the captured window or the window under the cursor.
    void Dispatch(UIWindow* target, int mx, int my, const UIMouseInput& mouse, bool captured);
    void HandOverHover(UIWindow* hit, int mx, int my);
    // Keyboard routing's steps.
    bool IsHotKeyEligible(uint32_t vkey) const;
    void ProcessEsc();
    bool SendEnterToFirstOf(std::initializer_list<int> ids);
    bool SendEnterToFrontQuestion();
    // Alt+F4 in the world: the quit window (48); false when the key is left to the system.
    bool AskBeforeQuitting();
    void SendToFrameWindows(int msg, bool shownOnly);
    void SendArrow(int msg, std::initializer_list<int> firstTakers, bool focusEditTakes);
    bool ProcessWindowHotKey(int behaviour);
    bool ProcessModeHotKey(int behaviour);
    bool ProcessReplayHotKey(int behaviour);
    void RaiseRootOf(UIWindow* window);
    void RaiseCompanionWindow(UIWindow* window);
    void MoveToEnd(UIWindow* window);
    void DrawWindow(UIWindow* window);
    void StoreAndDelete(UIWindow* window);
    // The factory's steps.
    bool IsRowShown(const char* record);
    void SetRowShowFlag(const UIWindowRow& row, int value);
    bool RowRefused(int id);
    void RowGeometry(const UIWindowRow& row, int* w, int* h, int* x, int* y);
    UIWindow* MakeRowWindow(const UIWindowRow& row);
    void RowMade(const UIWindowRow& row, UIWindow* window);
    void RowFollowUps(const UIWindowRow& row);
    void RowDeleted(const UIWindowRow& row);
    void ReopenSavedWindows();
    UIWindow* MakeSpecialWindow(int id);

    // The window whose mouse handlers run; cleared when a handler deletes it.
    UIWindow* m_inputTarget = nullptr;
    // Set by the first data-window refresh of a frame, cleared by BeginFrame.
    bool m_dataRefreshDone = false;
};

// Built and destroyed by the static-object list.
extern CStaticObject<UIWindowMgr> g_windowMgrObject;
extern UIWindowMgr& g_windowMgr;
