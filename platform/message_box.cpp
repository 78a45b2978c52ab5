#include "platform/message_box.h"

#include "platform/application.h"
#include "platform/centred_message_box.h"

namespace platform {

void ShowMessage(const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text);
    box.exec();
}

}  // namespace platform
