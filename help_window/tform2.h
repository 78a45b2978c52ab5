#pragma once

#include <QWidget>

namespace platform {
class ColourLabel;
class JpegPictureBox;
}  // namespace platform
class HelpReader;

// The help window: the rules in four short texts and the prize table in two pictures. Closing it
// only hides it.
class TForm2 : public QWidget {
    Q_OBJECT

  public:
    TForm2();
    ~TForm2() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool picturesLoaded_ = false;  // pictures and reader's lines made at the first showing
    platform::JpegPictureBox* Image1 = nullptr;  // prize table, games of 2 to 7 numbers
    platform::JpegPictureBox* Image2 = nullptr;  // prize table, games of 8 to 10 numbers
    platform::ColourLabel* Label1 = nullptr;  // introduction and "Основные правила."
    platform::ColourLabel* Label2 = nullptr;  // choosing the game and the stake
    platform::ColourLabel* Label3 = nullptr;  // playing, the ticket's price and the goal
    platform::ColourLabel* Label4 = nullptr;  // credits
    platform::ColourLabel* Label5 = nullptr;  // the computer's draw of 20
    HelpReader* reader_ = nullptr;            // all of it, line by line, for screen readers
};

// The help window of this process, set as soon as its construction begins and cleared when it is
// destroyed: the one name by which code outside the window reaches it, whatever made it (start-up,
// a test).
extern TForm2* Form2;
