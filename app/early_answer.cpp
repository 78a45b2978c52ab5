#include "app/early_answer.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: virola [Qt option]...\n"
    "Вирола, a keno-style lottery game: mark 2 to 10 numbers on a board of 80, stake on them,\n"
    "and see 20 of the 80 drawn. The rules and the prize table are in the game's help window\n"
    "(«Помощь»); see also virola(6).\n"
    "\n"
    "The game has no options of its own besides these two; Qt's standard options, such as\n"
    "-platform or -style, go to Qt.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

std::optional<std::string> earlyAnswer(int argumentCount, const char* const* arguments,
                                       std::string_view version) {
    for (int i = 1; i < argumentCount; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            return std::string(kHelp);
        }
        if (argument == "--version") {
            return "virola " + std::string(version) + "\n";
        }
    }
    return std::nullopt;
}
