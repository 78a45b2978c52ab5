#pragma once

#include <QColor>

#include <ostream>

// GoogleTest prints a failing colour by this, as #aarrggbb so that transparency shows too.
inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name(QColor::HexArgb).toStdString();
}
