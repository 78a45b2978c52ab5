#pragma once

#include <QMessageBox>

namespace platform {

// A message box that opens with its frame centred on the screen, whatever the window manager puts
// around it and whether or not there is one. Qt's own placement leaves room for a guessed title
// bar and so opens a box well above the centre.
class CentredMessageBox : public QMessageBox {
  public:
    CentredMessageBox(Icon icon, const QString& caption, const QString& text);

  protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace platform
