// Error boxes: whoever shows the screen is first asked to step aside so the box can be seen.
#include "core/error_box.h"

#include <cstdio>
#include <string>

#include "platform/log.h"
#include "platform/window.h"

namespace {
ErrorBoxCover g_cover = nullptr;
// How many CErrorBoxesToLog the thread is under.
thread_local int t_boxesToLog = 0;
}  // namespace

void SetErrorBoxCover(ErrorBoxCover cover) { g_cover = cover; }

CErrorBoxesToLog::CErrorBoxesToLog() { ++t_boxesToLog; }
CErrorBoxesToLog::~CErrorBoxesToLog() { --t_boxesToLog; }

platform::BoxAnswer ShowErrorBox(std::string_view text) {
    if (t_boxesToLog > 0) {
        platform::log::Write(platform::log::Category::Ui, platform::log::Level::Error,
                             "[Error] " + std::string(text));
        return platform::BoxAnswer::Ok;
    }
    if (g_cover) g_cover();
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
