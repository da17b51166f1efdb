// Mail and auction pictures: plain backgrounds in the windows' sizes, a small envelope and labelled
// button plates.
#include "demo_mail_auction_pictures.h"

#include <cstdint>

#include "demo_controls.h"

// Returns the mail and auction pictures as pairs of archive name and bitmap contents. The
// backgrounds, the envelope and the message box are plain plates of fixed size. The buttons come
// from a local table of name, width and label, which a single loop passes to AddButtonPlates with
// one shared colour.
std::vector<std::pair<std::string, std::string>> DemoMailAuctionPictureFiles() {
    const std::string basic = "data\\texture\\유저인터페이스\\basic_interface\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {basic + "maillist1_bg.bmp", Plate(300, 400, 0xE8E0D0)},
        {basic + "maillist2_bg.bmp", Plate(300, 400, 0xE0E8D8)},
        {basic + "maillist3_bg.bmp", Plate(300, 400, 0xE8E4DC)},
        {basic + "envelop.bmp", Plate(24, 16, 0xF0C060)},
        {basic + "auction_bg_0.bmp", Plate(550, 300, 0xDCE4EC)},
        {basic + "auction_bg_1.bmp", Plate(550, 300, 0xE4ECDC)},
        {basic + "auction_bg_2.bmp", Plate(550, 300, 0xECE4DC)},
        {basic + "auction_msg.bmp", Plate(236, 161, 0xE0DCEC)},
    };
    // Only the width is stored, because the loop derives the height from it; the name is the file
    // stem without folder or ending.
    struct Button {
        const char* name;
        int width;
        const char* label;
    };
    const Button buttons[] = {{"close2", 11, "x"},
                              {"close", 11, "x"},
                              {"inputzobe", 50, "Money"},
                              {"setzobe", 42, "Set"},
                              {"send", 46, "Send"},
                              {"cancel2", 46, "Cancel"},
                              {"return", 46, "Back"},
                              {"remail", 46, "Reply"},
                              {"del", 46, "Delete"},
                              {"auction_view", 68, "View"},
                              {"auction_add", 68, "Add"},
                              {"auction_sell", 68, "Sell"},
                              {"auction_buy", 68, "Buy"},
                              {"search", 30, "Go"},
                              {"add", 54, "Add"},
                              {"cancel", 50, "Cancel"},
                              {"finish", 54, "Finish"},
                              {"buy", 54, "Bid"},
                              {"ok", 50, "OK"}};
    // Widths below 20 mean a small square button: close and close2 become 11 x 11, while send
    // becomes 46 x 20. A new button narrower than 20 would also be only 11 high.
    for (const Button& b : buttons)
        AddButtonPlates(files, basic + b.name, b.width, b.width < 20 ? 11 : 20, 0x9098B0, b.label);
    return files;
}
