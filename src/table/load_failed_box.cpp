// The table manager's load warning.
#include "table/load_failed_box.h"

#include "platform/dialog.h"

// Fills in a platform box request around the caller's text and shows it.
void ShowLoadFailedBox(const char* text) {
    platform::MessageBoxRequest box;
    box.text = text;
    box.caption = "Load Failed";
    box.icon = platform::BoxIcon::Warning;
    platform::ShowMessageBox(box);
}
