#include "main_window/cell_state.h"

#include <array>

#include "platform/colours.h"
#include "platform/core/str_to_int.h"

namespace {
constexpr std::array kAllStates = {CellState::Free, CellState::Chosen, CellState::Guessed,
                                   CellState::Missed};

QColor ColourOf(CellState state) {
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

QString SpokenState(CellState state) {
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

std::optional<CellState> StateOf(const platform::ColourLabel& cell) {
    for (CellState state : kAllStates) {
        if (cell.background() == ColourOf(state)) {
            return state;
        }
    }
    return std::nullopt;
}

bool IsInState(const platform::ColourLabel& cell, CellState state) {
    return cell.background() == ColourOf(state);
}

void SetState(platform::ColourLabel& cell, CellState state) {
    cell.setBackground(ColourOf(state));
}

QString CellCaption(int number) {
    return QStringLiteral("[ %1 ]").arg(number);
}

std::int32_t CellNumber(const platform::ColourLabel& cell) {
    // Between the opening "[ " and the closing " ]" stand one digit or two.
    const QString caption = cell.text().trimmed();
    const auto digits = caption.size() - 4;
    return platform::StrToInt(caption.mid(2, digits).toStdString());
}
