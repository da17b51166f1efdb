// The pictures, title buttons, ids and rules that the main chat window and its sub-windows share.
#pragma once
#include <string>

class UIBitmapButton;
class UIWindow;

// A picture of the chat windows' folder.
std::string ChatPicture(const char* name);
// A child button of parent with the three pictures, sized to the largest of them.
UIBitmapButton* MakeChatButton(UIWindow* parent, int id, const std::string& normal, const std::string& hover,
                               const std::string& pressed);
// A title button: base + "_a.bmp" at rest, base + "_b.bmp" under the pointer and pressed.
UIBitmapButton* MakeChatTitleButton(UIWindow* parent, int id, const std::string& base);

// The filter command and rules that the chat windows share.
constexpr int kChatFilterCommand = 152;
// The filter's reasons after the entry: 1 the entry went, 2 only refresh.
constexpr int kChatFilterEntryGone = 1, kChatFilterRefresh = 2;
constexpr int kChatFontHeight = 12;

// Whether tabs may be dragged out of the main window, docked back, renamed and resized.
bool ChatCanDragWnd();
// The filter window, when open, gets (6, 152, key, map, reason); map 1 the tabs, 0 the sub-windows.
void TellChatFilter(UIWindow* sender, int key, int map, int reason);
