// Screenshots of the modes: the date line, the numbered file names and the saving step.
#include "app/screenshot.h"

#include <cstdio>

#include "app/client_info.h"
#include "app/main_window.h"
#include "app/mode.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "core/shown_path.h"
#include "platform/fs.h"
#include "platform/window.h"
#include "render/debug_text.h"
#include "render/scene_renderer.h"
#include "res/bitmap_res.h"
#include "res/resource_cache.h"
#include "ui/check_file_name.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

// Carries out a pending screenshot request: draws the date line over the picture, finds a free
// file name, saves the picture and reports the outcome as a chat line. ProcessScreenShot drives
// the other functions in that order, and the line must be drawn before the renderer saves. The
// service type decides the account letters, the server name in the file name and the choice of
// format. g_screenShotCounter carries the file number on from one screenshot to the next.
CStaticObject<ScreenShotCounter> g_screenShotCounterObject;
constinit ScreenShotCounter& g_screenShotCounter = g_screenShotCounterObject.Object();

namespace {

constexpr uint32_t kSavedColor = 0xFF00, kFailedColor = 0x0000FF;
// Our own letters for the decimal digits 0-9 of the account number.
constexpr char kAccountLetters[] = "KXRMBQWZTJ";
const char* const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// White text with a black outline along the bottom edge, ending left of the logo in the lower right
// corner: the lower left corner holds the chat line, whose first characters it would hide.
void DrawDateLine(const std::string& line, const CBitmapRes* logo) {
    if (line.empty() || !g_sceneRendererState.renderer) return;
    const auto size = MeasureDebugText(line.c_str(), 0, 0, 12, 0);
    const int bottom = g_sceneRendererState.renderer->GetHeight();
    // Places the text's right end 8 pixels left of the logo: on a screen 1024 wide, a logo of 100
    // and a text of 200 give x = 716.
    const int x = g_sceneRendererState.renderer->GetWidth() - (logo ? int(logo->m_width) : 0) - 8 -
                  (size ? int(size->cx) : 0);
    const struct {
        int dx, dy;
        uint32_t color;
    } passes[] = {{1, 16, 0}, {-1, 16, 0}, {0, 15, 0}, {0, 17, 0}, {0, 16, 0xFFFFFF}};
    for (const auto& pass : passes) DrawDebugText(x + pass.dx, bottom - pass.dy, line.c_str(), pass.color);
}

}  // namespace

std::string AccountIdLetters(uint32_t accountId) {
    std::string out;
    // Goes through nine decimal places from the highest and drops leading zeros, while zeros
    // inside the number keep their letter: 2031 becomes RKMX. An id of 0 gives an empty string.
    for (uint32_t place = 100000000; place > 0; place /= 10) {
        const uint32_t digit = accountId / place % 10;
        if (digit != 0 || !out.empty()) out += kAccountLetters[digit];
    }
    return out;
}

std::string FormatScreenShotDateLine(const std::tm& local, int serviceType, uint32_t accountId) {
    // An empty result makes DrawDateLine draw nothing.
    if (serviceType == 0 && accountId == 0) return "";
    char line[128];
    // The weekday is folded into 0 to 6 before it indexes the table, so even -1 stays inside it
    // and gives 6, Saturday.
    std::snprintf(line, sizeof line, "%d/%02d/%02d/%s  %02d: %02d: %02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, kWeekdays[(local.tm_wday % 7 + 7) % 7], local.tm_hour,
                  local.tm_min, local.tm_sec);
    std::string out = line;
    if (serviceType == 0) out += "     " + AccountIdLetters(accountId);
    return out.substr(0, 127);
}

std::string NextScreenShotName(const std::string& folder, const std::string& caption,
                               const std::string& serverName, int serviceType, bool asBmp) {
    std::string base = folder + "\\" + caption + "screen";
    const char* extension = ".jpg";
    // Service type 15 leaves out the server name and stays with .jpg whatever asBmp says.
    if (serviceType != 15) {
        base += serverName;
        if (asBmp) extension = ".bmp";
    }
    for (;;) {
        char number[16];
        // The counter moves on for each name tried, so a later call does not test the same numbers
        // again: from 7, with 007 and 008 taken, the result is 009 and the next search starts at
        // 10. Three digits are a minimum; 1000 is written in full.
        std::snprintf(number, sizeof number, "%03d", g_screenShotCounter.next++);
        std::string name = base + number + extension;
        if (!platform::fs::Exists(name)) return name;
    }
}

void CMode::ProcessScreenShot() {
    if (!m_screenShotRequest) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto* logo = dynamic_cast<const CBitmapRes*>(CResourceCache::GetInstance().Get("scr_logo.bmp"));
    DrawDateLine(FormatScreenShotDateLine(local, g_serviceSettings.serviceType,
                                          g_clientContext.PlayerStatus().m_accountId),
                 logo);
    // Cleared before anything can fail, so that a folder that cannot be made does not bring the
    // request back every frame.
    m_screenShotRequest = 0;
    const std::string folder = g_mainWindowState.programFolder + "\\ScreenShot";
    if (!platform::fs::IsDirectory(folder) && !platform::fs::MakeDirectory(folder)) return;
    // Working on copies leaves the stored caption and server name as they are, whatever
    // CheckFileName does to its argument.
    std::string caption = m_screenShotCaption, server = g_clientContext.LoginValues().m_serverName;
    CheckFileName(caption);
    CheckFileName(server);
    // Read once, so the name and the format agree; on service type 15 the name always says JPEG.
    const bool asBmp = g_serviceSettings.serviceType != 15 && platform::GetKeyState(platform::VK_CONTROL) < 0;
    const std::string name =
        NextScreenShotName(folder, caption, server, g_serviceSettings.serviceType, asBmp);
    // Without a renderer nothing is saved, and the player gets the failure text.
    const bool saved = g_sceneRendererState.renderer &&
                       (asBmp ? g_sceneRendererState.renderer->SaveScreenshotBmp(name.c_str(), logo)
                              : g_sceneRendererState.renderer->SaveScreenshotJpeg(name.c_str(), logo));
    // Named under the game folder: the machine's own path means nothing to the player.
    const std::string shown = ShownPath(name, g_mainWindowState.programFolder);
    const std::string text = shown + (saved ? " is Saved." : " could not be saved.");
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, text.c_str(), saved ? kSavedColor : kFailedColor, 0,
                         0);
    // The caption belongs to one request; left in place, it would end up in the next file name
    // too.
    m_screenShotCaption.clear();
}
