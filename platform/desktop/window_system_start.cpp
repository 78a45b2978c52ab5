#include "platform/desktop/window_system_start.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>& held() {
    static std::vector<HeldMessage> held;
    return held;
}

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line =
            noDisplayLine(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held().push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::string noDisplayLine(const char* display, const char* waylandDisplay) {
    std::string named;
    if (isSet(waylandDisplay)) {
        named = std::string("WAYLAND_DISPLAY=") + waylandDisplay;
    }
    if (isSet(display)) {
        named += (named.empty() ? "" : ", ") + std::string("DISPLAY=") + display;
    }
    if (named.empty()) {
        return "virola: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is "
               "set\n";
    }
    return "virola: cannot open a display to show the game on (" + named + ")\n";
}

std::unique_ptr<QApplication> startApplication(int& argumentCount, char** arguments) {
    previousHandler = qInstallMessageHandler(holdOrEnd);
    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held()) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        previousHandler(message.type, context, message.text);
    }
    held().clear();
    return application;
}

}  // namespace platform
