// The main window's controls: their places, looks and texts. Siblings paint in the order they
// are created, so pictures come first, then the cells, the labels and the animation, and the
// selectors, buttons and clock above them all.
#include <QPushButton>

#include "assets/pictures.h"
#include "main_window/board.h"
#include "main_window/tform1.h"
#include "platform/accessibility/accessibility.h"
#include "platform/accessibility/announcer.h"
#include "platform/pictures/picture_resources.h"
#include "platform/widgets/colour_label.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/digital_clock.h"
#include "platform/widgets/focus_ring.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/gif_animator.h"
#include "platform/widgets/jpeg_picture_box.h"
#include "platform/widgets/pinned_colours.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/selector.h"

using namespace platform::colours;
using platform::windowFont;

namespace {

platform::JpegPictureBox* addPicture(QWidget* parent, const char* name, QRect place,
                                     platform::JpegPictureBox::Placement placement,
                                     const QString& resource) {
    auto* picture = new platform::JpegPictureBox(parent, placement);
    picture->setObjectName(name);
    picture->setGeometry(place);
    if (!picture->loadResource(resource)) {
        platform::reportMissingPicture(resource);
    }
    return picture;
}

platform::ColourLabel* addLabel(QWidget* parent, const char* name, QRect place,
                                const QColor& background, const QString& text) {
    auto* label = new platform::ColourLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setBackground(background);
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

platform::ColourLabel* addLegend(QWidget* parent, const char* name, QRect place,
                                 const QColor& background, const QString& text) {
    auto* label = addLabel(parent, name, place, background, text);
    label->setTextColour(clRed);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// A selector in its colour, with classic black text and a classic drop-down button.
platform::Selector* addSelector(QWidget* parent, const char* name, QRect place,
                                const QColor& colour, const QString& text) {
    auto* selector = new platform::Selector(parent);
    selector->setObjectName(name);
    selector->setGeometry(place);
    platform::pinColours(*selector, {{QPalette::Base, colour},
                                     {QPalette::Text, clWindowText},
                                     {QPalette::Button, clBtnFace},
                                     {QPalette::ButtonText, clWindowText}});
    selector->setText(text);
    return selector;
}

QPushButton* addButton(QWidget* parent, const char* name, QRect place, const QString& text) {
    auto* button = new platform::PushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

}  // namespace

void TForm1::createControls() {
    platform::installAccessibleInterfaces();
    setWindowTitle("Вирола");
    // Task bars and icons show the application's title; the caption stays the window's own.
    setWindowIconText(platform::applicationTitle());
    setAutoFillBackground(true);
    // Labels take the window's text colour: the classic black, whatever the theme.
    platform::pinColours(*this,
                         {{QPalette::Window, clYellow}, {QPalette::WindowText, clWindowText}});
    setFont(windowFont(11));

    announcer_ = new platform::Announcer(this);
    createPictures();
    board_ = new Board(this, *announcer_);
    createLabels();
    RxGIFAnimator1 = new platform::GifAnimator(this);
    RxGIFAnimator1->setObjectName("RxGIFAnimator1");
    RxGIFAnimator1->setGeometry(88, 168, 50, 59);
    if (!RxGIFAnimator1->loadResource(assets::pictures::kMascot)) {
        platform::reportMissingPicture(assets::pictures::kMascot);
    }
    RxGIFAnimator1->setAccessibleName("Весёлый шарик");
    createSelectors();
    createButtons();

    RxClock1 = new platform::DigitalClock(this);
    RxClock1->setObjectName("RxClock1");
    RxClock1->setGeometry(0, 0, 81, 17);
    RxClock1->setBackground(fromBgr(16776176));
    RxClock1->setTextColour(clGreen);
    RxClock1->setAccessibleName("Часы");
    // Last, so it lies above every control it rings.
    focusRing_ = new platform::FocusRing(this);
}

void TForm1::createPictures() {
    using Placement = platform::JpegPictureBox::Placement;
    using namespace assets::pictures;
    Image1 = addPicture(this, "Image1", {0, 0, 497, 73}, Placement::TopLeft, kBanner);
    Image2 = addPicture(this, "Image2", {0, 72, 145, 161}, Placement::Centred, kDecoration);
    Image3 = addPicture(this, "Image3", {0, 72, 33, 41}, Placement::Centred, kSticker);
    Image4 = addPicture(this, "Image4", {136, 72, 358, 224}, Placement::SizedToPicture, kBoard);
    Image1->setAccessibleName("Вирола");
    Image2->setAccessibleName("Лотерейный барабан");
    Image3->setAccessibleName("Играй!");
    Image4->setAccessibleName("Игровое поле");
}

void TForm1::createLabels() {
    Label1 = addLabel(this, "Label1", {0, 232, 137, 57}, clSkyBlue,
                      "1-Выберите вариант игры 2,3,4,5,6,7,8,9,10-чисел зачеркиваем.");
    Label2 = addLabel(this, "Label2", {56, 312, 209, 17}, clSkyBlue,
                      "2-Сделайте ставку 1,2,3,4,5,6,7,8,9,10");
    Label3 = addLabel(this, "Label3", {56, 336, 209, 17}, clSkyBlue, "выгрыш=");
    for (platform::ColourLabel* label : {Label1, Label2, Label3}) {
        label->setWordWrap(true);
    }
    Label4 = addLabel(this, "Label4", {0, 112, 65, 13}, clBtnHighlight, "Ваши деньги");
    Label5 = addLabel(this, "Label5", {3, 128, 70, 25}, clCream, QString());
    Label5->setFont(windowFont(13));
    Label5->setToolTip("что неверите");
    Label6 = addLegend(this, "Label6", {272, 336, 65, 17}, clBlue, "угадано");
    Label7 = addLegend(this, "Label7", {336, 335, 57, 18}, clYellow, "неугадал");
    Label8 = addLegend(this, "Label8", {392, 334, 57, 18}, clLime, "выбор");
    Label9 = addLabel(this, "Label9", {0, 160, 57, 13}, clBtnHighlight, "день-");
    Label5->setAccessibleName("Ваши деньги");
    Label3->setAccessibleName("Выигрыш");
    Label9->setAccessibleName("День");
}

void TForm1::createSelectors() {
    ComboBox1 = addSelector(this, "ComboBox1", {0, 288, 57, 21}, clGradientInactiveCaption, "2");
    ComboBox2 = addSelector(this, "ComboBox2", {0, 312, 57, 21}, clGradientActiveCaption, "1");
    ComboBox3 = addSelector(this, "ComboBox3", {0, 336, 57, 21}, clWindow, "1");
    ComboBox1->setFont(platform::fixedPitchFont(13));
    // Screen readers name a selector by the instruction that labels it.
    Label1->setBuddy(ComboBox1);
    Label2->setBuddy(ComboBox2);
    ComboBox3->setAccessibleName("Число розыгрышей");
}

void TForm1::createButtons() {
    Button1 = addButton(this, "Button1", {408, 304, 57, 25}, "Помощь");
    Button2 = addButton(this, "Button2", {264, 304, 137, 25}, "Результат игры +1 день");
    Button2->setToolTip("проверить лоторею");
    Button3 = addButton(this, "Button3", {336, 280, 81, 25}, "играть еще");
    Button4 = addButton(this, "Button4", {248, 280, 81, 25}, "Авто");
    // Red text is all that is fixed here; a classic face behind it keeps it readable.
    platform::pinColours(*Button4, {{QPalette::ButtonText, clRed}, {QPalette::Button, clBtnFace}});
    Button1->setAccessibleDescription("Открыть правила игры и таблицу выигрышей");
    Button2->setAccessibleDescription("Разыграть 20 чисел и подсчитать выигрыш");
    Button3->setAccessibleDescription("Начать новый билет");
    Button4->setAccessibleDescription("Компьютер выберет числа за вас");
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, ComboBox3);
    setTabOrder(ComboBox3, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    // The board, made before the labels so that they paint over it, comes before the selectors
    // in the focus chain, and so after the last button in the cycle; the first focus still goes
    // to the first selector.
    ComboBox1->setFocus();
}
