// Fuzz target: texts from packets, scripts and players through the interface's mark-up readers:
// colour codes, item links, link tags and info spans, each given exactly the bytes of the input.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "ui/text_markup.h"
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
    RemoveUrlTags(RemoveNaviTags(RemoveInfoSpans(text)));
    std::vector<LinkRecord> links;
    ExtractUrlLinks(text, links);
    ExtractNaviLinks(text, links);
    return 0;
}
