#pragma once

#include <QString>
#include <QWidget>

namespace platform {

// Says a short message to a screen reader at once, without moving the focus. It paints nothing,
// takes no room, no mouse and no focus.
//
// Why a notification that is shown again: with Qt 6.4, Orca reads out an object of the
// notification role the moment it becomes showing, whereas it drops a changed name or
// description of the focused object, and neither alert events nor status-bar messages are
// spoken; Qt's own announcement call only came in 6.8.
class Announcer final : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);
    // The last message said; empty before the first.
    QString message() const { return message_; }

  private:
    QString message_;
};

}  // namespace platform
