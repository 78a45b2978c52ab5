// The main window's life and its handlers around a ticket: creation, size, the board's clicks,
// the selectors, help and play again.
#include "main_window/tform1.h"

#include <QApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>

#include <utility>

#include "help_window/tform2.h"
#include "main_window/board.h"
#include "main_window/board_cell.h"
#include "main_window/cell_state.h"
#include "main_window/spoken_messages.h"
#include "main_window/window_ticket_desk.h"
#include "platform/announcer.h"
#include "platform/colour_label.h"
#include "platform/core/str_to_int.h"
#include "platform/design_size.h"
#include "platform/focus_ring.h"
#include "platform/jpeg_picture_box.h"
#include "platform/selector.h"
#include "platform/window_placement.h"

TForm1* Form1 = nullptr;

namespace {
constexpr QSize kClientSize{500, 375};

std::int32_t IntegerOf(const platform::Selector& selector) {
    return platform::StrToInt(selector.text().toStdString());
}
}  // namespace

TForm1::TForm1(game::GameState& state, TForm2& helpWindow, platform::RandomSource& random,
               Terminator terminate, Pauser pause)
    : state_(state), helpWindow_(helpWindow), random_(random) {
    Form1 = this;
    platform::SetMainWindow(this);
    CreateControls();
    desk_ = std::make_unique<WindowTicketDesk>(*ComboBox2, *Label3, *Label9, std::move(terminate),
                                               std::move(pause), [this] { TellOutcome(); });
    ConnectHandlers();
    platform::RunGuarded([this] { FormCreate(); });
    // A window manager told that the size is fixed refuses drags and maximising by itself; once
    // it has granted a new size, asking it to undo that is not always honoured.
    platform::SetDesignSize(*this, kClientSize);
    platform::MoveOnScreen(*this, {237, 197});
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

platform::ColourLabel* TForm1::Cell(int number) const {
    return board_->cell(number);
}

void TForm1::ConnectHandlers() {
    using platform::Guarded;
    for (int number = 1; number <= game::kHighestNumber; ++number) {
        platform::ColourLabel* cell = Cell(number);
        connect(cell, &platform::ColourLabel::clicked, this,
                Guarded([this, cell] { CellClick(*cell); }));
    }
    connect(ComboBox1, &platform::Selector::changed, this, Guarded([this] { ComboBox1Change(); }));
    connect(ComboBox3, &platform::Selector::changed, this, Guarded([this] { ComboBox3Change(); }));
    // The stake has no handler of its own; readers still hear the value the typing gave it.
    connect(ComboBox2, &platform::Selector::changed, this,
            [this] { announcer_->announce(SpokenMessages::stake(ComboBox2->text())); });
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    // F1 opens the help, as in other desktop games; it takes no focus and changes no tab order.
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            Guarded([this] { Button1Click(); }));
    // F2 says the latest draw's outcome again; Orca's own keys leave it alone.
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this,
            Guarded([this] { RepeatOutcome(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    connect(qApp, &QApplication::focusChanged, this, [this] { FollowFocus(); });
    connect(board_, &Board::currentMoved, this, [this] { FollowFocus(); });
}

// The ring shows where the keys go: around the focused control, or on the board around its
// current number; nowhere while the window does not have the keyboard.
void TForm1::FollowFocus() {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != this) {
        focusRing_->surround(nullptr);
        return;
    }
    if (focused == board_) {
        focusRing_->surround(Cell(board_->current()));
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
    state_.GameSize = IntegerOf(*ComboBox1);
    state_.PicksLeft = state_.GameSize;
    state_.DrawsLeft = IntegerOf(*ComboBox3);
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
    if (size() == kClientSize || platform::WindowSystemSetsSize()) {
        return;
    }
    resize(width(), kClientSize.height());
    resize(kClientSize);
}

void TForm1::CellClick(platform::ColourLabel& cell) {
    // A sighted player sees whether the cell turned green; the others hear it, or why not.
    const int number = CellNumber(cell);
    if (state_.PicksLeft >= 1) {
        const bool again = IsInState(cell, CellState::Chosen);
        SetState(cell, CellState::Chosen);
        state_.PicksLeft -= 1;
        announcer_->announce(again ? SpokenMessages::alreadyChosen(number)
                                   : SpokenMessages::chosen(number));
    } else {
        announcer_->announce(state_.DrawsLeft == 0 ? SpokenMessages::alreadyDrawn()
                                                   : SpokenMessages::allChosen());
    }
}

void TForm1::ComboBox1Change() {
    const std::int32_t size = IntegerOf(*ComboBox1);
    state_.GameSize = size;
    state_.PicksLeft = size;
    const bool marked = !board_->isClear();
    ResetBoard();
    state_.DrawsLeft = IntegerOf(*ComboBox3);
    announcer_->announce(SpokenMessages::newTicket(marked, size));
}

void TForm1::Button3Click() {
    ComboBox1Change();
}

void TForm1::ComboBox3Change() {
    state_.DrawsLeft = IntegerOf(*ComboBox3);
}

void TForm1::Button1Click() {
    // From any state: a minimised help window comes back as well as to the front.
    helpWindow_.setWindowState(helpWindow_.windowState() & ~Qt::WindowMinimized);
    helpWindow_.show();
    helpWindow_.raise();
    helpWindow_.activateWindow();
}

void TForm1::ResetBoard() {
    board_->reset();
}
