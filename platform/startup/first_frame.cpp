#include "platform/startup/first_frame.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace platform {
namespace {

// Watches the window for its first paint; the frame is flushed to the screen when the paint
// pass returns, so the work waits for the loop's next turn.
class FirstFrameWatcher final : public QObject {
  public:
    FirstFrameWatcher(QWidget& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(then_));
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) {
    new FirstFrameWatcher(window, std::move(then));
}

}  // namespace platform
