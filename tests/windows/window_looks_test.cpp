// How both windows look, read off what they paint and compared with the colours, fonts and places
// the game is designed with, written here as values and never taken from the program's tables.
#include <QFontInfo>
#include <QMovie>

#include <utility>

#include "platform/widgets/digital_clock.h"
#include "platform/widgets/jpeg_picture_box.h"
#include "tests/windows/game_window_fixture.h"

namespace {

constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kLime = 0x00FF00;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreen = 0x008000;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kFuchsia = 0xFF00FF;
constexpr QRgb kSkyBlue = 0xA6CAF0;
constexpr QRgb kCream = 0xFFFBF0;
// The classic desktop scheme's system colours, the ones the windows were drawn with.
constexpr QRgb kButtonHighlight = 0xFFFFFF;
constexpr QRgb kGradientActiveCaption = 0xA6CAF0;
constexpr QRgb kGradientInactiveCaption = 0xC0C0C0;
// The clock's colour value 16776176 holds blue FF, green FB, red F0.
constexpr QRgb kClockBackground = 0xF0FBFF;

constexpr QRgb kNone = 0x1000000;  // no text colour stated
// Antialiased strokes of small text come this near their colour, in each channel, and no nearer.
constexpr int kTextTolerance = 32;

struct Look {
    const char* name;
    QRgb background;  // kNone where the style paints it
    QRgb text;        // kNone where no colour is stated
    int pixelSize;    // the font's height in pixels: 8 pt is 11, 10 pt 13, 12 pt 16
    bool bold;
};

// The window font "MS Sans Serif" 8 pt is 11 px.
const Look kMainWindow[] = {
    {"Label1", kSkyBlue, kNone, 11, false},
    {"Label2", kSkyBlue, kNone, 11, false},
    {"Label3", kSkyBlue, kNone, 11, false},
    {"Label4", kButtonHighlight, kNone, 11, false},
    {"Label5", kCream, kNone, 13, false},
    {"Label6", kBlue, kRed, 11, false},
    {"Label7", kYellow, kRed, 11, false},
    {"Label8", kLime, kRed, 11, false},
    {"Label9", kButtonHighlight, kNone, 11, false},
    {"L1", 0xD4D0C8, kRed, 11, true},
    {"L80", 0xD4D0C8, kRed, 11, true},
    {"Button1", kNone, kNone, 11, false},
    {"Button2", kNone, kNone, 11, false},
    {"Button3", kNone, kNone, 11, false},
    {"Button4", kNone, kRed, 11, false},
};

const Look kHelpWindow[] = {
    {"Label1", kFuchsia, kWhite, 16, false}, {"Label2", kFuchsia, kWhite, 16, false},
    {"Label3", kFuchsia, kWhite, 16, false}, {"Label4", kFuchsia, kNone, 11, false},
    {"Label5", kFuchsia, kNone, 11, false},
};

std::string hex(QRgb colour) {
    return QString::number(colour & 0xFFFFFFU, 16).rightJustified(6, '0').toStdString();
}

void expectLook(QWidget& widget, const Look& look) {
    SCOPED_TRACE(look.name);
    if (look.background != kNone) {
        EXPECT_EQ(hex(dominantColour(widget)), hex(look.background));
    }
    if (look.text != kNone) {
        EXPECT_LE(nearestTo(widget, look.text), kTextTolerance)
            << "no pixel near the text colour " << hex(look.text);
    }
    EXPECT_EQ(widget.font().pixelSize(), look.pixelSize);
    EXPECT_EQ(widget.font().bold(), look.bold);
    // "MS Sans Serif" is not on Linux; Liberation Sans stands in for it.
    EXPECT_EQ(QFontInfo(widget.font()).family(), "Liberation Sans");
}

using WindowLooks = GameWindowTest;

TEST_F(WindowLooks, MainWindowPaintsItsDesignedColoursAndFonts) {
    EXPECT_EQ(form1->pos(), QPoint(237, 197));
    EXPECT_EQ(form1->size(), QSize(500, 375));
    // A spot of the window that no control covers shows the window's own yellow.
    EXPECT_EQ(hex(paintedAt(*form1, {480, 360})), hex(kYellow));
    EXPECT_EQ(form1->font().pixelSize(), 11);
    for (const Look& look : kMainWindow) {
        expectLook(*control<QWidget>(look.name), look);
    }
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        EXPECT_TRUE(label(name)->wordWrap()) << name;
    }
    for (const char* name : {"Label6", "Label7", "Label8"}) {
        EXPECT_EQ(label(name)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << name;
    }
    EXPECT_EQ(form1->cellAt(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // The selectors' text fields show the selectors' colours; the game size's font is fixed-pitch.
    EXPECT_EQ(hex(dominantColour(*selector("ComboBox1")->lineEdit())),
              hex(kGradientInactiveCaption));
    EXPECT_EQ(hex(dominantColour(*selector("ComboBox2")->lineEdit())), hex(kGradientActiveCaption));
    EXPECT_TRUE(QFontInfo(selector("ComboBox1")->font()).fixedPitch());

    auto* clock = control<platform::DigitalClock>("RxClock1");
    EXPECT_EQ(hex(dominantColour(*clock)), hex(kClockBackground));
    EXPECT_LE(nearestTo(*clock, kGreen), kTextTolerance) << "the time is written in green";
}

TEST_F(WindowLooks, HelpWindowPaintsItsDesignedColoursAndFonts) {
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form2.get()));
    EXPECT_EQ(form2->pos(), QPoint(356, 105));
    // The designed outer size 643 x 634 less the frame of 7 x 33 that the main window's designed
    // outer size (507 x 408) puts round its client area (500 x 375).
    EXPECT_EQ(form2->size(), QSize(636, 601));
    EXPECT_EQ(hex(paintedAt(*form2, {620, 590})), hex(kFuchsia));
    EXPECT_EQ(form2->font().pixelSize(), 11);
    for (const Look& look : kHelpWindow) {
        expectLook(*control<QWidget>(look.name, form2.get()), look);
        EXPECT_TRUE(control<QLabel>(look.name, form2.get())->wordWrap()) << look.name;
    }
    const QIcon icon = form2->windowIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
}

// Every picture, the animation and the icons are found among the resources and decode to their
// designed sizes; the help window decodes its pictures when it is first shown.
TEST_F(WindowLooks, EveryPictureIsFoundAndDecoded) {
    clickButton("Button1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form2.get()));
    const std::pair<QWidget*, QSize> pictures[] = {
        {control<QWidget>("Image1"), {500, 80}},
        {control<QWidget>("Image2"), {152, 204}},
        {control<QWidget>("Image3"), {30, 42}},
        {control<QWidget>("Image4"), {358, 224}},
        {control<QWidget>("Image1", form2.get()), {151, 473}},
        {control<QWidget>("Image2", form2.get()), {212, 385}},
    };
    int shown = 0;
    for (const auto& [box, size] : pictures) {
        SCOPED_TRACE(box->window()->objectName().toStdString() + box->objectName().toStdString());
        EXPECT_EQ(static_cast<platform::JpegPictureBox*>(box)->pictureSize(), size);
    }
    for (QWidget* window :
         {static_cast<QWidget*>(form1.get()), static_cast<QWidget*>(form2.get())}) {
        for (auto* box : window->findChildren<platform::JpegPictureBox*>()) {
            EXPECT_FALSE(box->pictureSize().isEmpty()) << box->objectName().toStdString();
            ++shown;
        }
    }
    EXPECT_EQ(shown, 6) << "a picture box this test does not know of";

    QMovie* movie = control<QLabel>("RxGIFAnimator1")->movie();
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->isValid());
    EXPECT_EQ(movie->state(), QMovie::Running);
    EXPECT_EQ(movie->frameCount(), 26);
    EXPECT_EQ(movie->currentImage().size(), QSize(50, 59));
    EXPECT_TRUE(form2->windowIcon().availableSizes().contains(QSize(32, 32)));
}

}  // namespace
