// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/home_screen.h"
#include "numbers.h"

#include "app_state.h"
#include "content_pack.h"
#include "pack_library.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace quorla {

// Turns the application state into the words, icons, colours and cards of the child's home screen,
// and into the notice that takes its place while there is no pack. The free functions choose
// single texts, icons and colours. HomeController gathers them in one View snapshot, which its
// getters read and which is replaced whole when the state changes. NoPackController stores just
// the last error and works out everything else from the state and its library at each read. Both
// hold the state through a guarded pointer and test it before reading, so a state that is gone
// gives empty or fallback values.
QString greetingFor(const QTime& time)
{
    const int hour = time.hour();
    // The upper bounds are exclusive: 11:59 has hour 11 and is still morning, while 12:00 goes on
    // to the afternoon and 17:00 to the evening. An invalid time has hour -1 and ends here.
    if (hour < 12)
        return QStringLiteral("Good morning");
    if (hour < 17)
        return QStringLiteral("Good afternoon");
    return QStringLiteral("Good evening");
}

QString streakText(int days)
{
    return days == 0 ? QStringLiteral("Start!") : countText(days);
}

QString streakTooltip(int days)
{
    if (days == 0)
        return QStringLiteral("Start a streak today!");
    // One day needs its own text because the pattern below has the plural built in.
    if (days == 1)
        return QStringLiteral("1 day");
    return QStringLiteral("%1 days in a row").arg(countText(days));
}

QString sectionIcon(const QString& key, const QString& battery)
{
    // Built on the first call and shared by later ones, so drawing many section cards does not
    // fill the table again.
    static const QHash<QString, QString> icons{
        {QStringLiteral("picture_analogies"), QStringLiteral("compare_arrows")},
        {QStringLiteral("sentence_completion"), QStringLiteral("hearing")},
        {QStringLiteral("picture_classification"), QStringLiteral("collections")},
        {QStringLiteral("figure_matrices"), QStringLiteral("grid_view")},
        {QStringLiteral("paper_folding"), QStringLiteral("content_cut")},
        {QStringLiteral("figure_classification"), QStringLiteral("interests")},
        {QStringLiteral("number_analogies"), QStringLiteral("swap_horiz")},
        {QStringLiteral("number_puzzles"), QStringLiteral("extension")},
        {QStringLiteral("number_series"), QStringLiteral("linear_scale")},
        {QStringLiteral("verbal_analogies"), QStringLiteral("sync_alt")},
        {QStringLiteral("verbal_classification"), QStringLiteral("format_list_bulleted")},
        {QStringLiteral("following_directions"), QStringLiteral("touch_app")},
        {QStringLiteral("aural_reasoning"), QStringLiteral("record_voice_over")},
        {QStringLiteral("arithmetic_reasoning"), QStringLiteral("calculate")},
        {QStringLiteral("figural_classification"), QStringLiteral("category")},
        {QStringLiteral("figural_analogies"), QStringLiteral("change_circle")},
        {QStringLiteral("pattern_matrix"), QStringLiteral("apps")},
        {QStringLiteral("figural_series"), QStringLiteral("view_week")},
        {QStringLiteral("picture_series"), QStringLiteral("view_carousel")},
        {QStringLiteral("antonyms"), QStringLiteral("contrast")},
        {QStringLiteral("logical_selection"), QStringLiteral("fact_check")},
        {QStringLiteral("inference"), QStringLiteral("psychology")},
        {QStringLiteral("sentence_arrangement"), QStringLiteral("reorder")},
        {QStringLiteral("number_matrix"), QStringLiteral("dialpad")},
        {QStringLiteral("numeric_inference"), QStringLiteral("functions")},
        {QStringLiteral("word_letter_matrix"), QStringLiteral("abc")},
        {QStringLiteral("pattern_completion"), QStringLiteral("texture")},
        {QStringLiteral("reasoning_by_analogy"), QStringLiteral("grid_view")},
        {QStringLiteral("serial_reasoning"), QStringLiteral("view_week")},
        {QStringLiteral("spatial_visualization"), QStringLiteral("layers")},
    };
    static const QHash<QString, QString> batteries{
        {QStringLiteral("verbal"), QStringLiteral("chat_bubble")},
        {QStringLiteral("quantitative"), QStringLiteral("calculate")},
        {QStringLiteral("nonverbal"), QStringLiteral("category")},
    };
    // The section's own icon wins over its battery's: "figure_matrices" in "nonverbal" gives
    // "grid_view", while a key not in the table gives "category" for that battery.
    if (const auto own = icons.constFind(key); own != icons.cend())
        return *own;
    return batteries.value(battery, QStringLiteral("extension"));
}

qsizetype nextSectionIndex(const QList<PackSection>& sections,
                           const QList<std::pair<QString, SectionStats>>& stats)
{
    if (sections.isEmpty())
        return -1;
    QHash<QString, qint64> answered;
    // Keys that belong to no section of the pack do no harm here, because the sort looks up the
    // keys of the sections alone.
    for (const auto& [key, section] : stats)
        answered.insert(key, section.answered);
    QList<qsizetype> order(sections.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted instead of the sections, since the caller needs a position in the pack. A
    // section without stats counts as 0 answers, and the stable sort keeps pack order on a tie:
    // with 5, none and 0 answers the order becomes 1, 2, 0 and the result is 1.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return answered.value(sections.at(a).key) < answered.value(sections.at(b).key);
    });
    return order.first();
}

QColor homeClayColour(int index, const QuorlaColors& colours, bool dark)
{
    // The dark theme reads its tile colours two places further on: index 0 takes tile(2) and index
    // 3 takes tile(5). The light theme passes the index unchanged.
    return dark ? colours.tile(index + 2) : colours.accent(index);
}

HomeController::HomeController(QObject* parent)
    : HomeController(&AppScope::of(), parent)
{
}

HomeController::HomeController(AppState* state, QObject* parent)
    : QObject(parent)
    , m_state(state)
{
    connect(m_state, &AppState::changed, this, &HomeController::refresh);
    // Filled directly and not through refresh(), as nothing can be connected to `changed` before
    // the constructor ends.
    m_view = build();
}

void HomeController::refresh()
{
    View view = build();
    // Compares every field of the snapshot, the card lists included. A new field in View joins the
    // comparison by itself through the defaulted operator, as long as its type can be compared.
    if (view == m_view)
        return;
    m_view = std::move(view);
    Q_EMIT changed();
}

HomeController::View HomeController::build() const
{
    View view;
    if (!m_state)
        return view;
    const AppState& state = *m_state;
    // Without a child the name, picture and hello stay empty, but the greeting, streak and goal
    // below are still filled in.
    if (const auto& child = state.child()) {
        view.nickname = child->nickname;
        view.avatar = child->avatar;
        view.photo = child->photo.value_or(QString());
        view.hello = QStringLiteral("Hi, %1!").arg(child->nickname);
    }
    view.greeting = greetingFor(state.currentTime().time());
    const int streak = state.streak();
    view.streakText = quorla::streakText(streak);
    view.streakTooltip = quorla::streakTooltip(streak);

    const int a = state.answeredToday();
    const int g = state.roundLength();
    view.answeredToday = a;
    view.goal = g;
    view.goalDone = a >= g;
    // Testing g first avoids a division by zero and agrees with goalDone, which holds for a goal
    // of 0. The clamp keeps extra answers from overfilling the ring: 3 of 12 gives 0.25, and 15 of
    // 12 gives 1.0 instead of 1.25.
    view.goalProgress = g <= 0 ? 1.0 : std::clamp(double(a) / double(g), 0.0, 1.0);
    view.goalOf = QStringLiteral("of %1").arg(g);
    view.goalLabel = view.goalDone ? QStringLiteral("Today's goal done")
                                   : QStringLiteral("Today's goal: %1 of %2").arg(a).arg(g);
    // The subtraction runs just when the goal is not done, so g - a is at least 1 here.
    view.goalLine = view.goalDone ? QStringLiteral("Done!") : QStringLiteral("%1 more to go").arg(countText(g - a));

    const auto& pack = state.pack();
    view.hasPack = bool(pack);
    // Everything after this point needs the pack. Returning now leaves the cards, the tests and
    // the "Next up" texts empty, while the greeting and the goal are already set.
    if (!pack)
        return view;
    view.reader = pack->reader();
    view.draft = pack->draft();
    view.packLine = pack->title() + QStringLiteral(" · ") + pack->grade();

    const auto stats = state.currentStats();
    qint64 answered = 0;
    qint64 right = 0;
    // One pass adds up the totals and also indexes the stats by key, so the section cards below
    // can find theirs without searching the list again.
    QHash<QString, SectionStats> bySection;
    for (const auto& [key, section] : stats) {
        answered += section.answered;
        right += section.right;
        bySection.insert(key, section);
    }
    // Without answers there is no percentage to work out, and the text stays empty.
    if (answered > 0)
        view.rightSoFar = QStringLiteral("%1% right so far").arg(percentRight(right, answered));

    const auto& sections = pack->sections();
    const qsizetype next = nextSectionIndex(sections, stats);
    if (next >= 0) {
        const PackSection& section = sections.at(next);
        view.nextKey = section.key;
        // The name goes into styled text, so it is escaped; otherwise an ampersand or angle
        // bracket in it could be read as markup. The plain variant below must keep the name
        // unescaped, or a screen reader would speak the escape codes.
        view.nextText = QStringLiteral("Next up: <b>%1</b>").arg(section.name.toHtmlEscaped());
        view.nextPlain = QStringLiteral("Next up: %1").arg(section.name);
    } else {
        // Reached just when the pack has no sections, the one case in which nextSectionIndex
        // returns -1. nextKey stays empty, which makes hasNext() false.
        view.nextText = view.nextPlain = QStringLiteral("All tried");
    }

    // This card is there for every pack and comes first. The two cards after it appear only when
    // they have something to list, so the row holds one to three cards.
    view.actions.append(QVariantMap{
        {QStringLiteral("key"), QStringLiteral("practice-test")},
        {QStringLiteral("kind"), QStringLiteral("test")},
        {QStringLiteral("icon"), QStringLiteral("timer")},
        {QStringLiteral("title"), QStringLiteral("Practice test")},
        {QStringLiteral("subtitle"), QStringLiteral("Like test day")},
        {QStringLiteral("colour"), 0},
    });
    // These cards fill the test chooser, not the action row. The key is the kind's name with a
    // prefix, which tells it apart from the plain name in `kind`.
    for (const TestKind kind : state.testKinds()) {
        view.tests.append(QVariantMap{
            {QStringLiteral("key"), QStringLiteral("test-") + enumQName(kind)},
            {QStringLiteral("kind"), enumQName(kind)},
            {QStringLiteral("title"), label(kind)},
            {QStringLiteral("subtitle"),
             QStringLiteral("%1 · %2 questions").arg(blurb(kind)).arg(state.testQuestionCount(kind))},
        });
    }

    const qsizetype mistakes = state.mistakes().size();
    if (mistakes > 0) {
        view.actions.append(QVariantMap{
            {QStringLiteral("key"), QStringLiteral("my-mistakes")},
            {QStringLiteral("kind"), QStringLiteral("mistakes")},
            {QStringLiteral("icon"), QStringLiteral("replay")},
            {QStringLiteral("title"), QStringLiteral("My mistakes")},
            {QStringLiteral("subtitle"), QStringLiteral("%1 to try again").arg(countText(mistakes))},
            {QStringLiteral("colour"), 1},
        });
    }
    const qsizetype saved = state.savedItems().size();
    if (saved > 0) {
        // The colour is fixed at 2 rather than taken from the position in the row, so this card
        // keeps its colour when the mistakes card is absent.
        view.actions.append(QVariantMap{
            {QStringLiteral("key"), QStringLiteral("saved-questions")},
            {QStringLiteral("kind"), QStringLiteral("saved")},
            {QStringLiteral("icon"), QStringLiteral("bookmark")},
            {QStringLiteral("title"), QStringLiteral("Saved")},
            {QStringLiteral("subtitle"), QStringLiteral("%1 for later").arg(countText(saved))},
            {QStringLiteral("colour"), 2},
        });
    }

    for (qsizetype i = 0; i < sections.size(); ++i) {
        const PackSection& section = sections.at(i);
        const auto found = bySection.constFind(section.key);
        // An entry in the stats is what makes a section started. The iterator is read only in that
        // case, since dereferencing cend() would be undefined.
        const bool started = found != bySection.cend();
        const int percent = started ? percentRight(found->right, found->answered) : 0;
        // Status and progress come from the same whole percentage, so text and bar agree: 80 gives
        // "80% right" and 0.8. The colour is the position in the pack, which clayColour() later
        // turns into a colour for the theme.
        view.sections.append(QVariantMap{
            {QStringLiteral("key"), section.key},
            {QStringLiteral("objectName"), QStringLiteral("section-") + section.key},
            {QStringLiteral("name"), section.name},
            {QStringLiteral("icon"), sectionIcon(section.key, section.battery)},
            {QStringLiteral("colour"), int(i)},
            {QStringLiteral("started"), started},
            {QStringLiteral("status"), started ? QStringLiteral("%1 answered · %2% right").arg(countText(found->answered)).arg(percent)
                                               : QStringLiteral("Not started")},
            {QStringLiteral("progress"), percent / 100.0},
        });
    }
    return view;
}

void HomeController::leave()
{
    // Choosing no child is what ends the practice. The task is started detached because a call
    // from QML does not wait for it.
    if (m_state)
        startDetached(m_state->choose(std::nullopt));
}

NoPackController::NoPackController(QObject* parent)
    : NoPackController(&AppScope::of(), parent)
{
}

NoPackController::NoPackController(AppState* state, QObject* parent)
    : QObject(parent)
    , m_state(state)
{
    // The library's news (catalogue, progress, installs) reaches the state, which passes it on.
    connect(m_state, &AppState::changed, this, &NoPackController::changed);
}

QString NoPackController::slug() const
{
    return m_state ? m_state->currentSlug().value_or(QString()) : QString();
}

QString NoPackController::nickname() const
{
    return m_state && m_state->child() ? m_state->child()->nickname : QString();
}

QString NoPackController::state() const
{
    if (!m_state)
        return QStringLiteral("offline");
    const PackLibrary& library = m_state->library();
    const QString slug = this->slug();
    // The order decides: a running download is reported even if the library would also allow a new
    // one. After the first two tests the catalogue settles it: empty but reached is "notReady",
    // filled is "comingSoon", and empty and never reached is left for "offline".
    if (library.downloadProgress().contains(slug))
        return QStringLiteral("progress");
    if (library.canDownload(slug))
        return QStringLiteral("download");
    if (library.catalogue().isEmpty() && library.catalogueReached())
        return QStringLiteral("notReady");
    if (!library.catalogue().isEmpty())
        return QStringLiteral("comingSoon");
    return QStringLiteral("offline");
}

QString NoPackController::icon() const
{
    // Derived from state(), so icon and message describe the same situation. "notReady" and
    // "comingSoon" share the hourglass at the end.
    const QString now = state();
    if (now == QLatin1String("progress") || now == QLatin1String("download"))
        return QStringLiteral("download");
    if (now == QLatin1String("offline"))
        return QStringLiteral("wifi_off");
    return QStringLiteral("hourglass_empty");
}

QString NoPackController::message() const
{
    const QString now = state();
    const std::optional<PackInfo> entry = m_state ? m_state->library().info(slug()) : std::nullopt;
    if (now == QLatin1String("progress"))
        return QStringLiteral("Getting %1 ready…").arg(entry ? entry->title : QStringLiteral("your practice"));
    // The entry is tested because title and size are read from it. Both texts go into one arg()
    // call, which fills the places together, so a "%2" inside a title would not be replaced.
    if (now == QLatin1String("download") && entry)
        return QStringLiteral("%1 needs a quick download (%2).").arg(entry->title, entry->size());
    if (now == QLatin1String("notReady"))
        return QStringLiteral("Practice for this test and grade isn't ready to download yet. Please try again later.");
    if (now == QLatin1String("comingSoon"))
        return QStringLiteral("Practice for this test and grade is coming soon.");
    return QStringLiteral("Connect to the internet to get practice for this test and grade.");
}

double NoPackController::progress() const
{
    // The library may be downloading other packs too; only this child's slug is looked up, and 0
    // stands for no running download.
    return m_state ? m_state->library().downloadProgress().value(slug(), 0.0) : 0.0;
}

QString NoPackController::progressLabel() const
{
    if (!m_state)
        return {};
    const std::optional<PackInfo> entry = m_state->library().info(slug());
    // A pack the catalogue does not list is passed on with a size of 0 bytes.
    return downloadProgressLabel(entry ? entry->bytes : 0, progress());
}

void NoPackController::setError(const QString& error)
{
    // Clearing an error that is already empty must not notify, since each `changed` makes the
    // bindings read every property again.
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT changed();
}

void NoPackController::download()
{
    startDetached(downloadNow());
}

void NoPackController::retry()
{
    startDetached(retryNow());
}

QCoro::Task<> NoPackController::downloadNow()
{
    if (!m_state)
        co_return;
    // Removes the message of an earlier attempt before the new one starts, so an old failure is
    // not shown beside a running download.
    setError({});
    // Once the pack is installed the home screen replaces this one, and this controller goes.
    const QPointer<NoPackController> alive(this);
    try {
        // slug() is read before the coroutine suspends. After it resumes, this object may be gone,
        // so it is reached only through `alive`; any code added after the await needs the same
        // test.
        co_await m_state->library().download(slug());
    } catch (const PackDownloadException& failure) {
        if (alive)
            alive->setError(failure.message());
    }
}

QCoro::Task<> NoPackController::retryNow()
{
    if (!m_state)
        co_return;
    setError({});
    // No member is used after this await, so no guard is needed here. The outcome shows through
    // the state's change signal.
    co_await m_state->library().refresh();
}

void NoPackController::leave()
{
    if (m_state)
        startDetached(m_state->choose(std::nullopt));
}

} // namespace quorla
