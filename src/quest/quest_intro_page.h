// UIQuestIntroPage: the quest window's introduction page: a title picture, a fixed introduction text
// and a bobbing shortcut to the recommended quests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/window.h"

class UIBitmapButton;
class UIStaticText;
class UITextViewer;

class UIQuestIntroPage final : public UIWindow {
public:
    static constexpr int kShortcutId = 143;
    static constexpr int kShortcutX = 500, kShortcutY = 300;
    // The tab the shortcut opens.
    static constexpr int kShortcutTab = 2;

    void Create(int w, int h);
    void OnProcess() override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The fixed introduction, eight lines.
    static const char* IntroText();

    std::string m_titleImage;
    std::string m_introText;
    UIBitmapButton* m_shortcutButton = nullptr;
    UIStaticText* m_shortcutLabel = nullptr;
    UITextViewer* m_introView = nullptr;
    std::vector<int32_t> m_bobOffsets;
    int32_t m_bobIndex = 0;
    uint32_t m_lastStep = 0;
    int32_t m_stepMs = 100;
};
