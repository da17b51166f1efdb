// Fuzz target: texts from packets, scripts and players through the interface's mark-up readers:
// colour codes, item links, link tags and info spans, each given exactly the bytes of the input; the
// byte and pixel wraps, caret-coded output and cutting to a width on the text up to its first NUL.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "ui/text_markup.h"
#include "ui/text_wrap.h"
#include "ui/window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    const std::vector<char> bytes(data, data + size);
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();
    for (const char* p = begin; p < end; p = FindColorCode(p + 1, end)) {
        int consumed = 0, id = 0;
        ParseItemLink(p, end, &consumed, &id);
    }
    const std::string text(begin, end);
    int colour = 0;
    UIWindow::ParseColorCode(text.c_str(), &colour);
    StripColorCodes(text);
    StripColorCodesKeepPipe(text.c_str(), 0);
    RemoveUrlTags(RemoveNaviTags(RemoveInfoSpans(text)));
    std::vector<LinkRecord> links;
    ExtractUrlLinks(text, links);
    ExtractNaviLinks(text, links);

    std::vector<std::string> lines;
    std::vector<bool> breaks;
    for (int maxBytes : {0, 1, 7}) {
        WrapText(text.c_str(), lines, maxBytes);
        WrapTextWithItemLinks(text.c_str(), lines, maxBytes, maxBytes != 0);
    }
    UIWindow window;
    window.Create(48, 16);
    for (int width : {1, 40}) {
        window.WrapTextToWidth(text.c_str(), lines, width);
        window.WrapTextToWidthWithBreaks(text.c_str(), lines, breaks, width);
        window.CutTextToWidth(text.c_str(), width, 0, 12, 0);
    }
    window.TextOutEx(0, 0, text.c_str(), 0, &colour, 0, 12);
    window.GetTextWidthLessColorCode(text.c_str(), 0, 0, 12, 0);
    return 0;
}
