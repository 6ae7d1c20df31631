// SPDX-License-Identifier: GPL-3.0-or-later
// Lays a booklet out in points and prints it as a PDF: every part is measured first, the pages
// are cut between whole parts, and only then is anything drawn, so page numbers know the total.
#include "booklet.h"

#include "audio/read_aloud.h"
#include "booklet_pictures.h"
#include "stem_parts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace quorla {

namespace {

// Dots per inch of the PDF. `font`, the writer and the painter's scale must all use this value:
// together they make one drawing unit one point, 1200 / 72 ≈ 16.67 dots.
constexpr int resolution = 1200;
// In points. On Letter, 612 by 792, the margins and the two bands leave a body of 512 by 648 that
// starts at (50, 72).
constexpr double margin = 50;
/** Page header and footer bands inside the margins. */
constexpr double headerBand = 22;
constexpr double footerBand = 22;
/** Points per logical pixel of the app's picture sizes: a 120-pixel cell prints about 0.8 in wide. */
constexpr double pictureScale = 0.40;
// The size picture choices start from; `choicesOf` shrinks it when a row is too wide.
constexpr double choiceScale = 0.36;
constexpr double badge = 20;
// Column where a question's text, pictures and choices begin, 10 points clear of the number badge.
constexpr double textIndent = 30;
constexpr double bubble = 15;

const QColor ink(0xFF1B2B26);
const QColor muted(0xFF5F6B66);
const QColor rule(0xFFD8CFBB);
const QColor brand(0xFF2F6F5E);
const QColor soft(0xFFF4F1E9);

/** One measured part of the booklet; `draw` paints it with its top left corner at the origin. */
struct Block {
    // Includes the empty space below the part, because the page cutter stacks blocks with nothing
    // between them.
    double height = 0;
    // Runs long after measuring, so it holds its own copies of the measurements, and in most
    // blocks a reference to the Printer, which must outlive it.
    std::function<void(QPainter&)> draw;
    /** The question's number, 0 for headings and key rows. */
    int number = 0;
    /** Starts a new page (the key); `keepWithNext` keeps a heading on the page of what follows. */
    bool newPage = false;
    bool keepWithNext = false;
    /** Below 1 for a part taller than a page, which is drawn smaller to fit one whole. */
    double scale = 1;
};

// What measuring and drawing share: fonts, text sizes taken against the PDF device itself, and the
// pictures with their cache. It holds references to the pack, options and device, which must
// outlive it.
class Printer {
public:
    Printer(const ContentPack& pack, const BookletOptions& options, QPaintDevice& device)
        : m_pack(pack)
        , m_options(options)
        , m_device(device)
        , m_pictures(pack)
    {
    }

    /** A font of `points` size as it prints, under the painter's scale to points. */
    [[nodiscard]] QFont font(double points, int weight = QFont::Normal, bool italic = false) const
    {
        QFont f(m_options.fontFamily);
        f.setStyleHint(QFont::SansSerif);
        // The font is shrunk because the painter's scale enlarges it again. For 11 points the size
        // set is 0.66, which at 1200 dots per inch is 11 units, and the scale makes each unit a
        // point.
        f.setPointSizeF(points * 72.0 / resolution);
        f.setWeight(QFont::Weight(weight));
        f.setItalic(italic);
        f.setHintingPreference(QFont::PreferNoHinting);
        // Any letter spacing turns ligatures off: a ligature glyph has no letters behind it, so
        // "fi" would vanish when the text is searched, copied or read out by a screen reader. The
        // spacing is the smallest step the font engine keeps (1/64 of a unit), far below visible.
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
        return f;
    }

    // The size of the text wrapped to `width`, in points. The height limit of 1e6 is there so that
    // it never constrains the result; the width returned is what the text uses, not the width
    // offered.
    [[nodiscard]] QSizeF textSize(const QFont& f, const QString& text, double width) const
    {
        const QFontMetricsF metrics(f, &m_device);
        return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).size();
    }

    // Width of the text on a single line, without wrapping; `choicesOf` uses it to size word
    // choices.
    [[nodiscard]] double lineWidth(const QFont& f, const QString& text) const
    {
        return QFontMetricsF(f, &m_device).horizontalAdvance(text);
    }

    BookletPictures& pictures() { return m_pictures; }
    const ContentPack& pack() const { return m_pack; }
    const BookletOptions& options() const { return m_options; }

private:
    const ContentPack& m_pack;
    const BookletOptions& m_options;
    QPaintDevice& m_device;
    BookletPictures m_pictures;
};

// Leaves its font and pen set on the painter, so code that strokes lines afterwards must set its
// own pen. Qt clips text to the box under these flags, which is why callers pass boxes slightly
// taller than the measured text.
void drawText(QPainter& painter, const QFont& font, const QColor& colour, const QRectF& box, const QString& text,
              int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

// Serves both ends of the booklet: empty under the choices of a question, filled in the answer
// key. The letter turns white on the filled disc, since ink on ink would hide it.
void drawBubble(QPainter& painter, Printer& printer, QPointF centre, const QString& letter, bool filled)
{
    painter.setPen(QPen(ink, 0.9));
    painter.setBrush(filled ? QBrush(ink) : Qt::NoBrush);
    painter.drawEllipse(centre, bubble / 2, bubble / 2);
    drawText(painter, printer.font(8, QFont::Bold), filled ? Qt::white : ink,
             QRectF(centre.x() - bubble / 2, centre.y() - bubble / 2, bubble, bubble), letter, Qt::AlignCenter);
}

/** The empty cell of a matrix or a row, where the answer belongs. */
void drawBlank(QPainter& painter, Printer& printer, const QRectF& box)
{
    painter.setPen(QPen(muted, 1.0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 5, 5);
    // The mark grows with the cell: 40% of the height, so a 48-point cell gets a 19.2-point
    // question mark.
    drawText(painter, printer.font(box.height() * 0.4, QFont::Bold), muted, box, QStringLiteral("?"), Qt::AlignCenter);
}

void drawArrow(QPainter& painter, const QRectF& box)
{
    const double y = box.center().y();
    // The head takes at most a third of the gap, so a narrow arrow keeps some shaft: a gap of 12.8
    // points gives a head of about 4.3 instead of 5.
    const double head = std::min(5.0, box.width() / 3);
    painter.setPen(QPen(muted, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(box.left() + 2, y), QPointF(box.right() - 2, y));
    painter.drawLine(QPointF(box.right() - 2, y), QPointF(box.right() - 2 - head, y - head));
    painter.drawLine(QPointF(box.right() - 2, y), QPointF(box.right() - 2 - head, y + head));
}

/** The stem's pictures at `scale` points per pixel: its size and how to draw it. */
struct Stem {
    QSizeF size;
    // Unset when the question has no pictures; test it before calling, as an empty std::function
    // throws.
    std::function<void(QPainter&, QPointF)> draw;
};

// Sizes the stem now and returns a function that draws it later at a given top left corner. One
// scale is chosen for the whole stem, so cells, gaps and frame shrink together.
Stem stemOf(Printer& printer, const Item& item, double width)
{
    const StemParts parts = StemParts::of(item);
    const double natural = parts.width(printer.pack());
    // Also keeps a zero width away from the division below. The empty Stem returned has an empty
    // size, which `questionBlock` reads as no pictures.
    if (parts.type == QLatin1String("none") || parts.cells.isEmpty() || natural <= 0)
        return {};
    // Pictures shrink to the width but are never enlarged past the standard scale. A stem 1600
    // pixels wide in 482 points gets 482 / 1600 ≈ 0.30 instead of 0.40.
    const double s = std::min(pictureScale, width / natural);
    const QList<std::optional<QString>> cells = parts.cells;
    // Cells are squares of 120 logical pixels, 48 points at the full scale.
    const double cell = 120 * s;

    if (parts.type == QLatin1String("image")) {
        const QSizeF size = printer.pack().sizeOf(*cells.first()) * s;
        // Very tall drawings would take a page of their own; keep them within a third of one.
        const QSizeF shown = size.height() > 220 ? size * (220 / size.height()) : size;
        const QString path = *cells.first();
        return {shown, [&printer, path, shown](QPainter& painter, QPointF at) {
                    printer.pictures().draw(painter, path, QRectF(at, shown));
                }};
    }
    if (parts.type == QLatin1String("steps")) {
        const double gap = 32 * s;
        // One gap fewer than cells, as arrows stand only between them: three cells at full scale
        // take 3 × 48 + 2 × 12.8 = 169.6 points.
        const QSizeF size(cells.size() * cell + (cells.size() - 1) * gap, cell);
        return {size, [&printer, cells, cell, gap](QPainter& painter, QPointF at) {
                    for (qsizetype i = 0; i < cells.size(); ++i) {
                        const QRectF box(at.x() + i * (cell + gap), at.y(), cell, cell);
                        // A step without a picture keeps its place and its arrow but draws
                        // nothing, unlike the panel below, which marks such a cell as the blank to
                        // fill.
                        if (cells[i])
                            printer.pictures().draw(painter, *cells[i], box);
                        if (i + 1 < cells.size())
                            drawArrow(painter, QRectF(box.right(), box.top(), gap, cell));
                    }
                }};
    }
    // A matrix or a row of cells on one framed panel.
    const bool matrix = parts.type == QLatin1String("matrix2x2");
    const double gap = 8 * s;
    const int columns = matrix ? 2 : int(cells.size());
    const int rows = matrix ? 2 : 1;
    // The extra two gaps are the padding inside the frame. A full-scale 2 by 2 matrix measures 2 ×
    // 48 + 3.2 + 6.4 = 105.6 points each way.
    const QSizeF size(columns * cell + (columns - 1) * gap + 2 * gap, rows * cell + (rows - 1) * gap + 2 * gap);
    return {size, [&printer, cells, cell, gap, columns, size](QPainter& painter, QPointF at) {
                painter.setPen(QPen(rule, 1.2));
                painter.setBrush(Qt::white);
                painter.drawRoundedRect(QRectF(at, size), 9, 9);
                for (qsizetype i = 0; i < cells.size(); ++i) {
                    // Cells run row by row. The row is an integer division done before the
                    // conversion to double: in two columns, cell 3 gives column 1, row 1, where a
                    // fractional 1.5 would push it off the grid.
                    const QRectF box(at.x() + gap + (i % columns) * (cell + gap),
                                     at.y() + gap + double(i / columns) * (cell + gap), cell, cell);
                    if (cells[i])
                        printer.pictures().draw(painter, *cells[i], box.adjusted(2, 2, -2, -2));
                    else
                        drawBlank(painter, printer, box);
                }
            }};
}

/** The choices in rows, each with its letter bubble under it. */
struct Choices {
    double height = 0;
    std::function<void(QPainter&, QPointF)> draw;
};

// Works in three passes: find a scale, flow the cells into rows from the left, then centre each
// row. The boxes stay relative to the top left corner that the returned function gets when it
// draws.
Choices choicesOf(Printer& printer, const Item& item, double width)
{
    const QFont textFont = printer.font(11, QFont::DemiBold);
    const double gap = 14;
    // Pictures shrink until one row holds them; words wrap onto more rows instead.
    double s = choiceScale;
    // Gives the box without its bubble. Only pictures follow `scale`; a word's box depends on its
    // font and the width available.
    auto cellSize = [&](const Choice& choice, double scale) {
        if (choice.image)
            return printer.pack().sizeOf(*choice.image) * scale;
        // The text is drawn 5 points in from each side, so 14 leaves 4 to spare and a short word
        // isn't wrapped by rounding.
        const double w = std::min(width, printer.lineWidth(textFont, choice.text.value_or(QString())) + 14);
        // The height is measured at the same inset the drawing uses, w - 10. The floor of 34 keeps
        // very short answers from getting a tiny box.
        return QSizeF(std::max(w, 34.0), printer.textSize(textFont, choice.text.value_or(QString()), w - 10).height() + 10);
    };
    auto rowWidth = [&](double scale) {
        // Starts one gap below zero because the loop adds a gap after every cell: three cells of
        // 40 give -14 + 3 × 54 = 148, which is 120 plus two gaps.
        double total = -gap;
        for (const Choice& choice : item.choices)
            total += std::max(cellSize(choice, scale).width(), bubble) + gap;
        return total;
    };
    // Ends once the row fits or the scale has reached 0.2 or less; from 0.36 that is at most six
    // steps, to about 0.19. A row still too wide is wrapped below.
    while (s > 0.2 && rowWidth(s) > width)
        s *= 0.9;

    struct Cell {
        Choice choice;
        QRectF box;
    };
    QList<Cell> cells;
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    for (const Choice& choice : item.choices) {
        const QSizeF size = cellSize(choice, s);
        // A picture narrower than the bubble still gets the bubble's width, so that neighbouring
        // bubbles can't overlap.
        const double w = std::max(size.width(), bubble);
        // The test on `x` keeps a cell wider than the whole line from opening an empty row above
        // itself.
        if (x > 0 && x + w > width) {
            x = 0;
            y += rowHeight + 10;
            rowHeight = 0;
        }
        cells.append({choice, QRectF(x, y, w, size.height())});
        // The tallest cell sets the row's height, with 4 points of air and the bubble added
        // beneath.
        rowHeight = std::max(rowHeight, size.height() + 4 + bubble);
        x += w + gap;
    }
    // Centre each row of cells.
    for (qsizetype i = 0; i < cells.size();) {
        qsizetype j = i;
        // Comparing doubles for equality works here because the cells of one row were all given
        // the very same `y`.
        while (j < cells.size() && cells[j].box.top() == cells[i].box.top())
            ++j;
        const double used = cells[j - 1].box.right() - cells[i].box.left();
        // A row that uses 148 of 482 points moves right by 167.
        const double shift = (width - used) / 2;
        for (qsizetype k = i; k < j; ++k)
            cells[k].box.translate(shift, 0);
        i = j;
    }
    const double height = y + rowHeight;
    return {height, [&printer, cells, textFont](QPainter& painter, QPointF at) {
                for (const Cell& cell : cells) {
                    const QRectF box = cell.box.translated(at);
                    if (cell.choice.image) {
                        printer.pictures().draw(painter, *cell.choice.image, box);
                    } else {
                        painter.setPen(QPen(rule, 1.0));
                        painter.setBrush(Qt::NoBrush);
                        painter.drawRoundedRect(box, 6, 6);
                        drawText(painter, textFont, ink, box.adjusted(5, 5, -5, -5), cell.choice.text.value_or(QString()),
                                 Qt::TextWordWrap | Qt::AlignCenter);
                    }
                    // The bubble hangs from its own cell's bottom, so in a row of unequal heights
                    // the bubbles stand at different levels.
                    drawBubble(painter, printer, QPointF(box.center().x(), box.bottom() + 4 + bubble / 2), cell.choice.id,
                               false);
                }
            }};
}

/** True when the question is read to the child: a pre-reader's pack, or a listening question. */
bool readToChild(const ContentPack& pack, const Item& item)
{
    // An item may have no layout at all, so the pointer is tested before its type is looked up.
    const Json* layout = item.layout();
    const bool listen = layout && layout->contains("type") && (*layout)["type"] == "listen";
    return !pack.reader() || listen;
}

// Measures a question from top to bottom and returns a block whose drawing repeats those same
// offsets. A change to any spacing here must reach both the height and the drawing, or parts
// overlap.
Block questionBlock(Printer& printer, const Item& item, int number, double width)
{
    const double inner = width - textIndent;
    const QString stemText = item.stem.text.value_or(QString());
    const bool aloud = readToChild(printer.pack(), item);
    // For a child who cannot read, the words are the grown-up's to read aloud: small, apart.
    const QFont stemFont = aloud ? printer.font(8.5, QFont::Normal, true) : printer.font(11.5, QFont::DemiBold);
    const QString shownText = aloud && !stemText.isEmpty() ? QStringLiteral("Read aloud: ") + stemText : stemText;
    const double textHeight = shownText.isEmpty() ? 0 : printer.textSize(stemFont, shownText, inner).height();
    const Stem stem = stemOf(printer, item, inner);
    const Choices choices = choicesOf(printer, item, inner);

    // Text the child reads reserves at least 16 points, so the pictures start clear of most of the
    // badge; the small read-aloud line has no such floor.
    double y = std::max(textHeight, aloud ? 0.0 : badge * 0.8);
    const double stemTop = y + (stem.size.isEmpty() ? 0 : 8);
    y = stemTop + stem.size.height();
    const double choicesTop = y + 10;
    // With text 14 high, no pictures and choices 62 high, the choices start at 16 + 10 = 26 and
    // the block is 26 + 62 + 15 = 103 high. The last 15 points hold the dividing line, at 97.
    const double height = std::max(badge, choicesTop + choices.height) + 15;

    Block block;
    block.height = height;
    block.number = number;
    block.draw = [&printer, number, shownText, stemFont, aloud, inner, textHeight, stem, stemTop, choices,
                  choicesTop, width, height](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(brand);
        painter.drawEllipse(QRectF(0, 0, badge, badge));
        // Three digits need the smaller type to fit inside the badge.
        drawText(painter, printer.font(number > 99 ? 7.5 : 9.5, QFont::Bold), Qt::white, QRectF(0, 0, badge, badge),
                 QString::number(number), Qt::AlignCenter);
        if (!shownText.isEmpty())
            drawText(painter, stemFont, aloud ? muted : ink, QRectF(textIndent, aloud ? 4 : 1, inner, textHeight + 2),
                     shownText);
        // Centres the pictures in the column beside the badge; `stemOf` leaves this function unset
        // when there are none.
        if (stem.draw)
            stem.draw(painter, QPointF(textIndent + (inner - stem.size.width()) / 2, stemTop));
        choices.draw(painter, QPointF(textIndent, choicesTop));
        painter.setPen(QPen(rule, 0.6));
        painter.drawLine(QPointF(textIndent, height - 6), QPointF(width, height - 6));
    };
    return block;
}

// `first` and `last` are question numbers in the whole booklet, counting from 1. The heading asks
// to stay with the next block, so directions aren't parted from the first question they explain.
Block sectionHeading(Printer& printer, const PackSection& section, int first, int last, double width)
{
    const QFont title = printer.font(15, QFont::Bold);
    const QFont small = printer.font(9);
    const QFont body = printer.font(10);
    const QString range = first == last ? QStringLiteral("Question %1").arg(first)
                                        : QStringLiteral("Questions %1–%2").arg(first).arg(last);
    const QString label = printer.pack().reader() ? QStringLiteral("Directions") : QStringLiteral("Read to your child");
    const double textWidth = width - 20;
    const double directions = printer.textSize(body, section.directions, textWidth).height();
    const double titleHeight = printer.textSize(title, section.name, width).height();
    // The 16 points hold the line with the question range, which starts 1 below the title and is
    // 14 high.
    const double boxTop = titleHeight + 16;
    // The label and the space above the directions take 21 of these 30 points; the other 9 are
    // padding below them.
    const double boxHeight = directions + 30;
    Block block;
    block.keepWithNext = true;
    block.height = boxTop + boxHeight + 16;
    block.draw = [&printer, title, small, body, range, label, section, titleHeight, boxTop, boxHeight, directions,
                  textWidth, width](QPainter& painter) {
        drawText(painter, title, brand, QRectF(0, 0, width, titleHeight + 2), section.name);
        drawText(painter, small, muted, QRectF(0, titleHeight + 1, width, 14), range);
        painter.setPen(Qt::NoPen);
        painter.setBrush(soft);
        painter.drawRoundedRect(QRectF(0, boxTop, width, boxHeight), 8, 8);
        drawText(painter, printer.font(8.5, QFont::Bold), brand, QRectF(10, boxTop + 7, textWidth, 12),
                 label.toUpper());
        drawText(painter, body, ink, QRectF(10, boxTop + 21, textWidth, directions + 4), section.directions);
    };
    return block;
}

// Used for the key's title, which opens a new page, and for each section's name, which doesn't.
// Both stay with what follows, so title, first section name and first row are placed as one group.
Block keyHeading(Printer& printer, const QString& text, double size, double width, bool newPage)
{
    const QFont f = printer.font(size, QFont::Bold);
    const double h = printer.textSize(f, text, width).height();
    Block block;
    block.newPage = newPage;
    block.keepWithNext = true;
    block.height = h + (newPage ? 12 : 8);
    block.draw = [f, text, h, width](QPainter& painter) { drawText(painter, f, brand, QRectF(0, 0, width, h + 2), text); };
    return block;
}

// Three columns: the number right-aligned in 28 points, the filled bubble from 34 to 49, the
// explanation from 56. The block's own `number` stays 0, so `printBooklet` doesn't report the row
// as a question's place.
Block keyRow(Printer& printer, const Item& item, int number, double width)
{
    const QFont numberFont = printer.font(10, QFont::Bold);
    const QFont body = printer.font(9.5);
    const double textLeft = 56;
    const QString explanation = item.explanation.text.value_or(QString());
    // A short or absent explanation still leaves the row as tall as its bubble.
    const double h = std::max(bubble, printer.textSize(body, explanation, width - textLeft).height());
    Block block;
    block.height = h + 9;
    block.draw = [&printer, numberFont, body, textLeft, explanation, h, width, number, answer = item.answer](
                     QPainter& painter) {
        drawText(painter, numberFont, ink, QRectF(0, 0, 28, bubble), QStringLiteral("%1.").arg(number),
                 Qt::AlignRight | Qt::AlignVCenter);
        drawBubble(painter, printer, QPointF(28 + 6 + bubble / 2, bubble / 2), answer, true);
        drawText(painter, body, ink, QRectF(textLeft, 1, width - textLeft, h + 2), explanation);
    };
    return block;
}

// Draws straight onto the page in page coordinates, with `y` moving down it, and takes no part in
// the page cutting: `printBooklet` counts the cover as exactly one page.
void drawCover(QPainter& painter, Printer& printer, const QList<BookletSection>& sections, const QRectF& body,
               int questions)
{
    const ContentPack& pack = printer.pack();
    const BookletOptions& options = printer.options();
    const double w = body.width();
    double y = body.top() + 10;
    drawText(painter, printer.font(11, QFont::Bold), brand, QRectF(body.left(), y, w, 16), QStringLiteral("Quorla"));
    y += 22;
    drawText(painter, printer.font(30, QFont::ExtraBold), ink, QRectF(body.left(), y, w, 44),
             QStringLiteral("Practice booklet"));
    y += 46;
    drawText(painter, printer.font(15, QFont::DemiBold), ink, QRectF(body.left(), y, w, 22),
             QStringLiteral("%1 · %2").arg(pack.title(), pack.grade()));
    y += 44;

    // The lines a grown-up fills in; a known name is printed on its line.
    const QFont label = printer.font(11, QFont::DemiBold);
    const QFont value = printer.font(13, QFont::Bold);
    // Captures `y` by reference, so a field lands on the line `y` has reached when it is called;
    // two calls without a step between them share one line.
    auto field = [&](const QString& name, const QString& filled, double left, double width) {
        drawText(painter, label, muted, QRectF(left, y, 90, 18), name);
        painter.setPen(QPen(ink, 0.8));
        painter.drawLine(QPointF(left + 92, y + 16), QPointF(left + width, y + 16));
        if (!filled.isEmpty())
            drawText(painter, value, ink, QRectF(left + 96, y - 2, width - 96, 18), filled);
    };
    field(QStringLiteral("Name"), options.childName, body.left(), w);
    y += 34;
    // Written in American English whatever the computer's language. An invalid date leaves the
    // line empty to be filled in by hand.
    field(QStringLiteral("Date"), options.date.isValid() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                               .toString(options.date, QStringLiteral("MMMM d, yyyy"))
                                                         : QString(),
          body.left(), w);
    y += 34;
    // Each half gives up 12 points, which leaves 24 between the two lines; on Letter both are 244
    // wide.
    field(QStringLiteral("Started"), QString(), body.left(), w / 2 - 12);
    field(QStringLiteral("Finished"), QString(), body.left() + w / 2 + 12, w / 2 - 12);
    y += 34;
    field(QStringLiteral("Time taken"), QString(), body.left(), w / 2 - 12);
    y += 48;

    // What is inside, section by section.
    drawText(painter, printer.font(12, QFont::Bold), brand, QRectF(body.left(), y, w, 18),
             QStringLiteral("%1 questions").arg(questions));
    y += 24;
    // Repeats the numbering of `printBooklet`, which runs on across sections: sections of 5 and 7
    // questions show 1–5 and 6–12. The two must change together.
    int first = 1;
    for (const BookletSection& section : sections) {
        const int last = first + int(section.items.size()) - 1;
        drawText(painter, printer.font(11), ink, QRectF(body.left() + 10, y, w * 0.65, 16), section.section.name);
        drawText(painter, printer.font(11), muted, QRectF(body.left() + w * 0.65, y, w * 0.35 - 10, 16),
                 first == last ? QStringLiteral("question %1").arg(first)
                               : QStringLiteral("questions %1–%2").arg(first).arg(last),
                 Qt::AlignRight | Qt::AlignTop);
        y += 19;
        first = last + 1;
    }
    y += 24;

    // How to use it, for the grown-up at the table.
    const QString how = pack.reader()
        ? QStringLiteral("Read the directions at the start of each section, then answer each question by filling in "
                         "the bubble under your answer. Work quietly and check each answer before moving on.")
        : QStringLiteral("Sit with your child and read each question aloud: the words in small print beside each "
                         "number are for you. Your child looks at the pictures and fills in the bubble under the "
                         "answer. Read the directions at the start of each section first.");
    const QString key = options.answerKey
        ? QStringLiteral(" The answer key at the back explains every answer; go through the wrong ones together.")
        : QString();
    const QFont howFont = printer.font(10.5);
    // Measured with the font and width used to draw it, so the box fits either wording, with or
    // without the sentence about the key.
    const double howHeight = printer.textSize(howFont, how + key, w - 28).height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(soft);
    // The 40 points are 26 above the text, for the small title, and 14 below it.
    painter.drawRoundedRect(QRectF(body.left(), y, w, howHeight + 40), 10, 10);
    drawText(painter, printer.font(9, QFont::Bold), brand, QRectF(body.left() + 14, y + 10, w - 28, 14),
             QStringLiteral("HOW TO USE THIS BOOKLET"));
    drawText(painter, howFont, ink, QRectF(body.left() + 14, y + 26, w - 28, howHeight + 4), how + key);

    // Placed from the bottom of the body, so it doesn't move with the number of sections above.
    drawText(painter, printer.font(8.5), muted, QRectF(body.left(), body.bottom() - 24, w, 24),
             QStringLiteral("Practice questions made by Quorla. Practice results can't predict a real test score."),
             Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignBottom);
}

} // namespace

QString addBookletFonts(const QString& folder)
{
    QString family;
    // These are the four weights the booklet's fonts ask for, from Normal to ExtraBold.
    for (const char* weight : {"400", "600", "700", "800"}) {
        const int id = QFontDatabase::addApplicationFont(
            QDir(folder).filePath(QStringLiteral("nunito-latin-%1-normal.woff2").arg(QLatin1String(weight))));
        // A file that doesn't load gives an id without families; it is passed over and the
        // remaining weights are still tried.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (family.isEmpty() && !families.isEmpty())
            family = families.first();
    }
    return family;
}

// Goes through four stages in a fixed order: measure every block, shrink the oversized ones, give
// each a page and a top, then draw. The total of pages is known only after the third, and each
// footer prints it.
BookletLayout printBooklet(const ContentPack& pack, const QList<BookletSection>& sections,
                           const BookletOptions& options, QIODevice& device, const BookletProgress& progress)
{
    QPdfWriter writer(&device);
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(options.paper == Paper::letter ? QPageSize::Letter : QPageSize::A4));
    // With no margins in the writer, the painter's origin is the corner of the paper; the margins
    // come from `body` instead.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("%1 practice booklet").arg(pack.title()));
    writer.setCreator(QStringLiteral("Quorla"));

    const QSizeF page = QPageSize(options.paper == Paper::letter ? QPageSize::Letter : QPageSize::A4).size(QPageSize::Point);
    const QRectF body(margin, margin + headerBand, page.width() - 2 * margin,
                      page.height() - 2 * margin - headerBand - footerBand);
    // Declared before the blocks, whose draw functions refer to it, so it outlives them.
    Printer printer(pack, options, writer);

    // Measure every part.
    QList<Block> blocks;
    int number = 0;
    for (const BookletSection& section : sections) {
        // The heading's range is worked out before its questions are numbered: after 5 questions,
        // a section of 7 is headed 6 to 12.
        blocks.append(sectionHeading(printer, section.section, number + 1, number + int(section.items.size()), body.width()));
        for (const Item& item : section.items)
            blocks.append(questionBlock(printer, item, ++number, body.width()));
    }
    const int questions = number;
    if (options.answerKey) {
        blocks.append(keyHeading(printer, QStringLiteral("Answer key"), 18, body.width(), true));
        // Counting starts again so that each key row gets the number its question was printed
        // with; the cover's total was saved above.
        number = 0;
        for (const BookletSection& section : sections) {
            blocks.append(keyHeading(printer, section.section.name, 11.5, body.width(), false));
            for (const Item& item : section.items)
                blocks.append(keyRow(printer, item, ++number, body.width()));
        }
    }

    // A part taller than a whole page (a very long question) is drawn smaller rather than cut.
    for (Block& block : blocks)
        if (block.height > body.height()) {
            // A part 810 high on a Letter body of 648 is drawn at 0.8. Its height is then set to
            // the body's, so the cutter gives it a full page.
            block.scale = body.height() / block.height;
            block.height = body.height();
        }

    // Cut the pages between whole parts; a heading never ends a page.
    QList<int> pageOf(blocks.size());
    QList<double> topOf(blocks.size());
    int pages = 1; // the cover
    // Starts below the body, so the first block fails the fit test and opens the page after the
    // cover.
    double y = body.bottom() + 1;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        double needed = blocks[i].height;
        // Follows a chain of headings to the first block that isn't one. A key title of 30, a
        // section name of 22 and a row of 24 need 76 points together, or all three move to the
        // next page.
        for (qsizetype j = i; blocks[j].keepWithNext && j + 1 < blocks.size(); ++j)
            needed += blocks[j + 1].height;
        // The hundredth of a point absorbs rounding, so a block exactly as high as the body still
        // counts as fitting.
        if (blocks[i].newPage || y + needed > body.bottom() + 0.01) {
            ++pages;
            y = body.top();
        }
        // Counted from 0, where the cover is; the footer adds 1.
        pageOf[i] = pages - 1;
        topOf[i] = y;
        y += blocks[i].height;
    }

    QPainter painter;
    if (!painter.begin(&writer))
        throw BookletWriteError("Couldn't start the booklet file.");
    // From here on everything is drawn in points, the unit all the measuring used.
    painter.scale(double(resolution) / 72, double(resolution) / 72);
    painter.setRenderHint(QPainter::Antialiasing);
    // The writer's first page is open as soon as painting begins, so the cover needs no `newPage`.
    drawCover(painter, printer, sections, body, questions);

    BookletLayout layout;
    layout.pages = pages;
    layout.body = body;
    int current = 0;
    const QString running = options.childName.isEmpty() ? pack.title()
                                                        : QStringLiteral("%1 · %2").arg(pack.title(), options.childName);
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        // One step is enough, because the cutter opens a page only to put a block on it and no
        // page number is skipped.
        if (pageOf[i] != current) {
            current = pageOf[i];
            writer.newPage();
            drawText(painter, printer.font(8.5), muted, QRectF(margin, margin, body.width(), 14), running);
            painter.setPen(QPen(rule, 0.6));
            painter.drawLine(QPointF(margin, margin + 15), QPointF(margin + body.width(), margin + 15));
            // The footer sits in its band below the body: on Letter it starts at 730, and the body
            // ends at 720.
            drawText(painter, printer.font(8.5), muted,
                     QRectF(margin, page.height() - margin - 12, body.width(), 14),
                     QStringLiteral("Page %1 of %2").arg(current + 1).arg(pages), Qt::AlignHCenter | Qt::AlignTop);
        }
        painter.save();
        // Moving comes before scaling, so the position stays in page points and only the block's
        // own content shrinks.
        painter.translate(body.left(), topOf[i]);
        painter.scale(blocks[i].scale, blocks[i].scale);
        blocks[i].draw(painter);
        painter.restore();
        // The box spans the full body width and uses the height after any shrinking. Headings and
        // key rows have number 0 and are left out.
        if (blocks[i].number > 0)
            layout.questions.append({blocks[i].number, current, QRectF(body.left(), topOf[i], body.width(), blocks[i].height)});
        // Asked after each block, cover excluded: with 40 blocks the first call says 0.025 and the
        // last says 1. Returning false on that last call still cancels.
        if (progress && !progress(double(i + 1) / double(blocks.size()))) {
            painter.end();
            throw BookletCancelled();
        }
    }
    painter.end();
    return layout;
}

BookletLayout saveBooklet(const ContentPack& pack, const QList<BookletSection>& sections,
                          const BookletOptions& options, const QString& path, const BookletProgress& progress)
{
    // Written beside the target under a temporary name and renamed at the end.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw BookletWriteError(QStringLiteral("Couldn't save the booklet to %1: %2. Choose another folder.")
                                    .arg(path, file.errorString()).toStdString());
    BookletLayout layout;
    try {
        layout = printBooklet(pack, sections, options, file, progress);
    } catch (...) {
        // Catches everything, so a cancel and a failed start both drop the temporary file. The
        // bare `throw` passes on the original exception, and callers can still tell the two apart.
        file.cancelWriting();
        throw;
    }
    // QSaveFile remembers earlier write errors, so a disk that filled up during printing is
    // reported here and not as a finished booklet.
    if (!file.commit())
        throw BookletWriteError(QStringLiteral("Couldn't save the booklet to %1: %2. Choose another folder.")
                                    .arg(path, file.errorString()).toStdString());
    return layout;
}

} // namespace quorla
