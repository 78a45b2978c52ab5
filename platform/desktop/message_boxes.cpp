#include "platform/desktop/message_boxes.h"

#include "platform/desktop/application.h"
#include "platform/desktop/centred_message_box.h"

namespace platform {

namespace {
void ShowBox(QMessageBox::Icon icon, const QString& text) {
    CentredMessageBox box(icon, ApplicationTitle(), text);
    box.exec();
}
}  // namespace

void ShowMessage(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowErrorBox(const QString& message) {
    ShowBox(QMessageBox::Critical, message + ".");
}

}  // namespace platform
