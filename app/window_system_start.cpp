#include "app/window_system_start.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "app/failed_start.h"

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
std::vector<HeldMessage>& Held() {
    static std::vector<HeldMessage> held;
    return held;
}
// Where the platform and the display were asked for, read before Qt takes its options away.
FailedStart& Asked() {
    static FailedStart asked;
    return asked;
}

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

// The value of one of Qt's options, "-name value" or "--name value"; the last one counts.
std::optional<std::string> OptionValue(int argumentCount, char** arguments, std::string_view name) {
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

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        FailedStart start = Asked();
        for (const HeldMessage& message : Held()) {
            start.messages.push_back(message.text.toStdString());
        }
        start.fatal = text.toStdString();
        std::fputs(ExplainFailedStart(start).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    Held().push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argumentCount, char** arguments) {
    Asked().platformOption = OptionValue(argumentCount, arguments, "platform");
    Asked().displayOption = OptionValue(argumentCount, arguments, "display");
    Asked().platformVariable = Variable("QT_QPA_PLATFORM");
    Asked().display = Variable("DISPLAY");
    Asked().waylandDisplay = Variable("WAYLAND_DISPLAY");
    previousHandler = qInstallMessageHandler(HoldOrEnd);
    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : Held()) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        previousHandler(message.type, context, message.text);
    }
    Held().clear();
    return application;
}
