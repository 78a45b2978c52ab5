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

}  // namespace assets::pictures
