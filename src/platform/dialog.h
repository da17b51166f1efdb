// Modal message boxes, each written to the log. Without a display they answer the default button.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class BoxButtons { Ok, OkCancel, YesNo };
enum class BoxIcon { None, Error, Warning, Information };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string text;     // in the active code page
    std::string caption;  // in the active code page
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::None;
    bool hasOwner = false;  // owned by the main window
};

// Blocks until the player answers. The texts are converted from the active code page for display.
BoxAnswer ShowMessageBox(const MessageBoxRequest& request);

// A box with buttons of its own; the answer is the pressed button's id. Without a display, under a
// test hook or when the box is closed, the answer is defaultId.
struct BoxButton {
    int id = 0;
    std::string label;
};
int ShowButtonBox(const MessageBoxRequest& request, const std::vector<BoxButton>& buttons, int defaultId);

// Lets tests see every box and answer it; an empty hook restores the normal behaviour.
using MessageBoxHook = std::function<BoxAnswer(const MessageBoxRequest&)>;
void SetMessageBoxHook(MessageBoxHook hook);

// The clipboard's text in UTF-8; without a screen it is a clipboard of this process only.
bool SetClipboardText(const std::string& utf8);
bool GetClipboardText(std::string& utf8);

}  // namespace platform
