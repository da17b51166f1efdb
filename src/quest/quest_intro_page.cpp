// The quest window's introduction page.
#include "quest/quest_intro_page.h"

#include "quest/new_quest_wnd.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"

namespace {

// Builds the introduction page once, then moves its shortcut button up and down and passes a click
// on it to the parent window as a tab choice. Create fills m_bobOffsets, and OnProcess walks
// through it one entry per step. Create must therefore run first: OnProcess uses the button and
// takes a remainder by the table's size, which would be zero before.
constexpr char kQfmQuestItemFolder[] = "유저인터페이스\\questitem\\";
constexpr int kQfmBobTop = 10;
constexpr int kQfmIntroLineBytes = 50;

// Adjacent literals join into one string, so the text breaks just at the newline escapes and a
// literal without one runs on into the next.
constexpr char kQfmIntro[] =
    "퀘스트 창에 오신 것을 환영합니다. 이곳에서는 모험가가 받은 퀘스트와 아직 받지 않은 퀘스트를 한눈에 볼 "
    "수 있습니다.\n"
    "왼쪽의 탭을 누르면 진행 중인 퀘스트, 쉬고 있는 퀘스트, 추천 퀘스트, 에피소드 퀘스트, 지역 퀘스트, "
    "이벤트 퀘스트 목록이 열립니다.\n"
    "목록에서 에피소드의 제목을 누르면 그 에피소드의 장이 펼쳐지고, 장의 제목을 누르면 그 장의 퀘스트가 "
    "나타납니다.\n"
    "퀘스트 이름을 왼쪽 버튼으로 누르면 오른쪽 창에 그 퀘스트의 설명과 목표, 만날 사람과 제한 시간이 "
    "보입니다.\n"
    "진행 중인 퀘스트를 오른쪽 버튼으로 누르면 잠시 쉬게 하거나 다시 진행하도록 서버에 요청합니다.\n"
    "아래의 확인 상자를 켜 두면 화면 오른쪽에 진행 중인 퀘스트와 사냥 수가 계속 표시됩니다.\n"
    "아직 도달하지 못한 퀘스트는 물음표로 가려져 있으니 앞의 퀘스트부터 차근차근 해결해 보세요.\n"
    "오른쪽 아래의 바로가기 버튼을 누르면 추천 퀘스트 목록으로 바로 이동합니다. 모두 즐겁고 멋진 모험을 꼭 "
    "즐기세요!!";

}  // namespace

const char* UIQuestIntroPage::IntroText() { return kQfmIntro; }

void UIQuestIntroPage::Create(int w, int h) {
    UIWindow::Create(w, h);
    m_titleImage = std::string(kQfmQuestItemFolder) + "main_sample_title.bmp";
    m_introText = kQfmIntro;
    m_shortcutButton = AddOnePictureButton(this, std::string(kQfmQuestItemFolder) + "shortcut_1" + ".bmp",
                                           kShortcutId, kShortcutX, kShortcutY);
    m_shortcutLabel = new UIStaticText;
    m_shortcutLabel->Create(120, 15);
    m_shortcutLabel->SetText("바로가기", 1);
    m_shortcutLabel->SetFont(0, 12);
    m_shortcutLabel->Move(450, 340);
    AddChild(m_shortcutLabel);
    m_introView = new UITextViewer;
    m_introView->Setup(47, 190, 295, 150, 1);
    m_introView->m_bgRed = 220;
    m_introView->m_bgGreen = 220;
    m_introView->m_bgBlue = 230;
    AddChild(m_introView);
    m_introView->SendText(nullptr, kCtlAppendText, m_introText.c_str(), kQfmIntroLineBytes, 0, 0);
    // The offsets are 0 to 9 and then 10 back to 0, 21 in all; the 0 at both ends holds the button
    // at its base for two steps as the cycle restarts.
    for (int offset = 0; offset < kQfmBobTop; ++offset) m_bobOffsets.push_back(offset);
    for (int offset = kQfmBobTop; offset >= 0; --offset) m_bobOffsets.push_back(offset);
}

void UIQuestIntroPage::OnDraw() {
    if (const CBitmapRes* title = LoadUIBitmap(m_titleImage.c_str())) DrawBitmap(0, 0, title, 0);
}

// The shortcut rises 10 pixels and sinks back over 21 steps.
void UIQuestIntroPage::OnProcess() {
    const uint32_t now = g_uiInput.Now();
    // Unsigned subtraction keeps the elapsed time right when the clock wraps: from 4294967290 to
    // 100 is 106.
    if (now - m_lastStep <= uint32_t(m_stepMs)) return;
    m_lastStep = now;
    m_shortcutButton->Move(kShortcutX, kShortcutY - m_bobOffsets[size_t(m_bobIndex)]);
    m_bobIndex = (m_bobIndex + 1) % int(m_bobOffsets.size());
    Invalidate();
}

int UIQuestIntroPage::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    // Command messages end here, whatever their id; the rest go to the base class.
    if (msg != kMsgCommand) return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    if (val1 == kShortcutId && m_parent)
        m_parent->SendMsg(this, UINewQuestWnd::kMsgChooseTab, kShortcutTab, 0, 0, 0);
    return 0;
}
