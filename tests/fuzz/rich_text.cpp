// Fuzz target: NPC and quest texts through the rich-text readers: a piece's tag list, the rich
// viewer's cutting into words and pieces with its layout, and the plain viewer's link buttons with
// their parameters, each on the text up to its first NUL.
#include <string>

#include "fuzz_support.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/rich_string.h"
#include "ui/controls/text_button.h"
#include "ui/controls/text_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    UIString piece;
    piece.ParseTags(bytes);
    const std::string text(bytes.c_str());

    UITextViewEX rich;
    rich.Setup(0, 0, 120, 60, 0);
    rich.SendMsg(nullptr, kCtlAppendText, intptr_t(text.c_str()), 0, 0, 0);
    rich.SendMsg(nullptr, kCtlPageDownV, 0, 0, 0, 0);
    rich.OnDraw();

    UITextViewer plain;
    plain.Setup(0, 0, 120, 60, 0);
    for (int width : {0, 3, 138}) plain.SendMsg(nullptr, kCtlAppendText, intptr_t(text.c_str()), width, 1, 0);
    plain.SendMsg(nullptr, kCtlScrollV, 1, 0, 0, 0);
    // Clicks of links without a navigation object or with any parameters do nothing harmful.
    for (UITextButton* button : plain.m_linkButtons)
        plain.SendMsg(button, kCtlTreeClick, button->m_id, 0, 0, 0);
    plain.OnDraw();
    return 0;
}
