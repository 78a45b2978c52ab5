#pragma once

#include <QWidget>

namespace platform {
class ColourLabel;
class JpegPictureBox;
}  // namespace platform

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
    bool picturesLoaded_ = false;
    platform::JpegPictureBox* Image1 = nullptr;
    platform::JpegPictureBox* Image2 = nullptr;
    platform::ColourLabel* Label1 = nullptr;
    platform::ColourLabel* Label2 = nullptr;
    platform::ColourLabel* Label3 = nullptr;
    platform::ColourLabel* Label4 = nullptr;
    platform::ColourLabel* Label5 = nullptr;
};

// The help window of this process, set as soon as its construction begins and cleared when it is
// destroyed: the one name by which code outside the window reaches it, whatever made it (start-up,
// a test).
extern TForm2* Form2;
