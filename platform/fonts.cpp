#include "platform/fonts.h"

namespace platform {

namespace {
QFont FontOf(const char* family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}
}  // namespace

QFont WindowFont(int pixelSize) {
    return FontOf("Liberation Sans", pixelSize);
}

QFont FixedPitchFont(int pixelSize) {
    QFont font = FontOf("Liberation Mono", pixelSize);
    font.setFixedPitch(true);
    return font;
}

}  // namespace platform
