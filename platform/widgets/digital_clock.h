#pragma once

#include <QColor>
#include <QLabel>
#include <QTime>

#include <functional>

namespace platform {

// A panel showing the time of day as "HH:MM:SS" on the 24-hour clock, centred in the widget's
// font, inside a raised outer and a lowered inner bevel of one pixel each, in the classic
// button highlight and shadow. It reads the time every 450 ms, often enough that no second is
// skipped.
class DigitalClock : public QLabel {
    Q_OBJECT

  public:
    using TimeSource = std::function<QTime()>;

    static constexpr int kRefreshMilliseconds = 450;

    explicit DigitalClock(QWidget* parent, TimeSource now = &QTime::currentTime);

    void setBackground(const QColor& colour);
    void setTextColour(const QColor& colour);

  private:
    void refresh();

    TimeSource now_;
};

}  // namespace platform
