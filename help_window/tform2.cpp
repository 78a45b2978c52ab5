#include "help_window/tform2.h"

#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <utility>

#include "assets/pictures.h"
#include "help_window/help_texts.h"
#include "help_window/prize_table_text.h"
#include "platform/accessibility/accessibility.h"
#include "platform/desktop/window_placement.h"
#include "platform/pictures/picture_resources.h"
#include "platform/pictures/sized_icon.h"
#include "platform/widgets/colour_label.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/jpeg_picture_box.h"
#include "platform/widgets/pinned_colours.h"

TForm2* Form2 = nullptr;

namespace {

// The window's designed outer size less the frame the main window is designed with.
constexpr QSize kClientSize{636, 601};

platform::ColourLabel* addText(QWidget* parent, const char* name, QRect place,
                               const QString& text) {
    auto* label = new platform::ColourLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setBackground(platform::colours::clFuchsia);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    return label;
}

platform::ColourLabel* addRule(QWidget* parent, const char* name, QRect place,
                               const QString& text) {
    auto* label = addText(parent, name, place, text);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    label->setTextColour(platform::colours::clWhite);
    return label;
}

platform::JpegPictureBox* addPicture(QWidget* parent, const char* name, QRect place) {
    auto* picture =
        new platform::JpegPictureBox(parent, platform::JpegPictureBox::Placement::TopLeft);
    picture->setObjectName(name);
    picture->setGeometry(place);
    return picture;
}

// A prize picture's name and, for those who cannot see it, its table in words.
void describePrizes(platform::JpegPictureBox& picture, assets::pictures::GameSizes games) {
    picture.setAccessibleName(
        QStringLiteral("Таблица выигрышей, игры из %1–%2 чисел").arg(games.first).arg(games.last));
    picture.setAccessibleDescription(prizeTableText(games.first, games.last));
}

}  // namespace

TForm2::TForm2() {
    Form2 = this;
    platform::installAccessibleInterfaces();
    setWindowTitle("Помощь");
    setWindowIcon(platform::sizedIcon(assets::pictures::kHelpIcons));
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Esc closes the help, as it closes other desktop games' help windows.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    setAutoFillBackground(true);
    // Labels without a text colour of their own write in the classic black, whatever the theme.
    platform::pinColours(*this, {{QPalette::Window, platform::colours::clFuchsia},
                                 {QPalette::WindowText, platform::colours::clWindowText}});
    setFont(platform::windowFont(11));
    resize(kClientSize);
    platform::moveOnScreen(*this, {356, 105});

    // Given less room than its content (a small screen, a tiling window manager, the player's
    // drag), the help scrolls, so that every line can still be read.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName("HelpPage");
    scroller->setAccessibleName(tr("Правила игры"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    page->setFixedSize(kClientSize);
    scroller->setWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(scroller);

    Image1 = addPicture(page, "Image1", {0, 0, 145, 473});
    Image2 = addPicture(page, "Image2", {152, 0, 129, 385});
    describePrizes(*Image1, assets::pictures::kPrizesSmallGames);
    describePrizes(*Image2, assets::pictures::kPrizesLargeGames);
    Label1 = addRule(page, "Label1", {304, 8, 289, 161}, help_texts::introduction());
    Label2 = addRule(page, "Label2", {296, 176, 289, 177}, help_texts::kChoosing);
    Label3 = addRule(page, "Label3", {288, 352, 241, 209}, help_texts::kPlaying);
    Label4 = addText(page, "Label4", {8, 480, 242, 113}, help_texts::kCredits);
    Label5 = addText(page, "Label5", {160, 392, 129, 57}, help_texts::kDraw);
}

void TForm2::showEvent(QShowEvent* event) {
    // Many games never open the help: its pictures are decoded when it is first shown, not
    // before the main window's first paint.
    if (!picturesLoaded_) {
        const std::pair<platform::JpegPictureBox*, const char*> pictures[] = {
            {Image1, assets::pictures::kPrizesSmall}, {Image2, assets::pictures::kPrizesLarge}};
        for (const auto& [box, resource] : pictures) {
            if (!box->loadResource(resource)) {
                platform::reportMissingPicture(resource);
            }
        }
        picturesLoaded_ = true;
    }
    QWidget::showEvent(event);
}

TForm2::~TForm2() {
    if (Form2 == this) {
        Form2 = nullptr;
    }
}
