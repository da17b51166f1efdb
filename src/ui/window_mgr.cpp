// The window manager's lists: adding, raising, queuing and destroying windows, and finding them by id.
#include "ui/window_mgr.h"

#include <algorithm>

#include "context/window_ids.h"
#include "render/scene_renderer.h"
#include "render/surface.h"
#include "ui/drag_info.h"
#include "ui/snap_mgr.h"
#include "ui/ui_replay_port.h"
#include "ui/web_browser.h"
#include "ui/window.h"
#include "ui/window_messages.h"

// Owns the top-level windows through one draw list, ordered from the bottom window to the topmost:
// raising moves a window to the end, and hit tests walk back from there. Lookups by id read a
// member array for a fixed set of ids and a map for the others, so registering fills both. Closing
// takes two steps: RemoveWindow queues a window, and DestroyQueuedWindows later unlinks it, lets
// it store its state and deletes it. ForgetWindow drops the manager's remaining pointers to a
// window that is going away.
CStaticObject<UIWindowMgr> g_windowMgrObject;
// constinit binds the reference at compile time, so static initialisers in other files never see
// it unbound.
constinit UIWindowMgr& g_windowMgr = g_windowMgrObject.Object();

namespace {

// The ids whose window member GetWindow reads rather than the id map.
constexpr int kMemberIds[] = {1,   3,   13,  27,  28,  30,  33,  34,  37,  60,  61,  63, 88,
                              103, 113, 114, 120, 125, 126, 134, 135, 196, 203, 204, 205};

// Guards indexing of m_windowMembers; the upper bound is exclusive.
bool InRange(int id) { return id >= 0 && id < kWindowIdCount; }

// Compares addresses only, so the pointer may name a window that is already deleted.
template <class Container>
bool Contains(const Container& list, const UIWindow* window) {
    return std::find(list.begin(), list.end(), window) != list.end();
}

}  // namespace

UIWindowMgr::UIWindowMgr() { ClearWndFlags(); }

UIWindowMgr::~UIWindowMgr() {
    // Goes first because each window still runs StoreInfo and its destructor, which need the
    // manager's other data in place.
    RemoveAllWindows();
    ReleaseCenterPicture();
    ClearSavedRects();
}

// The size itself is read from the renderer; only the chat window's default top follows it.
void UIWindowMgr::SetScreenSize(int, int height) {
    m_rectInfo.m_chatWndX = 0;
    // Puts the chat window flush with the bottom edge: height 600 with a chat height of 120 gives
    // a top of 480.
    m_rectInfo.m_chatWndY = height - m_rectInfo.m_chatWndHeight;
}

int UIWindowMgr::GetScreenWidth() const {
    // Before a renderer exists, callers get the 640 x 480 design size rather than zero.
    return g_sceneRendererState.renderer ? g_sceneRendererState.renderer->GetWidth() : 640;
}
int UIWindowMgr::GetScreenHeight() const {
    return g_sceneRendererState.renderer ? g_sceneRendererState.renderer->GetHeight() : 480;
}

CWebBrowser* UIWindowMgr::FindBrowser(platform::WindowHandle window) const {
    auto it = m_browsers.find(window);
    return it == m_browsers.end() ? nullptr : it->second;
}

bool UIWindowMgr::IsBrowserActive() const {
    return std::any_of(m_browsers.begin(), m_browsers.end(),
                       [](const auto& entry) { return entry.second->IsShown(); });
}

void UIWindowMgr::DeleteAllBrowsers() {
    for (const auto& [window, browser] : m_browsers) delete browser;
    m_browsers.clear();
    // Both pointers are aliases into the map, so they must not outlive the browsers deleted above.
    m_currentBrowser = m_mainBrowser = nullptr;
}

void UIWindowMgr::RegisterWindow(int id, UIWindow* window) {
    AddWindow(window);
    m_idMap[id] = window;
    // An id outside the array is still found through the map. Registering a second window under
    // the same id redirects the lookup but leaves the first in the draw list.
    if (InRange(id)) m_windowMembers[id] = window;
}

void UIWindowMgr::AddWindow(UIWindow* window) { m_drawList.push_back(window); }

void UIWindowMgr::AddWindowFront(UIWindow* window) { m_drawList.push_front(window); }

void UIWindowMgr::MoveToEnd(UIWindow* window) {
    auto it = std::find(m_drawList.begin(), m_drawList.end(), window);
    // splice relinks the node without copying it, so iterators into the list stay valid. Null, or
    // a window that is not in the draw list, changes nothing.
    if (window && it != m_drawList.end()) m_drawList.splice(m_drawList.end(), m_drawList, it);
}

void UIWindowMgr::RaiseCompanionWindow(UIWindow* window) {
    if (window->m_id == window_ids::kItemCollectionWnd)
        MoveToEnd(GetWindow(window_ids::kItemCollectionCompareWnd));
    if (window->m_id == window_ids::kCombinedCardItemCollectionWnd)
        MoveToEnd(GetWindow(window_ids::kCombinedCardCompareWnd));
}

void UIWindowMgr::BringToFront(UIWindow* window) {
    // While the world map or the character creation window exists, the order is frozen and no
    // other window can rise above it.
    if (!window || GetWindow(window_ids::kWorldMapWnd) || GetWindow(window_ids::kMakeCharWnd)) return;
    // The companion goes first, so it ends directly below its window.
    RaiseCompanionWindow(window);
    MoveToEnd(window);
}

// Only queues the window: it stays alive and in the draw list until DestroyQueuedWindows, so a
// window may ask for its own removal from inside a handler. It must not be null, since the queue's
// entries are dereferenced.
void UIWindowMgr::RemoveWindow(UIWindow* window) {
    for (int id : {window_ids::kSelectCharWnd, window_ids::kSelCharForUServerWnd, window_ids::kChangeNameWnd})
        if (m_windowMembers[id] == window) m_windowMembers[id] = nullptr;
    if (m_hoverWnd == window) m_hoverWnd = nullptr;
    m_deleteQueue.push_back(window);
}

void UIWindowMgr::StoreAndDelete(UIWindow* window) {
    g_snapMgr.RemoveWindow(window);
    // StoreInfo reads the live window, so it has to come before the delete. Callers take the
    // window out of the draw list first.
    window->StoreInfo();
    delete window;
}

void UIWindowMgr::DestroyWindowNow(UIWindow* window) {
    auto it = std::find(m_drawList.begin(), m_drawList.end(), window);
    // A top-level window that has left the draw list is not deleted a second time.
    if (it == m_drawList.end()) return;
    m_drawList.erase(it);
    RemoveWindowRect(window);
    StoreAndDelete(window);
}

void UIWindowMgr::DestroyQueuedWindows() {
    // The queue is tested again on each round, so windows queued while another is being destroyed
    // go in the same pass.
    while (!m_deleteQueue.empty()) {
        UIWindow* window = m_deleteQueue.front();
        m_deleteQueue.pop_front();
        // A control queued by its own window leaves that window's children.
        if (window->m_parent) {
            window->m_parent->RemoveChild(window);
            continue;
        }
        // The window's destructor clears every alias of it and of its descendants, the capture,
        // focus, modal and hover pointers among them, without a focus notification.
        DestroyWindowNow(window);
    }
}

void UIWindowMgr::RemoveAllWindows() {
    std::list<UIWindow*> windows;
    // The walk uses a local list because ForgetWindow erases from m_drawList, which could
    // otherwise invalidate the iterator during a delete.
    windows.swap(m_drawList);
    for (UIWindow* window : windows) StoreAndDelete(window);
    DeleteAllBrowsers();
    m_deleteQueue.clear();
    m_rectMap.clear();
    ClearWindowPointers();
    // The replay's windows have stored what they showed: the player's layout comes back over it.
    if (!g_uiReplay.IsReplayPlayback()) PutBackPlayerLayout();
}

// Drops references and frees nothing, so the windows must already be deleted or be kept alive by
// other entries.
void UIWindowMgr::ClearWindowPointers() {
    m_idMap.clear();
    m_subChatWnds.clear();
    m_captureWnd = m_focusEdit = m_modalWnd = m_hoverWnd = nullptr;
    m_windowMembers.fill(nullptr);
    m_lastModalBox = nullptr;
}

void UIWindowMgr::RemoveGameWindows() {
    UIWindow* chat = GetWindow(window_ids::kChatWnd);
    // Without a chat window there is nothing to keep, and this becomes a full removal.
    if (!chat) {
        RemoveAllWindows();
        return;
    }
    std::vector<UIWindow*> kept{chat};
    for (const auto& [index, window] : m_subChatWnds) kept.push_back(window);
    for (auto it = m_drawList.begin(); it != m_drawList.end();) {
        UIWindow* window = *it;
        if (Contains(kept, window)) {
            ++it;
            continue;
        }
        // The node is unlinked and the iterator moved on before the delete, so ForgetWindow finds
        // no node of this window left to erase.
        it = m_drawList.erase(it);
        StoreAndDelete(window);
    }
    std::erase_if(m_deleteQueue, [&](UIWindow* w) { return !Contains(kept, w); });
    std::erase_if(m_rectMap, [&](const auto& entry) { return !Contains(kept, entry.first); });
    // ClearWindowPointers empties the sub-chat map and the member array, so what belongs to the
    // kept windows is copied out here and put back afterwards. The id map stays empty.
    const auto subChats = m_subChatWnds;
    const std::array<int, 4> keptIds = {window_ids::kChatWnd, window_ids::kSubChatFirstPaneWnd,
                                        window_ids::kSubChatSecondPaneWnd, window_ids::kSubChatMiniWnd};
    std::array<UIWindow*, 4> keptMembers;
    for (size_t i = 0; i < keptIds.size(); ++i) keptMembers[i] = m_windowMembers[keptIds[i]];
    ClearWindowPointers();
    for (size_t i = 0; i < keptIds.size(); ++i) m_windowMembers[keptIds[i]] = keptMembers[i];
    m_subChatWnds = subChats;
}

// The pointer is compared but never dereferenced, so this can run while the window is being
// destroyed. A new manager field that holds a window pointer needs clearing here too.
void UIWindowMgr::ForgetWindow(UIWindow* window) {
    if (m_inputTarget == window) m_inputTarget = nullptr;
    if (m_lookedEdit == window) m_lookedEdit = nullptr;
    std::erase(m_timedRefreshList, window);
    std::erase(m_drawList, window);
    std::erase(m_deleteQueue, window);
    for (UIWindow** alias : {&m_captureWnd, &m_focusEdit, &m_modalWnd, &m_hoverWnd, &m_lastModalBox})
        if (*alias == window) *alias = nullptr;
    // The array is indexed by id, so its slots are set to null rather than erased, unlike the map
    // entries below.
    std::replace(m_windowMembers.begin(), m_windowMembers.end(), window, static_cast<UIWindow*>(nullptr));
    std::erase_if(m_idMap, [window](const auto& entry) { return entry.second == window; });
    std::erase_if(m_subChatWnds, [window](const auto& entry) { return entry.second == window; });
    std::erase_if(m_whisperWnds, [window](const auto& entry) { return entry.second == window; });
    m_rectMap.erase(window);
}

UIWindow* UIWindowMgr::GetWindow(int id) const {
    // For these ids the array alone decides: a null slot gives null even if the id map has an
    // entry.
    if (std::find(std::begin(kMemberIds), std::end(kMemberIds), id) != std::end(kMemberIds))
        return m_windowMembers[id];
    // During replay playback the shared default id stands for the latest modal box, whatever the
    // map holds.
    if (id == kDefaultWindowId && g_uiReplay.IsReplayPlayback()) return m_lastModalBox;
    auto it = m_idMap.find(id);
    return it == m_idMap.end() ? nullptr : it->second;
}

void UIWindowMgr::ToLocal(const UIWindow* window, int x, int y, int& localX, int& localY) {
    int originX = 0, originY = 0;
    // Turns the window's own (0, 0) into its screen origin. With an origin of (100, 50), the
    // screen point (130, 70) becomes the local point (30, 20).
    window->ClientToScreen(&originX, &originY);
    localX = x - originX;
    localY = y - originY;
}

UIWindow* UIWindowMgr::HitTest(int x, int y) const {
    for (auto it = m_drawList.rbegin(); it != m_drawList.rend(); ++it) {
        UIWindow* hit = (*it)->HitTest(x, y);
        // A hidden hit does not end the search; the windows below it are still tried.
        if (hit && hit->m_show) return hit;
    }
    return nullptr;
}

bool UIWindowMgr::ProcessDrop(int x, int y, DragInfo* drag) {
    UIWindow* window = HitTest(x, y);
    if (!window) return false;
    int localX, localY;
    ToLocal(window, x, y, localX, localY);
    window->RecordItemDrop(localX, localY, drag, -1);
    // Set before OnDrop, so the handler already finds the target in the drag record.
    drag->m_dropTarget = window;
    window->OnDrop(localX, localY, drag);
    return true;
}

void UIWindowMgr::AddUniqueWindow(UIWindow* window) {
    if (!Contains(m_timedRefreshList, window)) m_timedRefreshList.push_back(window);
}

void UIWindowMgr::OnSecondTick() {
    std::list<UIWindow*> windows;
    // Emptying the list first makes each entry good for one tick. A window that adds itself again
    // during Invalidate waits for the next one.
    windows.swap(m_timedRefreshList);
    for (UIWindow* window : windows) window->Invalidate();
}

// The caller must provide room for one id per window in the draw list, as no size is passed. Ids
// come out from the bottom window to the topmost.
int UIWindowMgr::GetWindowIds(int* out) const {
    if (!out) return 0;
    int count = 0;
    for (const UIWindow* window : m_drawList) out[count++] = window->m_id;
    return count;
}

void UIWindowMgr::RefreshSlotWindows() {
    for (int id : {window_ids::kItemWnd, window_ids::kShortCutWnd, window_ids::kQuickSlotWnd})
        if (UIWindow* window = GetWindow(id)) window->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
}

void UIWindowMgr::SetFocusEdit(UIWindow* edit) {
    // The old edit is told while m_focusEdit still points to it, and the new one only after the
    // switch. Passing null just clears the focus.
    if (m_focusEdit) m_focusEdit->OnKillFocus();
    m_focusEdit = edit;
    m_lookedEdit = nullptr;  // a new focus is drawn at once
    if (m_focusEdit) m_focusEdit->OnSetFocus();
}

void UIWindowMgr::KillFocusEdit() {
    // Only notifies the edit; m_focusEdit keeps pointing to it.
    if (m_focusEdit) m_focusEdit->OnKillFocus();
}
