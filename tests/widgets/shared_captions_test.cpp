#include "platform/widgets/shared_captions.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/widgets/colour_label.h"

namespace {

// Captions with one digit, two, and every digit next to every bracket and space.
QStringList boardCaptions() {
    QStringList captions;
    for (int number = 1; number <= 80; ++number) {
        captions.append(QStringLiteral("[ %1 ]").arg(number));
    }
    return captions;
}

QFont boldFont(int pixelSize) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

struct Cell {
    explicit Cell(QWidget* parent, const QFont& font, const QString& text)
        : label(new platform::ColourLabel(parent)) {
        label->resize(33, 17);
        label->setFont(font);
        label->setBackground(Qt::white);
        label->setTextColour(Qt::red);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setText(text);
    }
    platform::ColourLabel* label;
};

// What a label draws on its own and what it draws from the shared captions, pixel for pixel.
TEST(SharedCaptionsTest, ALabelDrawsASharedCaptionAsItDrawsItAlone) {
    QWidget window;
    for (const int pixelSize : {11, 13, 16}) {
        const QFont font = boldFont(pixelSize);
        const QStringList captions = boardCaptions();
        const auto* shared = new platform::SharedCaptions(&window, font, captions);
        for (const QString& caption : captions) {
            const Cell alone(&window, font, caption);
            const Cell sharing(&window, font, caption);
            sharing.label->shareCaptions(shared);
            EXPECT_EQ(sharing.label->grab().toImage(), alone.label->grab().toImage())
                << caption.toStdString() << " at " << pixelSize << " px";
        }
    }
}

TEST(SharedCaptionsTest, OtherTextsAndFontsAreDrawnAsUsual) {
    QWidget window;
    const QFont font = boldFont(11);
    const auto* shared = new platform::SharedCaptions(&window, font, {"[ 1 ]"});
    const Cell plain(&window, font, "[ 2 ]");
    const Cell sharing(&window, font, "[ 2 ]");
    sharing.label->shareCaptions(shared);
    EXPECT_EQ(sharing.label->grab().toImage(), plain.label->grab().toImage());

    // Same caption, another font: the label lays its text out itself.
    const Cell larger(&window, boldFont(14), "[ 1 ]");
    const Cell largerSharing(&window, boldFont(14), "[ 1 ]");
    largerSharing.label->shareCaptions(shared);
    EXPECT_EQ(largerSharing.label->grab().toImage(), larger.label->grab().toImage());
    EXPECT_FALSE(shared->find("[ 2 ]", &window));
    EXPECT_TRUE(shared->find("[ 1 ]", &window));
}

// A font sized in points takes twice the pixels at twice the resolution: the runs are laid out
// again for a device of another resolution, and again when it comes back.
TEST(SharedCaptionsTest, FollowsTheResolutionOfTheDevice) {
    QFont font("Liberation Sans");
    font.setPointSize(12);
    const platform::SharedCaptions shared(nullptr, font, {"[ 80 ]"});
    const auto deviceAt = [](int dotsPerInch) {
        QImage image(10, 10, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    };
    const QImage usual = deviceAt(96);
    const QImage fine = deviceAt(192);

    const auto atUsual = shared.find("[ 80 ]", &usual);
    const auto atFine = shared.find("[ 80 ]", &fine);
    const auto backAtUsual = shared.find("[ 80 ]", &usual);
    ASSERT_TRUE(atUsual && atFine && backAtUsual);
    EXPECT_NEAR(atFine->advance, 2 * atUsual->advance, 2.0);
    EXPECT_DOUBLE_EQ(backAtUsual->advance, atUsual->advance);
}

}  // namespace
