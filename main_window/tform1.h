#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "game/game_state.h"
#include "platform/application.h"
#include "platform/core/random.h"
#include "platform/pause_and_alert.h"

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
    TForm1(game::GameState& state, TForm2& helpWindow, platform::RandomSource& random,
           Terminator terminate = platform::TerminateProcess, Pauser pause = platform::Pause);
    ~TForm1() override;

    platform::ColourLabel* Cell(int number) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CreateControls();
    void CreatePictures();
    void CreateLabels();
    void CreateSelectors();
    void CreateButtons();
    void ConnectHandlers();
    void FollowFocus();
    QString TicketOutcome() const;

    void FormCreate();
    void FormResize();
    void CellClick(platform::ColourLabel& cell);
    void ComboBox1Change();
    void ComboBox3Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ResetBoard();
    void ColourDrawnNumber(int k, std::array<bool, game::kHighestNumber>& guessedNow);

    game::GameState& state_;
    TForm2& helpWindow_;
    platform::RandomSource& random_;
    std::unique_ptr<WindowTicketDesk> desk_;

    platform::JpegPictureBox* Image1 = nullptr;
    platform::JpegPictureBox* Image2 = nullptr;
    platform::JpegPictureBox* Image3 = nullptr;
    platform::JpegPictureBox* Image4 = nullptr;
    Board* board_ = nullptr;
    platform::ColourLabel* Label1 = nullptr;
    platform::ColourLabel* Label2 = nullptr;
    platform::ColourLabel* Label3 = nullptr;
    platform::ColourLabel* Label4 = nullptr;
    platform::ColourLabel* Label5 = nullptr;
    platform::ColourLabel* Label6 = nullptr;
    platform::ColourLabel* Label7 = nullptr;
    platform::ColourLabel* Label8 = nullptr;
    platform::ColourLabel* Label9 = nullptr;
    platform::GifAnimator* RxGIFAnimator1 = nullptr;
    platform::Selector* ComboBox1 = nullptr;
    platform::Selector* ComboBox2 = nullptr;
    platform::Selector* ComboBox3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    platform::DigitalClock* RxClock1 = nullptr;
    platform::Announcer* announcer_ = nullptr;
    platform::FocusRing* focusRing_ = nullptr;
};

// The main window of this process, set as soon as its construction begins and cleared when it is
// destroyed: the one name by which code outside the window reaches it, whatever made it (start-up,
// a test).
extern TForm1* Form1;
