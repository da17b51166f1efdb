// The character rename window's name-width measure.
#include "ui/windows/community/change_name_wnd.h"

namespace {

bool ChangeNameIsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

bool ChangeNameIsTrail(unsigned char c) {
    return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A) || (c >= 0x81 && c <= 0xFE);
}

}  // namespace

bool UIChangeNameWnd::IsNameShorter(std::string_view name, int limit) {
    int width = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            ++width;
        } else if (ChangeNameIsLead(c) && i + 1 < name.size() &&
                   ChangeNameIsTrail(static_cast<unsigned char>(name[i + 1]))) {
            width += 2;  // counted at the trail byte; the lead byte counts nothing
            ++i;
        }
    }
    return width < limit;
}
