// A character's standing figure as the login windows show it: body, head and three accessories
// fitted together by their anchor points, in their palettes.
#pragma once
#include <cstdint>
#include <string>

class UIWindow;
struct CHARACTER_INFO;

// One figure: where it stands and the layers it is drawn from.
struct SlotPreview {
    enum Layer { kBody = 0, kHead, kUpper, kMiddle, kLower, kLayerCount };
    int32_t x = 0, y = 0;
    std::string actPath[kLayerCount];
    std::string sprPath[kLayerCount];
    std::string imfPath;
    std::string headPalettePath, bodyPalettePath;
    int32_t headPalette = 0, bodyPalette = 0;
    int32_t action = 0;  // 16 while the character is marked for deletion
    int32_t motion = 0;
    int32_t job = 0;
    int32_t robe = 0;
};

// The head's place on the body, kept from the last layers whose anchors matched.
struct FigureHeadOffset {
    int32_t x = 0, y = 0;
};

// The layer names and palettes of the record's figure in the account's sex; the record's head
// becomes the one the names were found for. Place and action are left as they were.
void BuildCharacterFigure(SlotPreview& p, CHARACTER_INFO& record);
// The figure drawn on the screen over the window: middleAccessory is the one the figure was built
// with (a raised layer for two of them), the accessories' animation counts from startTime.
void DrawCharacterFigure(UIWindow& window, const SlotPreview& p, const CHARACTER_INFO& record,
                         int16_t middleAccessory, FigureHeadOffset& offset, uint32_t startTime);
