#include "main_window/cell_state.h"

#include <array>

#include "core/str_to_int.h"
#include "platform/widgets/colours.h"

namespace {
constexpr std::array kAllStates = {CellState::Free, CellState::Chosen, CellState::Guessed,
                                   CellState::Missed};

QColor colourOf(CellState state) {
    using namespace platform::colours;
    switch (state) {
        case CellState::Free:
            return clInactiveCaptionText;
        case CellState::Chosen:
            return clLime;
        case CellState::Guessed:
            return clBlue;
        case CellState::Missed:
            return clYellow;
    }
    return {};
}
}  // namespace

QString spokenState(CellState state) {
    switch (state) {
        case CellState::Free:
            return "свободно";
        case CellState::Chosen:
            return "выбрано";
        case CellState::Guessed:
            return "угадано";
        case CellState::Missed:
            return "неугадал";
    }
    return {};
}

std::optional<CellState> stateOf(const platform::ColourLabel& cell) {
    for (CellState state : kAllStates) {
        if (cell.background() == colourOf(state)) {
            return state;
        }
    }
    return std::nullopt;
}

bool isInState(const platform::ColourLabel& cell, CellState state) {
    return cell.background() == colourOf(state);
}

void setState(platform::ColourLabel& cell, CellState state) {
    cell.setBackground(colourOf(state));
    // A screen reader cannot see the colour, so the state is also said in words.
    cell.setAccessibleDescription(spokenState(state));
}

QString cellCaption(int number) {
    return QStringLiteral("[ %1 ]").arg(number);
}

std::int32_t CellNumber(const platform::ColourLabel& cell) {
    // Between the opening "[ " and the closing " ]" stand one digit or two.
    const QString caption = cell.text().trimmed();
    const auto digits = caption.size() - 4;
    return core::strToInt(caption.mid(2, digits).toStdString());
}
