// A Qt generic plugin that times a program's start-up without a line of the program changed:
// started with QT_QPA_GENERIC_PLUGINS=first_paint and this target's plugin folder on
// QT_PLUGIN_PATH, Qt loads it while the application object is made. It watches every event;
// once the first top-level widget's first frame is painted and flushed, it writes the moment
// (std::chrono::steady_clock, which is CLOCK_MONOTONIC on Linux and so the same clock in every
// process, in nanoseconds) to the file descriptor named by FIRST_PAINT_REPORT_FD
// (standard error when unset) and ends the process, so what follows start-up never counts.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWidget>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

int reportDescriptor() {
    const char* named = std::getenv("FIRST_PAINT_REPORT_FD");
    return named != nullptr ? std::atoi(named) : STDERR_FILENO;
}

class FirstPaintProbe final : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!firstPaintSeen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            firstPaintSeen_ = true;
            // The window's own paint comes first; its children's and the flush to the screen
            // follow in the same pass. A queued call runs once that pass has returned.
            QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void report() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        char line[64];
        const int length =
            std::snprintf(line, sizeof line, "first_paint_ns %lld\n",
                          static_cast<long long>(std::chrono::nanoseconds(now).count()));
        const ssize_t written = write(reportDescriptor(), line, static_cast<std::size_t>(length));
        std::_Exit(written == length ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    bool firstPaintSeen_ = false;
};

}  // namespace

class FirstPaintPlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint_probe.json")

  public:
    // Qt owns what this returns and deletes it with the application object.
    QObject* create(const QString&, const QString&) override {
        auto* probe = new FirstPaintProbe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "first_paint_probe.moc"
