// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

#include "render.h"

#include <QPainter>
#include <QRegularExpression>

namespace quorla::render {

namespace {

// Paints items one under another on a single image, each in a band of fixed height. contactSheet
// writes the heading, lets drawStem paint the stem, and places the choices from the x that
// drawStem returns, so a wide stem pushes them to the right. Pictures go through drawPicture,
// which writes a red note in the box when a drawing is missing or blank. The helpers share one
// painter and leave their pen, brush and font set on it, so each step sets what it needs before
// drawing.
constexpr int cell = 120;
constexpr int gap = 8;
// 2 * 120 + 3 * 8 + 70 = 334: room for a stem two cells high, with 70 left for the heading above
// and the explanation below.
constexpr int rowHeight = 2 * cell + 3 * gap + 70;
constexpr int sheetWidth = 1500;

void drawPicture(QPainter& p, const gen::PictureSet& pictures, const QString& path, QRectF box)
{
    if (const gen::Picture* picture = pictures.find(path)) {
        // The smaller ratio fits the whole picture and keeps its shape: 240 by 120 in a 120 box
        // gives 0.5, so 120 by 60, centred with 30 free above and below. Small pictures are
        // enlarged.
        const double scale = std::min(box.width() / picture->width, box.height() / picture->height);
        const QSizeF size(picture->width * scale, picture->height * scale);
        const QRectF target(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
        // Drawn at twice the target size and scaled down into it, which keeps fine lines clearer.
        const QImage image = svgToImage(picture->svg, int(size.width() * 2), int(size.height() * 2));
        p.drawImage(target, image);
        // A reviewer must see a drawing that shows nothing, not an empty cell.
        if (const QString blank = blankness(image); !blank.isEmpty()) {
            p.setPen(Qt::red);
            p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("BLANK: ") + path + u' ' + blank);
        }
    } else {
        p.setPen(Qt::red);
        p.drawText(box, Qt::AlignCenter, QStringLiteral("missing\n") + path);
    }
}

void drawBlank(QPainter& p, QRectF box)
{
    p.setPen(QPen(QColor(0xE4, 0x90, 0x1F), 2.5));
    p.setBrush(QColor(0xFF, 0xF6, 0xE6));
    // Pulled in by 2 so that the 2.5 wide outline stays inside the cell.
    p.drawRoundedRect(box.adjusted(2, 2, -2, -2), 10, 10);
    QFont font = p.font();
    font.setPixelSize(48);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x7A, 0x41, 0x06));
    p.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
}

// Draws the stem and gives the x where the choices may start.
double drawStem(QPainter& p, const Item& item, const gen::PictureSet& pictures, double x, double y)
{
    const Json* layout = item.layout();
    const QString type = layout && layout->contains("type") ? json::toQString((*layout)["type"]) : QString();
    if (type == QLatin1String("matrix2x2") || type == QLatin1String("row")) {
        const Json& cells = (*layout)["cells"];
        // A row puts its cells on one line, so i / perRow stays 0. In a matrix, cell 3 lands in
        // column 1, row 1, which is 128 right and 128 down.
        const int perRow = type == QLatin1String("matrix2x2") ? 2 : int(cells.size());
        for (int i = 0; i < int(cells.size()); ++i) {
            const QRectF box(x + (i % perRow) * (cell + gap), y + (i / perRow) * (cell + gap), cell, cell);
            p.setPen(QColor(0xE4, 0xDF, 0xD4));
            p.setBrush(Qt::white);
            p.drawRect(box);
            // A null cell is the place the question asks about.
            if (cells[i].is_null())
                drawBlank(p, box);
            else
                drawPicture(p, pictures, json::toQString(cells[i]), box);
        }
        // From x = 12 a matrix ends at 12 + 2 * 128 + 24 = 292.
        return x + perRow * (cell + gap) + 24;
    }
    static const QRegularExpression step(QStringLiteral("-step\\d+\\.svg$"));
    double right = x;
    for (const auto& path : item.assets) {
        const gen::Picture* picture = pictures.find(path);
        const double w = picture ? picture->width : cell;
        const double h = picture ? picture->height : cell;
        // Shrinks to at most 248 high, two cells and a gap, but never enlarges: a height of 496
        // gives 0.5. A missing picture takes the size of one cell.
        const double scale = std::min(1.0, (2.0 * cell + gap) / h);
        drawPicture(p, pictures, path, QRectF(right, y, w * scale, h * scale));
        // Pictures named like "-step2.svg" get a wider space after them, 24 instead of 8.
        right += w * scale + (step.match(path).hasMatch() ? 24 : gap);
    }
    return right + 16;
}

} // namespace

QImage contactSheet(const QList<Item>& items, const gen::PictureSet& pictures)
{
    // Two items give 2 * 334 + 20 = 688; the 20 is the margin, of which 10 lies above the first
    // row. An empty list gives a bare strip.
    QImage sheet(sheetWidth, int(items.size()) * rowHeight + 20, QImage::Format_ARGB32);
    sheet.fill(QColor(0xFA, 0xF7, 0xF0));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);

    for (int row = 0; row < items.size(); ++row) {
        const Item& item = items[row];
        const double top = 10 + row * rowHeight;
        QFont font = p.font();
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(12, top + 16),
                   QStringLiteral("%1   difficulty %2   %3").arg(item.id).arg(item.difficulty).arg(item.stem.text.value_or(QString())));

        double x = drawStem(p, item, pictures, 12, top + 26);
        for (const auto& choice : item.choices) {
            const bool key = choice.id == item.answer;
            QRectF box(x, top + 26, cell, cell);
            double w = cell;
            // The image wins when a choice has both an image and a text.
            if (choice.image) {
                drawPicture(p, pictures, *choice.image, box);
            } else {
                font.setPixelSize(22);
                font.setBold(false);
                p.setFont(font);
                p.setPen(Qt::black);
                // The font must be set on the painter before this, since fontMetrics measures with
                // the current one. A long text widens the box, with 10 to spare on each side; a
                // short one keeps the cell's width.
                w = std::max<double>(cell, p.fontMetrics().horizontalAdvance(choice.text.value_or(QString())) + 20);
                box.setWidth(w);
                p.drawText(box, Qt::AlignCenter, choice.text.value_or(QString()));
            }
            // The frame goes over the finished choice, so a brush left by the stem's cells would
            // paint it out.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(key ? QColor(0x2E, 0x7D, 0x4F) : QColor(0xD8, 0xCF, 0xBB), key ? 5 : 1.5));
            p.drawRoundedRect(box.adjusted(-3, -3, 3, 3), 12, 12);
            font.setPixelSize(18);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QRectF(x, top + 26 + cell + 4, w, 22), Qt::AlignCenter, choice.id);
            x += w + 16;
        }
        font.setPixelSize(14);
        font.setBold(false);
        p.setFont(font);
        p.setPen(QColor(0x44, 0x44, 0x44));
        // Starts 290 below the row's top, clear of a full-height stem, which ends at 26 + 248 =
        // 274.
        p.drawText(QRectF(12, top + rowHeight - 44, sheetWidth - 24, 40), Qt::TextWordWrap,
                   item.explanation.text.value_or(QString()));
        p.setPen(QColor(0xCC, 0xCC, 0xCC));
        p.drawLine(QPointF(0, top + rowHeight - 4), QPointF(sheetWidth, top + rowHeight - 4));
    }
    return sheet;
}

} // namespace quorla::render
