// The login screen's backdrop layout: its movable pieces, choosing and dragging them with the mouse,
// and the pictures it is drawn from; plus the screen pictures the manager keeps for the modes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDCBitmap;

// One backdrop picture over a screen rectangle (left, top, right, bottom).
struct UIBackdropQuad {
    std::string name;
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct UILoginBackdrop {
    // The pieces a press can choose; 0 is none.
    enum Piece : uint8_t {
        kNone = 0,
        kLogo = 1,
        kRating = 2,
        kGradeMark = 3,
        kTape = 4,
        kPiece5 = 5,
        kSpare = 6
    };
    static constexpr int kGradeMarkWidth = 203, kGradeMarkHeight = 115;

    int16_t logoX = 0, logoY = 0;
    int16_t piece5X = 0, piece5Y = 0;
    int16_t tapeY = 0;  // grows only downward from 0
    int16_t tapeTop = 0;
    int16_t ratingX = 0, ratingY = 0;
    int16_t spareX = 0, spareY = 0;
    uint8_t selected = kNone;
    int32_t gradeX = 0, gradeY = 0;  // 0: not placed yet
    // The logo's start height depends on the service, known only once the program runs.
    bool logoPlaced = false;

    // Places what is not placed yet on a screen of that size.
    void Place(int screenW, int screenH, int serviceType);
    // A press at (x, y): the last of the pieces whose area holds the point, tested in a fixed order.
    void Select(int x, int y, int screenW, int screenH, bool piece5Shown);
    // Moves the selected piece by this frame's mouse movement.
    void Drag(int dx, int dy);
    // The pictures of one frame, drawn in this order; sets the tape top. alternateTiles picks the
    // second set of background tiles.
    std::vector<UIBackdropQuad> Pictures(int screenW, int screenH, bool alternateTiles);
};

// Drawing surfaces the manager keeps for screen pictures, so that the quads queued from them stay valid
// until the frame is drawn.
struct UIScreenPictures {
    UIScreenPictures();
    ~UIScreenPictures();
    UIScreenPictures(const UIScreenPictures&) = delete;
    UIScreenPictures& operator=(const UIScreenPictures&) = delete;

    UILoginBackdrop backdrop;
    std::unique_ptr<CDCBitmap> cornerText;  // painted once, with its outline
    std::unique_ptr<CDCBitmap> bitmap;      // the last bitmap put on the screen
    int centerWidth = 0, centerHeight = 0;  // the size the centre picture was made for
};

// The build identification shown in the login screen's corner.
inline constexpr char kCornerText[] = "QNC2026-LINUX64-DEVBILD-0000000-0000001";
