#include "platform/desktop/guarded.h"

#include <QString>

#include <exception>

#include "platform/desktop/message_boxes.h"

namespace platform {

void runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
}

}  // namespace platform
