#include "platform/desktop/window_system_start.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/desktop/failed_start.h"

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
// Where the platform and the display were asked for, read before Qt takes its options away.
FailedStart& asked() {
    static FailedStart asked;
    return asked;
}

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

// The value of one of Qt's options, "-name value" or "--name value"; the last one counts.
std::optional<std::string> optionValue(int argumentCount, char** arguments, std::string_view name) {
    std::optional<std::string> value;
    for (int i = 1; i + 1 < argumentCount; ++i) {
        std::string_view argument = arguments[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument.starts_with('-') && argument.substr(1) == name) {
            value = arguments[++i];
        }
    }
    return value;
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        FailedStart start = asked();
        for (const HeldMessage& message : held()) {
            start.messages.push_back(message.text.toStdString());
        }
        start.fatal = text.toStdString();
        std::fputs(explainFailedStart(start).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held().push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> startApplication(int& argumentCount, char** arguments) {
    asked().platformOption = optionValue(argumentCount, arguments, "platform");
    asked().displayOption = optionValue(argumentCount, arguments, "display");
    asked().platformVariable = variable("QT_QPA_PLATFORM");
    asked().display = variable("DISPLAY");
    asked().waylandDisplay = variable("WAYLAND_DISPLAY");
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
