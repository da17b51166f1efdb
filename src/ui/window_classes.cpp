// The built window classes by id.
#include "ui/window_classes.h"

#include "context/client_context.h"
#include "context/login_values.h"
#include "ui/windows/community/emotion_wnd.h"
#include "ui/windows/dialog/combo_box_wnd.h"
#include "ui/windows/login/loading_wnd.h"
#include "ui/windows/login/login_wnd.h"
#include "ui/windows/login/make_char_wnd.h"
#include "ui/windows/login/notice_confirm_wnd.h"
#include "ui/windows/login/notice_wnd.h"
#include "ui/windows/login/second_password_wnd.h"
#include "ui/windows/login/select_char_wnd.h"
#include "ui/windows/login/select_server_wnd.h"
#include "ui/windows/login/store_password_input_wnd.h"
#include "ui/windows/login/wait_wnd.h"
#include "ui/windows/map/minimap_zoom_wnd.h"
#include "ui/windows/notify/notifier_wnds.h"

namespace {
// Turns a numeric window id into a new window object and gives the one kind that needs it a
// further set-up step. MakeBuiltWindow only constructs; it neither sizes the window nor links it
// to a parent. SetUpBuiltWindow then takes a window and recognises by its type whether there is
// something to do.
constexpr int kClassSelectServerWnd = 2, kClassLoginWnd = 3, kClassComboBoxWnd = 26;
constexpr int kClassMakeCharWnd = 4, kClassSelectCharWnd = 5, kClassWaitWnd = 6, kClassLoadingWnd = 7;
constexpr int kClassNoticeWnd = 93, kClassStorePasswordInputWnd = 115, kClassNoticeConfirmWnd = 20;
constexpr int kClassSecondPasswordInputWnd = 199, kClassSecondPasswordEditWnd = 200;
constexpr int kClassMinimapZoomWnd = 14, kClassNotifyLevelUpWnd = 21, kClassNotifyJobLevelUpWnd = 49,
              kClassEmotionWnd = 86, kClassNotifyQuestWnd = 143, kClassCashCallWnd = 190,
              kClassQuestCallWnd = 206;
}  // namespace

// The caller owns the new window. A further window class needs its header, an id constant and a
// case here; an id used twice would not compile, as case values must differ.
UIWindow* MakeBuiltWindow(int id) {
    switch (id) {
        case kClassSelectServerWnd: return new UISelectServerWnd;
        case kClassLoginWnd: return new UILoginWnd;
        case kClassMakeCharWnd: return new UIMakeCharWnd;
        case kClassWaitWnd: return new UIWaitWnd;
        case kClassLoadingWnd: return new UILoadingWnd;
        case kClassSelectCharWnd: return new UISelectCharWnd;
        case kClassComboBoxWnd: return new UIComboBoxWnd;
        case kClassNoticeWnd: return new UINoticeWnd;
        case kClassStorePasswordInputWnd: return new UIStorePasswordInputWnd;
        case kClassNoticeConfirmWnd: return new UINoticeConfirmWnd;
        case kClassSecondPasswordInputWnd: return new UISecondPasswordInputWnd;
        case kClassSecondPasswordEditWnd: return new UISecondPasswordEditWnd;
        case kClassMinimapZoomWnd: return new UIMinimapZoomWnd;
        case kClassNotifyLevelUpWnd: return new UINotifyLevelUpWnd;
        case kClassNotifyJobLevelUpWnd: return new UINotifyJobLevelUpWnd;
        case kClassEmotionWnd: return new UIEmotionWnd;
        case kClassNotifyQuestWnd: return new UINotifyQuestWnd;
        case kClassCashCallWnd: return new UInCash_CallWnd;
        case kClassQuestCallWnd: return new UInQuest_CallWnd;
        // An id without a case gives null, so the caller has to test the result before using it.
        default: return nullptr;
    }
}

// The cast yields null for every other window type and for a null window, so any result of
// MakeBuiltWindow may be passed in. The seed is read at the moment of the call, so the login
// values must hold it by then.
void SetUpBuiltWindow(UIWindow* window) {
    // The keypad's deal hangs on the seed the login mode was given for this entry.
    if (auto* keypad = dynamic_cast<UISecondPasswordInputWnd*>(window))
        keypad->BuildKeypad(g_clientContext.LoginValues().m_secondPasswordSeed);
}
