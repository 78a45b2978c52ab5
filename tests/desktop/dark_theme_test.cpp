// Both windows under a dark desktop theme: every text keeps the colour the windows are designed
// with, on the background they are designed with, read back from the pixels on the screen.
#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <QMap>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "tests/support/colour_printing.h"
#include "tests/windows/game_window_fixture.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kSkyBlue(166, 202, 240);
const QColor kCream(255, 251, 240);
const QColor kFaceGrey(212, 208, 200);  // the classic button face, also the free cell's colour

// How far two colours lie apart: the largest difference of one channel.
int distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// What a patch of screen shows: the colour most of its pixels have, and of the others the one
// farthest from it, which is where the text is drawn at full strength.
struct Shown {
    QColor background;
    QColor text;
};

Shown read(const QImage& shot) {
    QMap<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            ++counts[shot.pixel(x, y) | 0xFF000000U];
        }
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    QColor text = QColor::fromRgb(background);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (distance(QColor::fromRgb(it.key()), QColor::fromRgb(background)) >
            distance(text, QColor::fromRgb(background))) {
            text = QColor::fromRgb(it.key());
        }
    }
    return {QColor::fromRgb(background), text};
}

class DarkTheme : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        // Without the dark theme in force this test would prove nothing.
        const QPalette theme = QApplication::palette();
        ASSERT_LT(theme.color(QPalette::Window).lightness(), 100);
        ASSERT_GT(theme.color(QPalette::WindowText).lightness(), 200);
        ASSERT_GT(theme.color(QPalette::Text).lightness(), 200);
    }

    // One ticket of two, 1 and 2, where 1 is drawn and 2 is not: the board then shows every
    // cell state and the read-outs their values.
    void playATicket() {
        clickCell(1);
        clickCell(2);
        random.append({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
        clickButton("Button2");
        ASSERT_EQ(readOuts().toStdString(), "99 | выгрыш= | день-1");
    }
};

TEST_F(DarkTheme, EveryTextKeepsItsColourOnItsBackground) {
    playATicket();
    // Nothing is selected in a selector while the focus is elsewhere.
    control<QPushButton>("Button1")->setFocus();
    form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form2.get()));

    const auto grab = [](QWidget* widget, QRect part = QRect(QPoint(0, 0), QSize(-1, -1))) {
        return [widget, part] { return widget->grab(part).toImage(); };
    };
    const auto main = [this](const char* name) { return control<QWidget>(name); };
    const auto help = [this](const char* name) { return control<QWidget>(name, form2.get()); };
    QAbstractItemView* sizes = selector("ComboBox1")->view();
    const struct {
        std::string what;
        std::function<QImage()> shot;
        QColor background;
        QColor text;
        int backgroundTolerance;  // a button's face is shaded, a label's box is flat
    } looks[] = {
        // Bare patches of the windows: one colour throughout.
        {"main window", grab(form1.get(), {466, 300, 34, 75}), QColor(255, 255, 0),
         QColor(255, 255, 0), 0},
        {"help window", grab(form2.get(), {600, 0, 36, 601}), QColor(255, 0, 255),
         QColor(255, 0, 255), 0},
        {"step-1 instruction", grab(main("Label1")), kSkyBlue, kBlack, 0},
        {"step-2 instruction", grab(main("Label2")), kSkyBlue, kBlack, 0},
        {"prize read-out", grab(main("Label3")), kSkyBlue, kBlack, 0},
        {"purse caption", grab(main("Label4")), kWhite, kBlack, 0},
        {"purse", grab(main("Label5")), kCream, kBlack, 0},
        {"legend guessed", grab(main("Label6")), QColor(0, 0, 255), kRed, 0},
        {"legend missed", grab(main("Label7")), QColor(255, 255, 0), kRed, 0},
        {"legend chosen", grab(main("Label8")), QColor(0, 255, 0), kRed, 0},
        {"day read-out", grab(main("Label9")), kWhite, kBlack, 0},
        {"guessed cell", grab(main("L1")), QColor(0, 0, 255), kRed, 0},
        {"chosen cell", grab(main("L2")), QColor(0, 255, 0), kRed, 0},
        {"missed cell", grab(main("L3")), QColor(255, 255, 0), kRed, 0},
        {"free cell", grab(main("L80")), kFaceGrey, kRed, 0},
        {"game size", grab(selector("ComboBox1")->lineEdit()), QColor(192, 192, 192), kBlack, 0},
        {"stake", grab(selector("ComboBox2")->lineEdit()), kSkyBlue, kBlack, 0},
        {"game size list",
         [&] {
             selector("ComboBox1")->showPopup();
             const QRect five = sizes->visualRect(sizes->model()->index(3, 0));
             QImage shot = sizes->viewport()->grab(five).toImage();
             selector("ComboBox1")->hidePopup();
             return shot;
         },
         QColor(192, 192, 192), kBlack, 0},
        {"quick pick", grab(main("Button4"), {4, 4, 73, 17}), kFaceGrey, kRed, 12},
        {"clock", grab(main("RxClock1"), {2, 2, 77, 13}), QColor(240, 251, 255), QColor(0, 128, 0),
         0},
        {"rules, first part", grab(help("Label1")), QColor(255, 0, 255), kWhite, 0},
        {"rules, second part", grab(help("Label2")), QColor(255, 0, 255), kWhite, 0},
        {"rules, third part", grab(help("Label3")), QColor(255, 0, 255), kWhite, 0},
        {"credits", grab(help("Label4")), QColor(255, 0, 255), kBlack, 0},
        {"draw note", grab(help("Label5")), QColor(255, 0, 255), kBlack, 0},
    };
    for (const auto& look : looks) {
        const Shown shown = read(look.shot());
        EXPECT_LE(distance(shown.background, look.background), look.backgroundTolerance)
            << look.what << ": background " << shown.background.name().toStdString();
        // Text drawn smooth reaches its full colour in the middle of its strokes.
        EXPECT_LE(distance(shown.text, look.text), 40)
            << look.what << ": text " << shown.text.name().toStdString();
    }
    EXPECT_TRUE(watcher.boxes().empty());
}

TEST_F(DarkTheme, TheClockKeepsItsClassicBevel) {
    const QImage shot = control<QWidget>("RxClock1")->grab().toImage();
    const QColor highlight(255, 255, 255);
    const QColor shadow(128, 128, 128);
    EXPECT_EQ(shot.pixelColor(40, 0), highlight) << "outer top";
    EXPECT_EQ(shot.pixelColor(40, 16), shadow) << "outer bottom";
    EXPECT_EQ(shot.pixelColor(40, 1), shadow) << "inner top";
    EXPECT_EQ(shot.pixelColor(40, 15), highlight) << "inner bottom";
}

}  // namespace
