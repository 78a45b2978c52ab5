#pragma once

#include <utility>

// Where the game's pictures live among the resources of the virola_assets library. Each JPEG
// picture and the animation have a variant drawn at twice the pixels beside them, named as Qt
// names such variants ("banner@2x.jpg"), which the windows pick by the screen's pixel ratio.
namespace assets::pictures {

inline constexpr char kBanner[] = ":/pictures/banner.jpg";
inline constexpr char kDecoration[] = ":/pictures/decoration.jpg";
inline constexpr char kSticker[] = ":/pictures/sticker.jpg";
inline constexpr char kBoard[] = ":/pictures/board.jpg";
inline constexpr char kPrizesSmall[] = ":/pictures/prizes_small.jpg";
inline constexpr char kPrizesLarge[] = ":/pictures/prizes_large.jpg";
inline constexpr char kAppIcon[] = ":/pictures/app_icon.bmp";
inline constexpr char kHelpIcon[] = ":/pictures/help_icon.bmp";
inline constexpr char kMascot[] = ":/pictures/mascot.gif";

// The prize table is split over two pictures by game size: the generator draws them so and the help
// window names and describes them so.
struct GameSizes {
    int first;
    int last;
};
inline constexpr GameSizes kPrizesSmallGames{2, 7};
inline constexpr GameSizes kPrizesLargeGames{8, 10};

// Every size of the two window icons, smallest first: its side in pixels and its resource.
inline constexpr std::pair<int, const char*> kAppIcons[] = {
    {16, ":/pictures/app_icon_16.png"},
    {24, ":/pictures/app_icon_24.png"},
    {32, kAppIcon},
    {48, ":/pictures/app_icon_48.png"},
    {64, ":/pictures/app_icon_64.png"},
    {128, ":/pictures/app_icon_128.png"},
    {256, ":/pictures/app_icon_256.png"},
};
inline constexpr std::pair<int, const char*> kHelpIcons[] = {
    {16, ":/pictures/help_icon_16.png"},
    {24, ":/pictures/help_icon_24.png"},
    {32, kHelpIcon},
    {48, ":/pictures/help_icon_48.png"},
    {64, ":/pictures/help_icon_64.png"},
    {128, ":/pictures/help_icon_128.png"},
    {256, ":/pictures/help_icon_256.png"},
};

}  // namespace assets::pictures
