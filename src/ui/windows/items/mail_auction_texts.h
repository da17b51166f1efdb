// What the mail and auction windows share: their chat lines, dates, numbers typed with commas, and
// typed texts cut to the fields of the requests that carry them.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class UIEditCtrl;

namespace mail_auction {

inline constexpr uint32_t kRedLine = 255, kWhiteLine = 0xFFFFFF;
// The 24 bytes of a name as the requests carry it: six 32-bit words.
using NameRecord = std::array<uint32_t, 6>;

// The chat window brought up and the text printed in the colour.
void ChatLine(const std::string& text, uint32_t colour);
void ChatLine(int msgId, uint32_t colour);
// The local time of a count of seconds since 1970 in message 1066's format; empty when it fails.
std::string LocalDate(uint32_t seconds);
// The longest head of whole characters within width bytes (nothing when the first does not fit).
std::string CutToField(std::string_view text, size_t width);
// The name cut to the 24 bytes of its field, the rest zero.
NameRecord MakeNameRecord(std::string_view name);
// The edit's number, commas allowed, held at the 32-bit range's ends.
int32_t EditNumber(UIEditCtrl* edit);
// Message 183: the item's name and a count.
std::string CountText(const std::string& name, int count);
// The service types on which no mail is written.
bool IsMailReadOnlyService();

}  // namespace mail_auction

class UIBitmapButton;
class UIWindow;

namespace mail_auction {

// A button from "유저인터페이스\\basic_interface\\": name + ".bmp", and name + "_a.bmp" for hover and press.
UIBitmapButton* AddBasicButton(UIWindow* parent, const std::string& name, int id, int x, int y);
// The picture as the button's normal, hover and pressed looks, the button sized to it.
void SetButtonPicture(UIBitmapButton* button, const std::string& name);
// Shown at the place, or hidden and parked at (-100, -100).
void PlaceOrPark(UIWindow* control, bool shown, int x, int y);

}  // namespace mail_auction
