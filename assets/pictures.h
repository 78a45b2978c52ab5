#pragma once

// Where the game's pictures live among the resources of the virola_assets library.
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

}  // namespace assets::pictures
