// Error boxes: a full-screen frame is first put out of the way so the box can be seen.
#include "app/error_box.h"

#include <cstdio>
#include <string>

#include "platform/window.h"
#include "render/display_device.h"

platform::BoxAnswer ShowErrorBox(std::string_view text) {
    if (g_displayDevice.HasDirectDraw()) g_displayDevice.ShowDesktopSurface();
    platform::MessageBoxRequest request;
    request.text = std::string(text);
    request.caption = "Error";
    request.hasOwner = platform::MainWindow() != nullptr;
    return platform::ShowMessageBox(request);
}

void ShowNumberBox(int n) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%d\n", n);
    ShowErrorBox(buffer);
}
