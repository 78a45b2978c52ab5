#include "platform/accessibility/announcer.h"

#include <QAccessible>

namespace platform {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName("Announcer");
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Named before the first message, for a reader that walks the window's objects.
    setAccessibleName(tr("Сообщения игры"));
    hide();
}

void Announcer::announce(const QString& message) {
    message_ = message;
    setAccessibleName(message);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Said at once, before whatever the focus brings.
    QAccessibleAnnouncementEvent announcement(this, message);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&announcement);
#else
    // Becoming showing is what a reader speaks, so every message shows it afresh.
    hide();
    show();
#endif
}

}  // namespace platform
