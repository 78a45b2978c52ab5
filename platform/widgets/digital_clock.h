#pragma once

#include <QColor>
#include <QString>
#include <QTime>
#include <QWidget>

#include <functional>

class QPaintEvent;
class QTimer;

namespace platform {

// A panel showing the time of day as "HH:MM:SS" on the 24-hour clock, centred in the widget's
// font, inside a raised outer and a lowered inner bevel of one pixel each, in the classic
// button highlight and shadow. It reads the time every 450 ms, often enough that no second is
// skipped.
class DigitalClock : public QWidget {
    Q_OBJECT

  public:
    using TimeSource = std::function<QTime()>;

    static constexpr int kRefreshMilliseconds = 450;

    explicit DigitalClock(QWidget* parent, TimeSource now = &QTime::currentTime);

    // The text shown now.
    QString text() const { return text_; }

    void setBackground(const QColor& colour);
    void setTextColour(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void refresh();

    TimeSource now_;
    QTimer* timer_;
    QString text_;
};

}  // namespace platform
