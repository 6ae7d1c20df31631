// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_practice.h"

#include "app_state.h"
#include "platform/file_dialogs.h"
#include "ui/theme.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <array>

namespace quorla {

namespace {

// Milliseconds between two looks at the worker's progress, so the progress shown changes at most
// about 12 times a second.
constexpr int pollMs = 80;
// Both the list offered by counts() and the check in setCount(), so a number added here is shown
// and accepted at once.
constexpr std::array offeredCounts{10, 20, 40};

/** What the worker thread hands back. */
struct Outcome {
    // At most one of the two flags is set; error is filled only when both stay false.
    bool saved = false;
    bool cancelled = false;
    QString error;
};

FileTypeGroup pdfType()
{
    return {QStringLiteral("PDF document"), {QStringLiteral("application/pdf")}, {QStringLiteral("com.adobe.pdf")},
            {QStringLiteral("pdf")}};
}

} // namespace

// Turns a nickname into one file name part: outer spaces are trimmed first, then each unsafe
// character becomes a dash, so " A B/C " gives "A-B-C". A nickname of nothing but spaces is empty
// after trimming and falls back to "child".
QString bookletFileName(const QString& nickname, const QDate& date)
{
    QString name = nickname.trimmed();
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (unsafe.contains(c) || c.isSpace() || c.category() == QChar::Other_Control)
            c = u'-';
    if (name.isEmpty())
        name = QStringLiteral("child");
    // Both values go into one arg() call, so a nickname containing "%2" is not taken for a
    // placeholder.
    return QStringLiteral("quorla-practice-%1-%2.pdf").arg(name, date.toString(Qt::ISODate));
}

PrintPractice::PrintPractice(QObject* parent)
    : PrintPractice(&AppScope::of(), parent)
{
}

PrintPractice::PrintPractice(AppState* state, QObject* parent)
    : QObject(parent)
    , m_state(state)
{
    connect(m_state, &AppState::changed, this, &PrintPractice::changed);
    m_poll.setInterval(pollMs);
    // The worker only writes to the shared Run; this timer reads it on the object's own thread, so
    // changed() is never emitted from the worker.
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (m_run && m_run->progress.load() != m_progress) {
            m_progress = m_run->progress.load();
            Q_EMIT changed();
        }
    });
}

PrintPractice::~PrintPractice()
{
    // A booklet still being made stops, and its half-written file goes with it.
    if (m_run)
        m_run->cancel = true;
}

bool PrintPractice::available() const
{
    // The other methods dereference child() and pack() only after this has returned true.
    return m_state && m_state->child() && m_state->pack();
}

QString PrintPractice::heading() const
{
    if (!available())
        return {};
    return QStringLiteral("%1 · %2").arg(m_state->child()->nickname, m_state->pack()->title());
}

QVariantList PrintPractice::sections() const
{
    QVariantList rows;
    if (!available())
        return rows;
    // The empty key stands for the whole pack: request() then leaves its section list empty.
    rows.append(QVariantMap{{QStringLiteral("key"), QString()}, {QStringLiteral("name"), QStringLiteral("All sections")}});
    for (const PackSection& section : m_state->pack()->sections())
        rows.append(QVariantMap{{QStringLiteral("key"), section.key}, {QStringLiteral("name"), section.name}});
    return rows;
}

void PrintPractice::setSection(const QString& key)
{
    if (m_section == key)
        return;
    m_section = key;
    Q_EMIT changed();
}

QVariantList PrintPractice::counts()
{
    QVariantList rows;
    for (const int n : offeredCounts)
        rows.append(QVariantMap{{QStringLiteral("name"), QString::number(n)}, {QStringLiteral("label"), QString::number(n)}});
    return rows;
}

void PrintPractice::setCount(int count)
{
    // A count that is not offered, such as 30, is ignored and the old choice stays.
    if (std::find(offeredCounts.begin(), offeredCounts.end(), count) == offeredCounts.end() || m_count == count)
        return;
    m_count = count;
    Q_EMIT changed();
}

void PrintPractice::setAnswerKey(bool on)
{
    if (m_answerKey == on)
        return;
    m_answerKey = on;
    Q_EMIT changed();
}

QVariantList PrintPractice::papers()
{
    return {QVariantMap{{QStringLiteral("name"), QStringLiteral("letter")}, {QStringLiteral("label"), QStringLiteral("Letter")}},
            QVariantMap{{QStringLiteral("name"), QStringLiteral("a4")}, {QStringLiteral("label"), QStringLiteral("A4")}}};
}

QString PrintPractice::paper() const
{
    // Until a paper is chosen the answer follows the pack's locale, and so can change with the
    // pack. Choosing the paper already shown still stores it and ends that.
    if (m_paper)
        return paperName(*m_paper);
    return paperName(available() ? paperForLocale(m_state->pack()->locale()) : Paper::letter);
}

void PrintPractice::setPaper(const QString& name)
{
    const std::optional<Paper> paper = paperNamed(name);
    if (!paper || paper == m_paper)
        return;
    m_paper = paper;
    Q_EMIT changed();
}

BookletRequest PrintPractice::request(quint32 seed) const
{
    BookletRequest request;
    if (!m_section.isEmpty())
        request.sections = {m_section};
    request.count = m_count;
    request.seed = seed;
    if (m_state)
        request.seen = m_state->answeredIds();
    return request;
}

QString PrintPractice::note() const
{
    if (!available())
        return {};
    const ContentPack& pack = *m_state->pack();
    // The fixed seed keeps the text steady however often the property is read; doSave() draws a
    // random seed for the booklet itself.
    const BookletRequest asked = request(1);
    int fresh = 0;
    int total = 0;
    try {
        for (const BookletSection& section : chooseQuestions(pack, asked))
            for (const Item& item : section.items) {
                ++total;
                // The bool adds 1 for an unseen question and 0 for a seen one: 20 questions with 5
                // seen give fresh = 15.
                fresh += !asked.seen.contains(item.id);
            }
    } catch (const UnknownSectionError&) {
        // setSection() stores keys unchecked, so the chosen key may not exist in the current pack;
        // the note is then empty.
        return {};
    }
    const QString& name = m_state->child()->nickname;
    // Must come before the next test, since 0 == 0 would otherwise report "0 questions, all new".
    if (total == 0)
        return QStringLiteral("This section has no questions yet.");
    if (fresh == total)
        return QStringLiteral("%1 questions, all new to %2.").arg(total).arg(name);
    if (fresh == 0)
        return QStringLiteral("%1 questions; %2 has seen them all in practice already.").arg(total).arg(name);
    // The nickname is filled in last, so a percent sign with a digit in it is left alone.
    return QStringLiteral("%1 questions: %2 new to %3, the rest seen in practice already.").arg(total).arg(fresh).arg(name);
}

void PrintPractice::save()
{
    if (m_busy)
        return;
    startDetached(doSave());
}

void PrintPractice::cancel()
{
    // Only raises a flag: the worker sees it at its next progress report. While the file dialog is
    // still open there is no run, and this does nothing.
    if (m_run)
        m_run->cancel = true;
}

QCoro::Task<> PrintPractice::doSave()
{
    // The object can be destroyed while the coroutine is suspended, so self is tested after each
    // co_await before any member is touched.
    QPointer<PrintPractice> self(this);
    if (!available())
        co_return;
    FileDialogs* dialogs = m_state->services().fileDialogs;
    if (!dialogs) {
        Q_EMIT message(QStringLiteral("Couldn't save the booklet: this device offers no place to save it."));
        co_return;
    }
    // Everything the booklet needs is taken now: the child or pack may change during the dialog.
    const std::shared_ptr<const ContentPack> pack = m_state->pack();
    const QString nickname = m_state->child()->nickname;
    // Read once, so the file name and the booklet carry the same day even if midnight passes
    // during the dialog.
    const QDate today = m_state->currentTime().date();
    // Set before the first co_await, so that save() turns away a second request while the dialog
    // is open.
    m_busy = true;
    m_status.clear();
    Q_EMIT changed();

    std::optional<QString> path;
    try {
        QList<FileTypeGroup> types{pdfType()};
        path = co_await dialogs->saveFilePath(bookletFileName(nickname, today), std::move(types));
    } catch (...) {
        // A dialog that fails is treated like a cancelled one: no booklet and no message.
        path.reset();
    }
    if (!self)
        co_return;

    // What the grown-up is told at the end; nothing after a cancelled dialog.
    QString said;
    try {
        const QList<BookletSection> sections =
            path ? chooseQuestions(*pack, request(QRandomGenerator::global()->generate())) : QList<BookletSection>();
        if (path && sections.isEmpty()) {
            said = QStringLiteral("There are no questions to print here yet.");
        } else if (path) {
            BookletOptions options;
            options.paper = m_paper.value_or(paperForLocale(pack->locale()));
            options.answerKey = m_answerKey;
            options.childName = nickname;
            options.date = today;
            options.fontFamily = Theme::bodyFont();
            // A fresh Run for each booklet, so an earlier cancel cannot stop this one. The worker
            // holds its own reference, which keeps the flag valid even after this object is gone.
            m_run = std::make_shared<Run>();
            m_progress = 0;
            m_poll.start();
            Q_EMIT changed();
            // Pure work on a read-only pack and a file of its own: it runs beside the event loop.
            QFuture<Outcome> running = QtConcurrent::run([pack, sections, options, file = *path, run = m_run] {
                // Failures are turned into an Outcome here on the worker, and the lambda uses only
                // its captured copies, never this object.
                Outcome outcome;
                try {
                    (void)saveBooklet(*pack, sections, options, file, [&run](double done) {
                        run->progress = done;
                        // Returning false asks saveBooklet() to stop, which arrives below as
                        // BookletCancelled.
                        return !run->cancel.load();
                    });
                    outcome.saved = true;
                } catch (const BookletCancelled&) {
                    outcome.cancelled = true;
                } catch (const std::exception& error) {
                    outcome.error = QString::fromUtf8(error.what());
                }
                return outcome;
            });
            const Outcome outcome = co_await running;
            if (!self)
                co_return;
            m_poll.stop();
            m_run.reset();
            // Set directly because the timer may have stopped before it read the last value.
            m_progress = outcome.saved ? 1 : 0;
            if (outcome.saved) {
                m_status = QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(*path));
                said = QStringLiteral("Booklet saved to %1").arg(QDir::toNativeSeparators(*path));
            } else {
                said = outcome.cancelled ? QStringLiteral("Booklet cancelled. Nothing was saved.") : outcome.error;
            }
        }
    } catch (const std::exception& error) {
        said = QString::fromUtf8(error.what());
    }
    // Cleared before the signals below, so a handler may call save() again straight away.
    m_busy = false;
    Q_EMIT changed();
    if (!said.isEmpty())
        Q_EMIT message(said);
    // Also follows a cancelled dialog or a failure, so it marks the end of the attempt and not its
    // success.
    Q_EMIT finished();
}

} // namespace quorla
