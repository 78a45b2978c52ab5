#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "core/random.h"
#include "game/game_state.h"
#include "platform/desktop/application.h"
#include "platform/desktop/pause_and_alert.h"

namespace platform {
class Announcer;
class ColourLabel;
class FocusRing;
class DigitalClock;
class GifAnimator;
class JpegPictureBox;
class Selector;
}  // namespace platform
class Board;
class QPushButton;
class TForm2;
class WindowTicketDesk;

// The main window: the board of 80 numbers, the selectors, the buttons and the read-outs.
class TForm1 : public QWidget {
    Q_OBJECT

  public:
    using Terminator = std::function<void()>;
    using Pauser = std::function<void(int milliseconds)>;

    // The window plays on state and shows helpWindow on «Помощь»; the game draws from random;
    // terminate ends the process on bankruptcy; pause makes the settlement's wait before a win.
    TForm1(game::GameState& state, TForm2& helpWindow, core::RandomSource& random,
           Terminator terminate = platform::terminateProcess, Pauser pause = platform::pause);
    ~TForm1() override;

    platform::ColourLabel* cellAt(int number) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // In tform1_layout.cpp: the controls' places, looks and texts.
    void createControls();
    void createPictures();
    void createLabels();
    void createSelectors();
    void createButtons();
    // In tform1.cpp: the window's life and the handlers around a ticket.
    void connectHandlers();
    void followFocus();  // the focus ring goes where the keyboard focus is
    void FormCreate();
    void FormResize();
    void springBack();  // back to the design size
    void cellClick(platform::ColourLabel& cell);
    void ComboBox1Change();
    void ComboBox3Change();
    void Button1Click();
    void Button3Click();
    void ResetBoard();
    // In result_command.cpp: the result and its parts; in quick_pick.cpp: the quick pick.
    void Button2Click();
    void colourDrawnNumber(int k, std::array<bool, game::kHighestNumber>& guessedNow);
    QString ticketOutcome() const;  // what readers hear after the draw
    void Button4Click();

    game::GameState& state_;
    TForm2& helpWindow_;
    core::RandomSource& random_;
    std::unique_ptr<WindowTicketDesk> desk_;

    platform::JpegPictureBox* Image1 = nullptr;  // title banner
    platform::JpegPictureBox* Image2 = nullptr;  // decoration on the left
    platform::JpegPictureBox* Image3 = nullptr;  // sticker on Image2's corner
    platform::JpegPictureBox* Image4 = nullptr;  // board background
    Board* board_ = nullptr;                     // the 80 cells L1 ... L80 and their keys
    platform::ColourLabel* Label1 = nullptr;     // step 1: choose the game size
    platform::ColourLabel* Label2 = nullptr;     // step 2: place the stake
    platform::ColourLabel* Label3 = nullptr;     // prize read-out, "выгрыш="
    platform::ColourLabel* Label4 = nullptr;     // "Ваши деньги", caption of the purse
    platform::ColourLabel* Label5 = nullptr;     // purse read-out
    platform::ColourLabel* Label6 = nullptr;     // legend of guessed, blue
    platform::ColourLabel* Label7 = nullptr;     // legend of missed, yellow
    platform::ColourLabel* Label8 = nullptr;     // legend of chosen, green
    platform::ColourLabel* Label9 = nullptr;     // day read-out, "день-"
    platform::GifAnimator* RxGIFAnimator1 = nullptr;  // the looping animation
    platform::Selector* ComboBox1 = nullptr;          // game size, "2" ... "10"
    platform::Selector* ComboBox2 = nullptr;          // stake, "1" ... "10"
    platform::Selector* ComboBox3 = nullptr;          // draw count, hidden
    QPushButton* Button1 = nullptr;                   // «Помощь», help
    QPushButton* Button2 = nullptr;  // «Результат игры +1 день», the result
    QPushButton* Button3 = nullptr;  // «играть еще», play again
    QPushButton* Button4 = nullptr;  // «Авто», quick pick
    platform::DigitalClock* RxClock1 = nullptr;  // time of day over the banner
    platform::Announcer* announcer_ = nullptr;   // what readers hear without a key
    platform::FocusRing* focusRing_ = nullptr;   // the mark of the keyboard focus
};

// The main window of this process, set as soon as its construction begins and cleared when it is
// destroyed: the one name by which code outside the window reaches it, whatever made it (start-up,
// a test).
extern TForm1* Form1;
