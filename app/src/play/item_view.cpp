// SPDX-License-Identifier: GPL-3.0-or-later
#include "item_view.h"

#include "app_state.h"
#include "audio/read_aloud.h"
#include "json_read.h"
#include "play/read_along.h"

#include <QDebug>
#include <QImageReader>
#include <QQuickImageProvider>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace quorla {

namespace {

// Prepares one question of a content pack for a QML view: its stem pictures, its answer cards and
// the single scale they share. Inputs arrive through the setters, which store a value and emit
// changed(); the getters then work everything out again from the current item, so no result is
// cached. A new item id or a change in the application state goes through refresh(), which looks
// the item up again and splits its stem into parts. scale() feeds the sizes in cellFor(), which
// builds the pictures for both stem and cards. In the test-day style those pictures point back to
// the grey image provider defined here.
const QString greyProvider = QStringLiteral("quorla-grey");

/**
 * Draws pack pictures in grey for the test-day style, weighting red, green and blue as printed
 * test booklets are seen (0.299, 0.587, 0.114) and keeping transparency.
 */
class GreyPictures final : public QQuickImageProvider {
public:
    GreyPictures()
        : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
    {
    }

    // Loading is forced to be asynchronous, so this runs off the GUI thread and must not touch the
    // view model. A null image tells Qt that the picture failed.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        // The id is a whole picture URL that cellFor() percent-encoded, so it has to be decoded
        // before it is a URL again.
        const std::optional<QString> path = readablePath(QUrl(QUrl::fromPercentEncoding(id.toUtf8())));
        if (!path)
            return {};
        QImageReader reader(*path);
        const QSize natural = reader.size();
        if (natural.isValid() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
            // A side that was not asked for follows from the picture's proportions: a 400 by 200
            // picture requested at height 100 gets width 400 * 100 / 200 = 200.
            QSize wanted = requestedSize;
            if (wanted.width() <= 0)
                wanted.setWidth(natural.width() * wanted.height() / std::max(1, natural.height()));
            if (wanted.height() <= 0)
                wanted.setHeight(natural.height() * wanted.width() / std::max(1, natural.width()));
            // Setting the size before read() lets the reader deliver the scaled picture directly;
            // the aspect ratio is kept inside the wanted box.
            reader.setScaledSize(natural.scaled(wanted, Qt::KeepAspectRatio));
        }
        QImage image = reader.read();
        if (image.isNull())
            return {};
        // This format stores each pixel as one QRgb with colours not multiplied by alpha. The cast
        // below depends on the first, and correct greys at transparent edges on the second.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = line[x];
                // The weights add up to 1, so the result stays within 0 to 255: pure red gives 76,
                // pure green 150, pure blue 29 and white 255.
                const int grey = int(std::lround(0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel)));
                line[x] = qRgba(grey, grey, grey, qAlpha(pixel));
            }
        }
        if (size)
            *size = image.size();
        return image;
    }
};

QString markIcon(Mark mark)
{
    switch (mark) {
    case Mark::right:
        return QStringLiteral("check_circle");
    case Mark::wrong:
        return QStringLiteral("cancel");
    case Mark::picked:
        return QStringLiteral("radio_button_checked");
    case Mark::none:
        break;
    }
    return {};
}

} // namespace

// The names stand in the order of Mark's enumerators and must keep it. choices() passes them to
// the view as card.mark, so they are part of what QML sees.
template <> struct EnumNames<Mark> {
    static constexpr std::array<std::string_view, 4> names{"none", "right", "wrong", "picked"};
};

double heightFit(double height, double fixed, double atOne, double floor)
{
    // Infinity means no limit from the height, so a caller can take the minimum with its other
    // limits without a special case.
    if (!std::isfinite(height) || height <= 0 || atOne <= 0)
        return std::numeric_limits<double>::infinity();
    // With height 700, fixed 300 and atOne 500 the scale is 0.8. At height 350 it would be 0.1, so
    // the floor applies, as it does when fixed alone exceeds the height.
    return std::max(floor, (height - fixed) / atOne);
}

// Stem cells and choice images are judged as one list, so a question shows photographs throughout
// or not at all.
bool photoReady(const ContentPack& pack, const Item& item)
{
    QList<std::optional<QString>> paths = StemParts::of(item).cells;
    for (const Choice& choice : item.choices)
        paths.append(choice.image);
    return pack.allPhotos(paths);
}

// Takes the smallest of three limits: a factor from the height, the fit of the choices and the fit
// of the stem. Without choices or stem width, that limit is left out.
double commonScale(bool wide, double width, double height, int choices, double stemWidth)
{
    double heightFactor = 1.0;
    // A wide window enlarges the pictures as it gets taller: up to 750 the factor is 1, at 900 it
    // is 600 / 450 = 1.33, and from 1110 on it stays at 1.8. A narrow one never goes above 1.
    if (wide)
        heightFactor = std::isfinite(height) && height > 0 ? std::clamp((height - 300) / 450, 1.0, 1.8) : 1.8;
    double scale = heightFactor;
    if (choices > 0) {
        const double n = choices;
        // Sizes the choices as if all stood in one row. Four choices in a wide view of 1000 leave
        // 1000 - 32 - 36 - 88 - 8 = 836 for 480, about 1.74; a narrow view of 400 gives 368 / 528,
        // about 0.70.
        const double choiceFit = wide ? (width - 32 - (n - 1) * 12 - n * 22 - 8) / (n * 120) : (width - 32) / (n * 132);
        scale = std::min(scale, choiceFit);
    }
    if (stemWidth > 0)
        scale = std::min(scale, (width - 32) / stemWidth);
    // Before the view has its width the fits are negative; nothing is drawn at a negative size.
    return std::max(0.0, scale);
}

// Without a pick nothing is marked, even with reveal set. With answer B and pick C, revealing
// marks B right and C wrong, while the other cards stay unmarked.
Mark markFor(const Item& item, const QString& choiceId, const QString& chosen, bool reveal)
{
    if (chosen.isEmpty())
        return Mark::none;
    if (reveal) {
        if (choiceId == item.answer)
            return Mark::right;
        return choiceId == chosen ? Mark::wrong : Mark::none;
    }
    return choiceId == chosen ? Mark::picked : Mark::none;
}

// The colours are opaque, written as alpha, red, green, blue. The green for right equals the
// default of m_primary, so until setPrimary() is called a picked and a right card differ by icon
// alone.
QColor markColour(Mark mark, const QColor& primary)
{
    switch (mark) {
    case Mark::right:
        return QColor::fromRgba(0xFF2E7D4F);
    case Mark::wrong:
        return QColor::fromRgba(0xFFC2410C);
    case Mark::picked:
        return primary;
    case Mark::none:
        break;
    }
    return QColor::fromRgba(0xFFE4DFD4);
}

QString choiceName(const Choice& choice)
{
    // Both values go into one arg() call, so a "%1" inside the choice's own text is not replaced.
    if (choice.text && !choice.text->isEmpty())
        return QStringLiteral("Answer %1: %2").arg(choice.id, *choice.text);
    return QStringLiteral("Answer %1").arg(choice.id);
}

// No refresh() is needed here: there is no item id yet, and setItemId() does the first lookup.
ItemViewModel::ItemViewModel(QObject* parent)
    : QObject(parent)
{
    follow(&AppScope::of());
}

// m_state stays null here, so the listen button depends on the text alone and autoSayOnce() does
// nothing.
ItemViewModel::ItemViewModel(std::shared_ptr<const ContentPack> pack, PictureStyle style, QObject* parent)
    : QObject(parent)
    , m_pack(std::move(pack))
    , m_style(style)
{
}

void ItemViewModel::follow(AppState* state)
{
    m_state = state;
    // The new pack and the new lookup belong together: m_item is a raw pointer obtained from the
    // previous pack and must not be used once m_pack has been replaced.
    connect(state, &AppState::changed, this, [this] {
        m_pack = m_state->pack();
        m_style = m_state->pictures();
        refresh();
    });
    m_pack = state->pack();
    m_style = state->pictures();
}

// Qt calls this before it sets the element's properties, so the provider is in place before a grey
// picture can be requested. The engine takes ownership of it. A model created outside QML has no
// engine and skips this.
void ItemViewModel::classBegin()
{
    // The view's grey pictures come from this provider; the first question view brings it along.
    if (QQmlEngine* engine = qmlEngine(this); engine && !engine->imageProvider(greyProvider))
        engine->addImageProvider(greyProvider, new GreyPictures);
}

// Keeps the rule the getters rely on: a non-null m_item means that m_pack is set and m_parts
// belongs to that item. The parts are cleared first, so a missing or malformed question leaves no
// cells of the previous one behind.
void ItemViewModel::refresh()
{
    m_item = m_pack ? m_pack->item(m_itemId) : nullptr;
    m_parts = {};
    if (m_item) {
        try {
            m_parts = StemParts::of(*m_item);
        } catch (const JsonTypeError& error) {
            qWarning().noquote() << QStringLiteral("Question %1 cannot be shown: %2").arg(m_itemId, QString::fromUtf8(error.what()));
            m_item = nullptr;
        }
    }
    Q_EMIT changed();
}

void ItemViewModel::setItemId(const QString& id)
{
    if (id == m_itemId)
        return;
    m_itemId = id;
    // Allows the automatic reading again for the new question, before changed() can lead the view
    // to ask for it. The pick and reveal are separate inputs and keep their values.
    m_said = false;
    refresh();
}

void ItemViewModel::setChosen(const QString& chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    Q_EMIT changed();
}

void ItemViewModel::setReveal(bool reveal)
{
    if (reveal == m_reveal)
        return;
    m_reveal = reveal;
    Q_EMIT changed();
}

void ItemViewModel::setAvailableWidth(double width)
{
    // The comparison is relative, so rounding noise from the layout does not set off another round
    // of updates, while any step away from the initial 0 counts as a change.
    if (qFuzzyCompare(width, m_width))
        return;
    m_width = width;
    Q_EMIT changed();
}

void ItemViewModel::setAvailableHeight(double height)
{
    if (qFuzzyCompare(height, m_height))
        return;
    m_height = height;
    Q_EMIT changed();
}

void ItemViewModel::setFixedHeight(double height)
{
    if (qFuzzyCompare(height, m_fixedHeight))
        return;
    m_fixedHeight = height;
    Q_EMIT changed();
}

void ItemViewModel::setCardChrome(double height)
{
    if (qFuzzyCompare(height, m_cardChrome))
        return;
    m_cardChrome = height;
    Q_EMIT changed();
}

void ItemViewModel::setWide(bool wide)
{
    if (wide == m_wide)
        return;
    m_wide = wide;
    Q_EMIT changed();
}

void ItemViewModel::setPrimary(const QColor& colour)
{
    if (colour == m_primary)
        return;
    m_primary = colour;
    Q_EMIT changed();
}

bool ItemViewModel::isListening() const
{
    const Json* layout = m_item ? m_item->layout() : nullptr;
    return layout && json::optionalString(*layout, "type") == QLatin1String("listen");
}

QString ItemViewModel::stemText() const
{
    return m_item ? m_item->stem.text.value_or(QString()) : QString();
}

QString ItemViewModel::speakableStem() const
{
    return m_item ? readAloudFor(*m_item).value(QStringLiteral("stem")) : QString();
}

bool ItemViewModel::listenButtonShown() const
{
    const QString text = speakableStem();
    if (text.isEmpty())
        return false;
    return m_state ? m_state->canSay(text) : true;
}

bool ItemViewModel::listenOnly() const
{
    return isListening() && m_pack && !m_pack->reader();
}

bool ItemViewModel::bigQuestion() const
{
    // Up to 40 characters count as short.
    return m_pack && m_pack->reader() && stemText().size() < 41;
}

// Starts from the scale that fits the width and, once fixedHeight is set, lowers it until stem and
// wrapped cards fit the height too.
double ItemViewModel::scale() const
{
    if (!m_item)
        return 1;
    const double height = m_height > 0 ? m_height : std::numeric_limits<double>::infinity();
    const double fits = commonScale(m_wide, m_width, height, int(m_item->choices.size()), m_parts.width(*m_pack));
    if (m_fixedHeight <= 0)
        return fits;
    // The feedback panel takes the lower part of the window: the question and every card must
    // still be in view above it, so the pictures give way rather than slide under the panel.
    // Cards that wrap into more rows take more height, so the fit is found row count by row count.
    const double stem = m_parts.height(*m_pack);
    const double choice = choiceHeight();
    const int most = std::max(1, int(m_item->choices.size()));
    double scale = fits;
    // Each pass assumes a row count, computes the scale for it and accepts it if the cards need no
    // more rows than that. More rows mean a smaller scale, so the first match is the largest. One
    // card per row always matches, so the loop ends with a valid scale.
    for (int rows = 1; rows <= most; ++rows) {
        // fixedHeight already holds the first row's chrome. With height 500, fixed 200, chrome 60,
        // stem 200 and choices 120, two rows give (500 - 200 - 72) / (200 + 240), about 0.52.
        const double extra = (rows - 1) * (m_cardChrome + 12);
        scale = std::min(fits, heightFit(height, m_fixedHeight + extra, stem + rows * choice));
        if (choiceRows(scale) <= rows)
            break;
    }
    return scale;
}

// Repeats the view's wrapping, so the 12 and 32 here must match its layout. Like choiceHeight(),
// it needs a non-null m_item, which scale() checks first.
int ItemViewModel::choiceRows(double scale) const
{
    // The cards' Flow: 12 apart, each its picture plus a 6-point frame on both sides.
    const double across = m_width - 32;
    int rows = 1;
    // A negative value marks an empty row, so the first card is placed even if it is wider than
    // the view.
    double used = -1;
    for (const Choice& choice : m_item->choices) {
        if (!choice.image)
            return 1;
        const double card = m_pack->sizeOf(*choice.image).width() * scale + 12;
        if (used >= 0 && used + 12 + card > across) {
            ++rows;
            used = card;
        } else {
            used = used < 0 ? card : used + 12 + card;
        }
    }
    return rows;
}

double ItemViewModel::choiceHeight() const
{
    double tallest = 0;
    for (const Choice& choice : m_item->choices)
        if (choice.image)
            tallest = std::max(tallest, m_pack->sizeOf(*choice.image).height());
    return tallest;
}

bool ItemViewModel::photos() const
{
    return m_item && m_style == PictureStyle::realistic && photoReady(*m_pack, *m_item);
}

// Needs a loaded item's pack. A missing path becomes a blank square of 120 at scale 1; otherwise
// the plain source is always filled in, and photo or greySource is added according to the style.
PictureCell ItemViewModel::cellFor(const std::optional<QString>& path, double scale) const
{
    PictureCell cell;
    if (!path) {
        cell.blank = true;
        cell.width = cell.height = 120 * scale;
        return cell;
    }
    cell.path = *path;
    cell.source = m_pack->image(*path);
    cell.where = m_pack->describe(*path);
    const QSizeF size = m_pack->sizeOf(*path) * scale;
    cell.width = size.width();
    cell.height = size.height();
    if (photos())
        cell.photo = m_pack->photoFor(*path).value_or(QUrl());
    if (greyScale()) {
        // Encoding the whole URL keeps its slashes and colons inside one provider id. A source
        // without a readable path bypasses the provider and is used as it is.
        cell.greySource = readablePath(cell.source)
                              ? QUrl(QStringLiteral("image://%1/%2").arg(greyProvider,
                                     QString::fromLatin1(QUrl::toPercentEncoding(cell.source.toString()))))
                              : cell.source;
    }
    return cell;
}

QVariantList ItemViewModel::stemCells() const
{
    QVariantList cells;
    if (!m_item)
        return cells;
    // Computed once before the loop, since scale() may search through several row counts.
    const double s = scale();
    for (const auto& path : m_parts.cells)
        cells.append(QVariant::fromValue(cellFor(path, s)));
    return cells;
}

bool ItemViewModel::hasAnswerPicture() const
{
    if (!m_item || m_chosen.isEmpty() || !m_reveal)
        return false;
    for (const Choice& choice : m_item->choices)
        if (choice.id == m_item->answer)
            return choice.image.has_value();
    return false;
}

PictureCell ItemViewModel::answerPicture() const
{
    if (!hasAnswerPicture())
        return {};
    for (const Choice& choice : m_item->choices)
        if (choice.id == m_item->answer)
            return cellFor(choice.image, scale());
    return {};
}

QVariantList ItemViewModel::choices() const
{
    QVariantList cards;
    if (!m_item)
        return cards;
    const double s = scale();
    // Cards lock once a pick is revealed; while nothing is revealed the pick can still be changed.
    const bool locked = !m_chosen.isEmpty() && m_reveal;
    for (const Choice& choice : m_item->choices) {
        ChoiceCard card;
        card.id = choice.id;
        card.text = choice.text.value_or(QString());
        card.hasPicture = choice.image.has_value();
        if (choice.image)
            card.picture = cellFor(choice.image, s);
        const Mark mark = markFor(*m_item, choice.id, m_chosen, m_reveal);
        // enumName() yields a view with its own length, which is passed along instead of relying
        // on a terminating zero.
        card.mark = QString::fromLatin1(enumName(mark).data(), qsizetype(enumName(mark).size()));
        card.markColour = markColour(mark, m_primary);
        card.markIcon = markIcon(mark);
        card.pressable = !locked;
        card.accessibleName = choiceName(choice);
        cards.append(QVariant::fromValue(card));
    }
    return cards;
}

void ItemViewModel::autoSayOnce()
{
    if (m_said || !m_item || !m_state)
        return;
    // Set before the checks below, so a question with nothing to read is not tried again. A call
    // made before the item or state exists returns earlier and leaves the flag clear.
    m_said = true;
    const QString text = speakableStem();
    // A pack for readers has just its listening questions read automatically; other packs have
    // every question with speakable text read.
    if (text.isEmpty() || (m_pack->reader() && !isListening()))
        return;
    startDetached(m_state->autoSay(text));
}

void ItemViewModel::pictureFailed(const QString& where, const QUrl& source)
{
    QString error = QStringLiteral("cannot be loaded");
    // Decodes the file again to learn the reason. If that now succeeds, or the source has no
    // readable path, the general message stays.
    if (const std::optional<QString> path = readablePath(source)) {
        QImageReader reader(*path);
        if (reader.read().isNull())
            error = reader.errorString();
    }
    qDebug().noquote() << QStringLiteral("Picture failed: %1: %2").arg(where, error);
}

QString SavedQuestions::toggle(const QString& itemId)
{
    AppState& state = AppScope::of();
    // Read before the toggle starts, because the message describes the change being made. It is
    // returned without waiting for the saving to finish.
    const bool wasSaved = state.isSaved(itemId);
    startDetached(state.toggleSaved(itemId));
    return messageFor(wasSaved);
}

QString SavedQuestions::messageFor(bool wasSaved)
{
    return wasSaved ? QStringLiteral("Removed from Saved")
                    : QStringLiteral("Saved! Find it in \"Saved\" on your home screen.");
}

} // namespace quorla
