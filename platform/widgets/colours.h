#pragma once

#include <QColor>

// The named colours the windows are designed in, as fixed RGB values chosen once here. The system
// colours take the values of the classic desktop scheme, so the game looks the same everywhere.
namespace platform::colours {

inline const QColor clYellow{255, 255, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clCream{255, 251, 240};
inline const QColor clBtnHighlight{255, 255, 255};
inline const QColor clInactiveCaptionText{212, 208, 200};
inline const QColor clGradientActiveCaption{166, 202, 240};
inline const QColor clGradientInactiveCaption{192, 192, 192};
inline const QColor clWindow{255, 255, 255};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clBtnFace{212, 208, 200};
inline const QColor clBtnShadow{128, 128, 128};
inline const QColor clGrayText{128, 128, 128};

// A colour given as one number in the platform's blue-green-red byte order.
inline QColor fromBgr(unsigned value) {
    return QColor(static_cast<int>(value & 0xFFU), static_cast<int>((value >> 8U) & 0xFFU),
                  static_cast<int>((value >> 16U) & 0xFFU));
}

}  // namespace platform::colours
