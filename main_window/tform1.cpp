// The main window's life and its handlers around a ticket: creation, size, the board's clicks,
// the selectors, help and play again.
#include "main_window/tform1.h"

#include <QApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>

#include <utility>

#include "core/str_to_int.h"
#include "help_window/tform2.h"
#include "main_window/board.h"
#include "main_window/board_cell.h"
#include "main_window/cell_state.h"
#include "main_window/window_ticket_desk.h"
#include "platform/desktop/design_size.h"
#include "platform/desktop/guarded.h"
#include "platform/desktop/secondary_window.h"
#include "platform/desktop/window_placement.h"
#include "platform/widgets/colour_label.h"
#include "platform/widgets/focus_ring.h"
#include "platform/widgets/jpeg_picture_box.h"
#include "platform/widgets/selector.h"

TForm1* Form1 = nullptr;

namespace {
constexpr QSize kClientSize{500, 375};

std::int32_t integerOf(const platform::Selector& selector) {
    return core::strToInt(selector.text().toStdString());
}
}  // namespace

TForm1::TForm1(game::GameState& state, TForm2& helpWindow, core::RandomSource& random,
               Terminator terminate, Pauser pause)
    : state_(state), helpWindow_(helpWindow), random_(random) {
    Form1 = this;
    platform::setMainWindow(this);
    createControls();
    desk_ = std::make_unique<WindowTicketDesk>(*ComboBox2, *Label3, *Label9, std::move(terminate),
                                               std::move(pause));
    connectHandlers();
    platform::runGuarded([this] { FormCreate(); });
    // A window manager told that the size is fixed refuses drags and maximising by itself; once
    // it has granted a new size, asking it to undo that is not always honoured.
    platform::setDesignSize(*this, kClientSize);
    platform::moveOnScreen(*this, {237, 197});
}

TForm1::~TForm1() {
    // The controls go first, while the handlers they might still signal are whole; the focus
    // they give up on the way is no longer followed.
    disconnect(qApp, nullptr, this, nullptr);
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

platform::ColourLabel* TForm1::cellAt(int number) const {
    return board_->cell(number);
}

void TForm1::connectHandlers() {
    using platform::guarded;
    for (int number = 1; number <= game::kHighestNumber; ++number) {
        platform::ColourLabel* cell = cellAt(number);
        connect(cell, &platform::ColourLabel::clicked, this,
                guarded([this, cell] { cellClick(*cell); }));
    }
    connect(ComboBox1, &platform::Selector::changed, this, guarded([this] { ComboBox1Change(); }));
    connect(ComboBox3, &platform::Selector::changed, this, guarded([this] { ComboBox3Change(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    // F1 opens the help, as in other desktop games; it takes no focus and changes no tab order.
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, guarded([this] { Button4Click(); }));
    connect(qApp, &QApplication::focusChanged, this, [this] { followFocus(); });
    connect(board_, &Board::currentMoved, this, [this] { followFocus(); });
}

// The ring shows where the keys go: around the focused control, or on the board around its
// current number; nowhere while the window does not have the keyboard.
void TForm1::followFocus() {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != this) {
        focusRing_->surround(nullptr);
        return;
    }
    if (focused == board_) {
        focusRing_->surround(cellAt(board_->current()));
        return;
    }
    while (focused->parentWidget() != this) {
        focused = focused->parentWidget();
    }
    focusRing_->surround(focused);
}

void TForm1::FormCreate() {
    state_.DayNo = 0;
    state_.Money = 100;
    ComboBox3->hide();
    for (int n = 1; n <= 10; ++n) {
        if (n > 1) {
            ComboBox1->addItem(QString::number(n));
        }
        ComboBox2->addItem(QString::number(n));
    }
    ComboBox3->addItems({"1", "2", "3", "4", "5", "6", "7", "14", "28"});
    state_.GameSize = integerOf(*ComboBox1);
    state_.PicksLeft = state_.GameSize;
    state_.DrawsLeft = integerOf(*ComboBox3);
    resize(Image2->width() + Image4->width() + 3, height());
    FormResize();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize() {
    // The board is drawn for one size only: every change of size springs back, except where the
    // window system would end the game for it; there the board keeps its place and size, and
    // the window's colour fills the rest.
    if (size() == kClientSize || platform::windowSystemSetsSize()) {
        return;
    }
    if (!isVisible()) {
        springBack();
        return;
    }
    // Once the size given is painted: a window manager that maximises the fixed window anyway
    // (fluxbox's window menu) refuses the spring-back, and what the window grew by then shows its
    // colour, not stale pixels of what lay there.
    QTimer::singleShot(0, this, [this] { springBack(); });
}

void TForm1::springBack() {
    if (size() != kClientSize) {
        resize(width(), kClientSize.height());
        resize(kClientSize);
    }
}

void TForm1::cellClick(platform::ColourLabel& cell) {
    if (state_.PicksLeft >= 1) {
        setState(cell, CellState::Chosen);
        state_.PicksLeft -= 1;
    }
}

void TForm1::ComboBox1Change() {
    const std::int32_t size = integerOf(*ComboBox1);
    state_.GameSize = size;
    state_.PicksLeft = size;
    ResetBoard();
    state_.DrawsLeft = integerOf(*ComboBox3);
}

void TForm1::Button3Click() {
    ComboBox1Change();
}

void TForm1::ComboBox3Change() {
    state_.DrawsLeft = integerOf(*ComboBox3);
}

void TForm1::Button1Click() {
    if (helpWindow_.isHidden()) {
        platform::readySecondaryWindow(helpWindow_, *this, {356, 105});
    }
    // From any state: a minimised help window comes back as well as to the front.
    helpWindow_.setWindowState(helpWindow_.windowState() & ~Qt::WindowMinimized);
    helpWindow_.show();
    helpWindow_.raise();
    helpWindow_.activateWindow();
}

void TForm1::ResetBoard() {
    board_->reset();
}
