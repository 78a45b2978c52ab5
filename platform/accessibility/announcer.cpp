#include "platform/accessibility/announcer.h"

namespace platform {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName("Announcer");
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Named before the first message, for a reader that walks the window's objects.
    setAccessibleName("Сообщения игры");
    hide();
}

void Announcer::announce(const QString& message) {
    message_ = message;
    setAccessibleName(message);
    // Becoming showing is what a reader speaks, so every message shows it afresh.
    hide();
    show();
}

}  // namespace platform
