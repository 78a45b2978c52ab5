#include "platform/accessibility/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QPair>
#include <QWidget>

#include "platform/accessibility/accessible_display.h"
#include "platform/accessibility/announcer.h"
#include "platform/widgets/colour_label.h"
#include "platform/widgets/digital_clock.h"
#include "platform/widgets/jpeg_picture_box.h"

namespace platform {
namespace {

class AccessibleColourLabel final : public AccessibleDisplay {
  public:
    explicit AccessibleColourLabel(ColourLabel* label)
        : AccessibleDisplay(label, QAccessible::StaticText) {}

    // A label with a buddy names it, as Qt's own labels do.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = AccessibleDisplay::relations(match);
        QWidget* buddy = label()->buddy();
        QAccessibleInterface* labelled =
            buddy ? QAccessible::queryAccessibleInterface(buddy) : nullptr;
        if ((match & QAccessible::Labelled) && labelled) {
            related.append({labelled, QAccessible::Labelled});
        }
        return related;
    }

  protected:
    QString shownText() const override { return label()->text(); }
    QRect textArea() const override { return label()->contentsRect(); }
    Qt::Alignment textAlignment() const override { return label()->alignment(); }
    bool wrapsText() const override { return label()->wordWrap(); }

  private:
    ColourLabel* label() const { return static_cast<ColourLabel*>(widget()); }
};

class AccessibleClock final : public AccessibleDisplay {
  public:
    explicit AccessibleClock(DigitalClock* clock)
        : AccessibleDisplay(clock, QAccessible::StaticText) {}

  protected:
    QString shownText() const override { return static_cast<DigitalClock*>(widget())->text(); }
};

// A picture that tells what it shows in its description, such as a table drawn as a picture, also
// gives that text, laid over the picture, to readers that review the screen.
class AccessiblePicture final : public AccessibleDisplay {
  public:
    explicit AccessiblePicture(JpegPictureBox* picture)
        : AccessibleDisplay(picture, QAccessible::Graphic) {}

    QString text(QAccessible::Text what) const override {
        return what == QAccessible::Value ? QString() : AccessibleDisplay::text(what);
    }

  protected:
    QString shownText() const override { return widget()->accessibleDescription(); }
    Qt::Alignment textAlignment() const override { return Qt::AlignLeft | Qt::AlignTop; }
    bool wrapsText() const override { return true; }
};

// Our windows are plain widgets, which Qt would show as fillers inside the application.
bool isOwnWindow(const QString& className, const QWidget& widget) {
    return widget.isWindow() && className == widget.metaObject()->className() &&
           widget.metaObject()->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface* createInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == ColourLabel::staticMetaObject.className()) {
        return new AccessibleColourLabel(static_cast<ColourLabel*>(widget));
    }
    if (className == DigitalClock::staticMetaObject.className()) {
        return new AccessibleClock(static_cast<DigitalClock*>(widget));
    }
    if (className == JpegPictureBox::staticMetaObject.className()) {
        return new AccessiblePicture(static_cast<JpegPictureBox*>(widget));
    }
    if (className == Announcer::staticMetaObject.className()) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (isOwnWindow(className, *widget)) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(createInterface);
}

}  // namespace platform
