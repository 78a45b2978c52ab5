#include "platform/desktop/message_boxes.h"

#include "platform/desktop/application.h"
#include "platform/desktop/centred_message_box.h"

namespace platform {

namespace {
void showBox(QMessageBox::Icon icon, const QString& text) {
    CentredMessageBox box(icon, applicationTitle(), text);
    box.exec();
}
}  // namespace

void showMessage(const QString& text) {
    showBox(QMessageBox::NoIcon, text);
}

void showErrorBox(const QString& message) {
    showBox(QMessageBox::Critical, message + ".");
}

}  // namespace platform
