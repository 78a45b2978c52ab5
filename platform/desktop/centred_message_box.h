#pragma once

#include <QMessageBox>
#include <QPointer>

namespace platform {

// A message box that opens with its frame centred on the screen, whatever the window manager puts
// around it and whether or not there is one. Qt's own placement leaves room for a guessed title
// bar and so opens a box well above the centre.
class CentredMessageBox : public QMessageBox {
  public:
    CentredMessageBox(Icon icon, const QString& caption, const QString& text);

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QSize designSize_;  // as QMessageBox laid the box out for its text, once it was shown
    QPointer<QWidget> fullScreenWindow_;  // the main window taken out of full screen for the box
};

}  // namespace platform
