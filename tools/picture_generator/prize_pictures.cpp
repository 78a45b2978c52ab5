/*
 * Draws the two prize tables as pictures, both through drawPrizeSheet with different sizes and
 * game ranges. The paying rows are gathered first, then the columns are measured from those rows,
 * and only then is anything painted, from the title down to the optional note. Rows come straight
 * from game::PrizeTable, so a change there alters the row count and column widths here. A table
 * too wide for the visible part ends in an exception rather than a cropped picture.
 */
#include "tools/picture_generator/prize_pictures.h"

#include "assets/pictures.h"
#include "tools/picture_generator/paint_kit.h"

#include "game/prize_table.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace assets {

namespace {

// One line of the table. payingRows fills it by position, so the order of the fields matters.
struct PrizeRow {
    std::int32_t hits;
    std::int32_t gameSize;
    std::int32_t factor;
};

// What the window shows of the picture, and which games the picture lists.
struct PrizeSheet {
    QSize size;
    // In design pixels, like size. The card and its columns are fitted to this width, and the rest
    // of the picture to the right keeps the background colour.
    int visibleWidth;
    std::int32_t firstGame;
    // Inclusive: payingRows lists this game too.
    std::int32_t lastGame;
    bool withNote;
};

constexpr double kMargin = 1.0;
constexpr double kTitleHeight = 22.0;
constexpr double kHeaderHeight = 18.0;
constexpr double kRowHeight = 18.0;
constexpr double kCellPadding = 2.0;
constexpr int kBigWin = 1000;

const QColor kCard{255, 251, 240};
const QColor kBorder{120, 30, 140};
// Neighbouring games alternate between these two, so the rows of one game read as a block.
const std::array<QColor, 2> kGroupShades{QColor(255, 236, 250), QColor(232, 244, 255)};

// Only what pays: every pair the table gives a factor above zero, game by game, hits rising.
std::vector<PrizeRow> payingRows(std::int32_t firstGame, std::int32_t lastGame) {
    std::vector<PrizeRow> rows;
    // Rows of one game come out next to each other, and drawPrizeSheet relies on that when it
    // finds a new group by comparing a row with the one before it.
    for (std::int32_t game = firstGame; game <= lastGame; ++game) {
        for (std::int32_t hits = 0; hits <= game; ++hits) {
            const std::int32_t factor = game::PrizeTable::factor(game, hits);
            if (factor > 0) {
                rows.push_back({hits, game, factor});
            }
        }
    }
    return rows;
}

QString factorText(std::int32_t factor) {
    // Thousands apart by a space, as Russian writes them: "×100 000".
    QString digits = QString::number(factor);
    // Working from the right keeps the positions still to come valid after each insert. For
    // 1234567 the thin spaces go in at 4 and then at 1; a number of three digits or fewer gets
    // none.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QChar(0x2009));
    }
    return QStringLiteral("×") + digits;
}

// Regular weight: in bold the three headings would not fit the narrower table.
QFont headerFont() {
    return sansFont(11, false);
}

// The headings and the horizontal place of each column, indexed 0 for hits, 1 for game size and 2
// for factor. The widths include the padding on both sides.
struct Columns {
    std::array<QString, 3> headers;
    std::array<double, 3> left;
    std::array<double, 3> width;
};

// Each column gets the width of its widest text, heading or value, plus padding, and the room left
// over is split evenly. The fonts measured here must match those drawPrizeSheet draws with, or
// text could outgrow its column unnoticed. With no rows the headings alone set the widths.
Columns layOutColumns(const std::vector<PrizeRow>& rows, double left, double width) {
    Columns columns{
        {QStringLiteral("угадано"), QStringLiteral("игра"), QStringLiteral("выигрыш")}, {}, {}};
    const QFontMetricsF header(headerFont());
    const QFontMetricsF value(sansFont(12, false));
    const QFontMetricsF amount(sansFont(12, true));
    for (std::size_t i = 0; i < 3; ++i) {
        columns.width[i] = header.horizontalAdvance(columns.headers[i]);
    }
    for (const PrizeRow& row : rows) {
        columns.width[0] =
            std::max(columns.width[0], value.horizontalAdvance(QString::number(row.hits)));
        columns.width[1] =
            std::max(columns.width[1], value.horizontalAdvance(QString::number(row.gameSize)));
        columns.width[2] =
            std::max(columns.width[2], amount.horizontalAdvance(factorText(row.factor)));
    }
    double needed = 0.0;
    for (double& column : columns.width) {
        column += 2.0 * kCellPadding;
        needed += column;
    }
    // Checked before sharing out the spare room, which would otherwise be negative and shrink the
    // columns below their text.
    if (needed > width) {
        throw std::runtime_error("the prize table needs " + std::to_string(needed) +
                                 " px across but the window shows " + std::to_string(width));
    }
    // If 111 px are needed out of 141, each column gains 10 and the three together fill the width
    // exactly.
    const double spare = (width - needed) / 3.0;
    double x = left;
    for (std::size_t i = 0; i < 3; ++i) {
        columns.width[i] += spare;
        columns.left[i] = x;
        x += columns.width[i];
    }
    return columns;
}

void drawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              QColor colour, Qt::Alignment alignment) {
    painter.setFont(font);
    painter.setPen(colour);
    // Every text is centred vertically in its box; callers choose only the horizontal alignment.
    painter.drawText(box, static_cast<int>(alignment | Qt::AlignVCenter), text);
}

void drawNote(QPainter& painter, const QRectF& box) {
    const QString note =
        QStringLiteral("Выигрыш равен ставке, умноженной на число после знака «×».");
    const QFont font = sansFont(11, false);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    painter.setPen(palette::kInk);
    painter.setFont(font);
    painter.drawText(box, flags, note);

    // Three balls in the middle of the room the words leave below them.
    const QRectF words = QFontMetricsF(font).boundingRect(box, flags, note);
    const double y = (words.bottom() + box.bottom()) / 2.0;
    const double x = box.center().x();
    drawLotteryBall(painter, QPointF(x - 32, y + 2), 12, palette::kRed, QStringLiteral("7"));
    drawLotteryBall(painter, QPointF(x, y - 2), 15, palette::kGold, QStringLiteral("!"), 0.9);
    drawLotteryBall(painter, QPointF(x + 32, y + 2), 12, palette::kBlue, QStringLiteral("80"),
                    0.62);
}

QImage drawPrizeSheet(const PrizeSheet& sheet, int scale) {
    const std::vector<PrizeRow> rows = payingRows(sheet.firstGame, sheet.lastGame);
    const QRectF card(kMargin, kMargin, sheet.visibleWidth - 2.0 * kMargin,
                      sheet.size.height() - 2.0 * kMargin);
    // Runs before the canvas is made, so a table that doesn't fit throws before any painting. The
    // inset of 1 px on each side leaves 141 px for a visible width of 145.
    const Columns columns = layOutColumns(rows, card.left() + 1.0, card.width() - 2.0);

    QImage image = canvas(sheet.size, palette::kHelpFuchsia, scale);
    QPainter painter(&image);
    prepareSmooth(painter);

    const double tableBottom =
        card.top() + kTitleHeight + kHeaderHeight + static_cast<double>(rows.size()) * kRowHeight;
    // With a note the card runs to the foot of the picture; without one it ends 6 px under the
    // last row. Ten rows put tableBottom at 1 + 22 + 18 + 180 = 221 and the card's end at 227.
    const double cardBottom = sheet.withNote ? card.bottom() : tableBottom + 6.0;
    const QRectF cardShape(card.left(), card.top(), card.width(), cardBottom - card.top());
    QPainterPath outline;
    outline.addRoundedRect(cardShape, 7, 7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCard);
    painter.drawPath(outline);
    painter.save();
    // The bands below are plain rectangles over the card's full width; the clip keeps them inside
    // its rounded corners.
    painter.setClipPath(outline);

    const QRectF title(card.left(), card.top(), card.width(), kTitleHeight);
    QLinearGradient band(title.topLeft(), title.topRight());
    band.setColorAt(0.0, palette::kViolet);
    band.setColorAt(1.0, palette::kPink);
    painter.fillRect(title, band);
    drawText(painter, title, QStringLiteral("Выигрыши"), sansFont(13, true), Qt::white,
             Qt::AlignHCenter);

    const QRectF header(card.left(), title.bottom(), card.width(), kHeaderHeight);
    painter.fillRect(header, QColor(255, 215, 90));
    for (std::size_t i = 0; i < 3; ++i) {
        drawText(painter, QRectF(columns.left[i], header.top(), columns.width[i], header.height()),
                 columns.headers[i], headerFont(), palette::kInk, Qt::AlignHCenter);
    }

    double y = header.bottom();
    std::size_t group = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PrizeRow& row = rows[i];
        // The first row has no predecessor, so it stays in group 0. Games 2, 2, 3 give groups 0,
        // 0, 1.
        if (i > 0 && row.gameSize != rows[i - 1].gameSize) {
            ++group;
        }
        const QRectF line(card.left(), y, card.width(), kRowHeight);
        painter.fillRect(line, kGroupShades[group % kGroupShades.size()]);
        // Painted after the shade, which would cover it. Here the first row counts as a new group
        // too, which draws the line under the header.
        if (i == 0 || row.gameSize != rows[i - 1].gameSize) {
            painter.fillRect(QRectF(line.left(), line.top(), line.width(), 1.0), kBorder);
        }
        // Captures y by reference, so the cells must be drawn before y moves on to the next row.
        const auto cell = [&](std::size_t column) {
            return QRectF(columns.left[column] + kCellPadding, y,
                          columns.width[column] - 2.0 * kCellPadding, kRowHeight);
        };
        drawText(painter, cell(0), QString::number(row.hits), sansFont(12, false), palette::kInk,
                 Qt::AlignHCenter);
        drawText(painter, cell(1), QString::number(row.gameSize), sansFont(12, false),
                 palette::kInk, Qt::AlignHCenter);
        // Right-aligned so that the digits of the factors line up by place; wins of kBigWin and
        // above stand out in red.
        drawText(painter, cell(2), factorText(row.factor), sansFont(12, true),
                 row.factor >= kBigWin ? palette::kRed : QColor(20, 90, 30), Qt::AlignRight);
        y += kRowHeight;
    }
    painter.fillRect(QRectF(card.left(), y, card.width(), 1.0), kBorder);

    if (sheet.withNote) {
        // The box begins 10 px below the table and ends 4 px above the card's bottom, since the 14
        // taken off the height includes those 10.
        drawNote(painter, QRectF(card.left() + 6, y + 10, card.width() - 12, cardBottom - y - 14));
    }
    // Lifts the clip before the border is drawn; it would cut away the outer half of the stroke,
    // which is centred on the outline.
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kBorder, 1.5));
    painter.drawPath(outline);
    return image;
}

}  // namespace

QImage drawSmallGamePrizes(int scale) {
    // The card spans 1 to 144 of the 151 px.
    return drawPrizeSheet({QSize(151, 473), 145, pictures::kPrizesSmallGames.first,
                           pictures::kPrizesSmallGames.last, true},
                          scale);
}

QImage drawLargeGamePrizes(int scale) {
    // The card spans 1 to 128 of the 212 px, which leaves 125 px for the columns, the tighter of
    // the two layouts.
    return drawPrizeSheet({QSize(212, 385), 129, pictures::kPrizesLargeGames.first,
                           pictures::kPrizesLargeGames.last, false},
                          scale);
}

}  // namespace assets
