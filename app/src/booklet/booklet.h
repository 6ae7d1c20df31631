// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content_pack.h"
#include "item.h"

#include <QDate>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

class QIODevice;

namespace quorla {

/** The paper a booklet is laid out for. */
enum class Paper { letter, a4 };

/** Letter for packs in American English, A4 everywhere else. */
[[nodiscard]] Paper paperForLocale(const QString& locale);
/** "letter" or "a4" (any case); none for anything else. */
[[nodiscard]] std::optional<Paper> paperNamed(const QString& name);
[[nodiscard]] QString paperName(Paper paper);

/** Which questions a booklet asks. */
struct BookletRequest {
    /** Section keys in any order; empty asks every section of the pack. */
    QStringList sections;
    int count = 20;
    quint32 seed = 1;
    /** Items the child has answered already; they are taken only when too few others are left. */
    QSet<QString> seen;
};

/** One section of a booklet: the pack's section and the questions chosen from it, easiest first. */
struct BookletSection {
    PackSection section;
    QList<Item> items;
};

/** A section key the request names that the pack does not have. */
class UnknownSectionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/**
 * Picks the booklet's questions: spread evenly over the asked sections, unseen ones first, in the
 * sections' pack order. Throws UnknownSectionError for a key the pack lacks. Fewer questions come
 * back only when the sections hold fewer.
 */
[[nodiscard]] QList<BookletSection> chooseQuestions(const ContentPack& pack, const BookletRequest& request);

/** How a booklet looks. */
struct BookletOptions {
    Paper paper = Paper::letter;
    bool answerKey = true;
    /** Printed on the cover; empty leaves a line to write a name on. */
    QString childName;
    QDate date;
    /** The text font; the system's sans-serif face stands in when it is not installed. */
    QString fontFamily = QStringLiteral("Nunito");
};

/** Where one question landed: its number, its page (0 is the cover) and its box there in points. */
struct QuestionPlace {
    int number = 0;
    int page = 0;
    QRectF box;
};

/** What was printed: the page count and every question's place, for checking the layout. */
struct BookletLayout {
    int pages = 0;
    /** The printable area of every page, in points from the page's top left corner. */
    QRectF body;
    QList<QuestionPlace> questions;
};

/**
 * Registers the text faces of a folder of the font's web files ("nunito-latin-{weight}-normal.woff2",
 * as its npm package ships them), for programs without the application's own fonts. Gives the
 * family name, or empty when none loads.
 */
[[nodiscard]] QString addBookletFonts(const QString& folder);

/**
 * Told how far the booklet is, from 0 to 1; returns false to stop it.
 * It is called on the thread that prints.
 */
using BookletProgress = std::function<bool(double)>;

/** The booklet was stopped through its progress callback; nothing was kept. */
class BookletCancelled : public std::runtime_error {
public:
    BookletCancelled() : std::runtime_error("The booklet was cancelled") {}
};

/** The booklet could not be written; the message is for the grown-up and names the place. */
class BookletWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/**
 * Prints the booklet as a PDF into `device`: a cover, per section its directions once and its
 * questions with answer bubbles (no question split across pages), then the answer key when asked.
 * Pictures are drawn from the pack's SVG drawings where the pack keeps them, else from its PNGs.
 * Needs a QGuiApplication; any thread may print. Throws BookletCancelled when progress says stop.
 */
BookletLayout printBooklet(const ContentPack& pack, const QList<BookletSection>& sections,
                           const BookletOptions& options, QIODevice& device, const BookletProgress& progress = {});

/**
 * `printBooklet` into the file at `path`, written under a temporary name and renamed at the end,
 * so that a failure or a cancel leaves no file behind. Throws BookletWriteError when the place
 * cannot be written, and BookletCancelled.
 */
BookletLayout saveBooklet(const ContentPack& pack, const QList<BookletSection>& sections,
                          const BookletOptions& options, const QString& path, const BookletProgress& progress = {});

} // namespace quorla
