// The login backdrop's layout: placing, choosing and dragging its pieces, and the pictures of a frame.
#include "ui/login_backdrop.h"

#include <cstdio>

#include "core/message_format.h"
#include "render/dc.h"

// Keeps the login backdrop's pieces as offsets against a grid of four columns and three rows.
// Place settles the logo and grade mark once, Select picks a piece under the mouse, Drag shifts
// the piece left in selected, and Pictures turns the offsets into screen rectangles. Select and
// Pictures each rebuild the grid from the screen size they are given, so both need the same size
// for presses to match what is drawn.
static_assert(sizeof kCornerText - 1 == 39);

namespace {

constexpr int kGradeMarkMargin = 10;

// The column width c and row height b of the backdrop grid, as 16-bit values.
struct BackdropGrid {
    // Integer division drops the remainder: a screen 1366 wide gives columns of 341, and the
    // fourth ends at 1364.
    int c, b;
    BackdropGrid(int screenW, int screenH) : c(int16_t(screenW / 4)), b(int16_t(screenH / 3)) {}
};

// origin + factor × unit with the factor held in single precision and the sum in double.
double BackdropAt(int origin, float factor, int unit) { return origin + double(factor) * unit; }

bool BackdropBetween(int v, double low, double high) { return low < v && v < high; }

std::string BackdropPicture(const char* format, int a, int b) { return FormatCheckedMsg(format, {a, b}); }

}  // namespace

void UILoginBackdrop::Place(int screenW, int, int serviceType) {
    if (!logoPlaced) {
        // 0 is a valid start height here, so placement needs its own flag, unlike the grade mark
        // below.
        logoY = int16_t(serviceType == 0 ? -25 : 0);
        logoPlaced = true;
    }
    // Ten pixels in from the right edge: 1024 - 203 - 10 = 811.
    if (gradeX == 0) gradeX = screenW - kGradeMarkWidth - kGradeMarkMargin;
    if (gradeY == 0) gradeY = kGradeMarkMargin;
}

// Later tests overwrite earlier ones, so their order decides overlaps. Edges are exclusive, and
// kSpare is not chosen here.
void UILoginBackdrop::Select(int x, int y, int screenW, int screenH, bool piece5Shown) {
    const BackdropGrid g(screenW, screenH);
    selected = kNone;
    if (gradeX < x && x < gradeX + kGradeMarkWidth && gradeY < y && y < gradeY + kGradeMarkHeight)
        selected = kGradeMark;
    if (BackdropBetween(x, BackdropAt(ratingX, 3.3f, g.c), BackdropAt(ratingX, 3.9f, g.c)) &&
        BackdropBetween(y, BackdropAt(ratingY, 2.4f, g.b), BackdropAt(ratingY, 2.8f, g.b)))
        selected = kRating;
    if (BackdropBetween(x, BackdropAt(logoX, 0.1f, g.c), BackdropAt(logoX, 1.8f, g.c)) &&
        BackdropBetween(y, BackdropAt(logoY, 0.3f, g.b), BackdropAt(logoY, 1.2f, g.b)))
        selected = kLogo;
    if (piece5Shown && BackdropBetween(x, BackdropAt(piece5X, 2.2f, g.c), BackdropAt(piece5X, 3.5f, g.c)) &&
        BackdropBetween(y, piece5Y, piece5Y + 3 * g.b))
        selected = kPiece5;
    // No test on x, so a press at this height takes the tape over whatever was chosen above. With
    // b = 256 and tapeY 0 that is y from 692 to 767.
    if (BackdropBetween(y, BackdropAt(tapeY, 2.7f, g.b), tapeY + 3 * g.b)) selected = kTape;
}

void UILoginBackdrop::Drag(int dx, int dy) {
    // Serves 16-bit and 32-bit pairs alike: unary plus promotes, so the sum is an int until it is
    // stored.
    const auto move = [dx, dy](auto& x, auto& y) {
        x = decltype(+x)(x + dx);
        y = decltype(+y)(y + dy);
    };
    switch (selected) {
        case kLogo: move(logoX, logoY); break;
        case kRating: move(ratingX, ratingY); break;
        case kGradeMark: move(gradeX, gradeY); break;
        case kSpare: move(spareX, spareY); break;
        case kTape:
            // A step that would pass 0 is dropped whole: at 3, a movement of -5 leaves 3.
            if (tapeY + dy >= 0) tapeY = int16_t(tapeY + dy);
            break;
        case kPiece5: piece5X = int16_t(piece5X + dx); break;
        default: break;
    }
}

std::vector<UIBackdropQuad> UILoginBackdrop::Pictures(int screenW, int screenH, bool alternateTiles) {
    const BackdropGrid g(screenW, screenH);
    const int c = g.c, b = g.b;
    std::vector<UIBackdropQuad> quads;
    const char* tiles =
        alternateTiles ? "유저인터페이스\\T2_배경%d-%d.bmp" : "유저인터페이스\\T_배경%d-%d.bmp";
    for (int k = 1; k <= 4; ++k)
        for (int r = 1; r <= 3; ++r)
            quads.push_back({BackdropPicture(tiles, r, k), (k - 1) * c, (r - 1) * b, k * c, r * b});
    tapeTop = int16_t(int(tapeY + 2.5 * b));
    for (int n = 1; n <= 4; ++n)
        quads.push_back({BackdropPicture("유저인터페이스\\T_테입%d.tga", n, 0), (n - 1) * c, tapeTop, n * c,
                         int(tapeY + 3.0 * b)});
    quads.push_back({"유저인터페이스\\T_GameGrade.tga", gradeX, gradeY, gradeX + kGradeMarkWidth,
                     gradeY + kGradeMarkHeight});
    const int ratingLeft = int(BackdropAt(ratingX, 3.1f, c)), ratingTop = int(BackdropAt(ratingY, 2.4f, b));
    quads.push_back(
        {"유저인터페이스\\T_해담성인.tga", ratingLeft, ratingTop, ratingLeft + c, ratingTop + b / 2});
    const int logoBottom = logoY + 2 * b;
    int row = 0;
    // At most two rows of two pictures, numbered 1 2 and 3 4, the second row half as high. With b
    // = 256 and logoY 0 the rows start at 25 and 281.
    for (int top = int(BackdropAt(logoY, 0.1f, b)); top < logoBottom && row < 2; top += b, ++row) {
        for (int column = 0; column < 2; ++column) {
            const int left = int(BackdropAt(logoX + column * c, 0.2f, c));
            quads.push_back({BackdropPicture("유저인터페이스\\T_R%d.tga", row * 2 + column + 1, 0), left, top,
                             left + c, top + (row == 0 ? b : b / 2)});
        }
    }
    return quads;
}

// Defined here because destroying the unique_ptr members needs the complete CDCBitmap, which the
// header only declares.
UIScreenPictures::UIScreenPictures() = default;
UIScreenPictures::~UIScreenPictures() = default;
