// Message boxes on SDL, each noted in the log; the log alone when nobody can see them. The pointer
// is let out of the game window while a box is up, or its buttons could not be clicked.
#include "platform/dialog.h"

#include <SDL.h>

#include <mutex>

#include "platform/codepage.h"
#include "platform/display_presence.h"
#include "platform/log.h"
#include "platform/mouse.h"
#include "platform/window_internal.h"

namespace platform {
namespace {

// Shows message boxes and keeps the clipboard, with a stand-by for each when there is no screen. A
// box request first goes to the hook, if one is set, and ends there without being logged.
// Otherwise it is logged, answered with its default when no display is interactive, and only then
// converted to UTF-8 and shown through SDL. The mutex guards the hook, not the clipboard text.
std::mutex g_hookMutex;
MessageBoxHook g_hook;

// "[caption] text": what the player is told stays on the record, seen or not.
void LogBox(const MessageBoxRequest& request) {
    log::Write(log::Category::Ui, log::Level::Warn, "[" + request.caption + "] " + request.text);
}

BoxAnswer DefaultAnswer(BoxButtons buttons) {
    return buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
}

Uint32 IconFlag(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Error: return SDL_MESSAGEBOX_ERROR;
        case BoxIcon::Warning: return SDL_MESSAGEBOX_WARNING;
        default: return SDL_MESSAGEBOX_INFORMATION;
    }
}

BoxAnswer ShowOnScreen(const MessageBoxRequest& request, const std::string& text,
                       const std::string& caption) {
    SDL_MessageBoxButtonData buttons[2]{};
    int count = 0;
    auto add = [&](BoxAnswer answer, const char* label, Uint32 flags) {
        // The answer's enum value serves as the SDL button id, so the pressed id casts straight
        // back to a BoxAnswer.
        buttons[count++] = SDL_MessageBoxButtonData{flags, static_cast<int>(answer), label};
    };
    switch (request.buttons) {
        case BoxButtons::Ok:
            // The only button takes both keys, so Enter and Escape alike close the box.
            add(BoxAnswer::Ok, "OK",
                SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
            break;
        case BoxButtons::OkCancel:
            add(BoxAnswer::Ok, "OK", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
            add(BoxAnswer::Cancel, "Cancel", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
            break;
        case BoxButtons::YesNo:
            add(BoxAnswer::Yes, "Yes", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
            add(BoxAnswer::No, "No", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
            break;
    }
    SDL_MessageBoxData data{};
    data.flags = IconFlag(request.icon);
    data.window = request.hasOwner ? MainSdlWindow() : nullptr;
    data.title = caption.c_str();
    data.message = text.c_str();
    data.numbuttons = count;
    data.buttons = buttons;
    int pressed = -1;
    // pressed stays negative when the box is closed without a button; that and a failed call both
    // count as the default answer, which for YesNo is Yes.
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) return DefaultAnswer(request.buttons);
    return static_cast<BoxAnswer>(pressed);
}

}  // namespace

BoxAnswer ShowMessageBox(const MessageBoxRequest& request) {
    // A named object, so the pointer stays free until the function returns, after the box has
    // closed.
    const PointerHoldPause pointerFree;
    {
        std::lock_guard lock(g_hookMutex);
        // The hook runs with the mutex held, so it must not open a box or set a hook itself: the
        // mutex is not recursive.
        if (g_hook) return g_hook(request);
    }
    LogBox(request);
    if (!HasInteractiveDisplay()) return DefaultAnswer(request.buttons);
    const int cp = ActiveCodePage();
    return ShowOnScreen(request, CodePageToUtf8(request.text, cp), CodePageToUtf8(request.caption, cp));
}

int ShowButtonBox(const MessageBoxRequest& request, const std::vector<BoxButton>& buttons, int defaultId) {
    const PointerHoldPause pointerFree;
    {
        std::lock_guard lock(g_hookMutex);
        if (g_hook) {
            // The hook sees the request, but its BoxAnswer is dropped, as it has no meaning among
            // the caller's own ids.
            g_hook(request);
            return defaultId;
        }
    }
    LogBox(request);
    if (!HasInteractiveDisplay()) return defaultId;
    const int cp = ActiveCodePage();
    // These strings must outlive the SDL call, because box keeps only pointers into them. The
    // button labels are passed as they are, without conversion, so they have to be UTF-8 already.
    const std::string text = CodePageToUtf8(request.text, cp);
    const std::string caption = CodePageToUtf8(request.caption, cp);
    std::vector<SDL_MessageBoxButtonData> data;
    for (const BoxButton& b : buttons)
        data.push_back({b.id == defaultId ? Uint32(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) : 0u, b.id,
                        b.label.c_str()});
    SDL_MessageBoxData box{};
    box.flags = IconFlag(request.icon);
    box.window = request.hasOwner ? MainSdlWindow() : nullptr;
    box.title = caption.c_str();
    box.message = text.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    int pressed = -1;
    // A negative result means that no button was pressed, so button ids must be 0 or more to be
    // told apart from it.
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) return defaultId;
    return pressed;
}

void SetMessageBoxHook(MessageBoxHook hook) {
    std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}

namespace {
// Without a screen the clipboard is the process's own, so copy and paste still meet.
std::string g_localClipboard;

// SDL's clipboard belongs to its video subsystem, so a display alone is not enough before that is
// started.
bool HasSystemClipboard() { return HasInteractiveDisplay() && SDL_WasInit(SDL_INIT_VIDEO); }
}  // namespace

bool SetClipboardText(const std::string& utf8) {
    if (!HasSystemClipboard()) {
        g_localClipboard = utf8;
        return true;
    }
    return SDL_SetClipboardText(utf8.c_str()) == 0;
}

bool GetClipboardText(std::string& utf8) {
    if (!HasSystemClipboard()) {
        utf8 = g_localClipboard;
        return true;
    }
    char* text = SDL_GetClipboardText();
    // On failure the caller's string is left unchanged.
    if (!text) return false;
    utf8 = text;
    // SDL allocated this copy, so it goes back through SDL_free once utf8 holds its own.
    SDL_free(text);
    return true;
}

}  // namespace platform
