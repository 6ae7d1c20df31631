// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/child_card.h"

#include "app_state.h"
#include "streak.h"

#include <QHash>

namespace quorla {

// Turns stored child profiles into the labels, colours and maps the home screens show, and keeps
// the rows and figures in step with the app state. AppState::changed drives both halves: Household
// compares the child ids with its rows, and ChildSummary counts the child's answers again in the
// background. The rows carry ids only, while the profile details travel separately as maps. Both
// classes test their pointer to the state before they use it.
QString gradeLabel(const QString& grade)
{
    return grade == QLatin1String("K") ? QStringLiteral("Kindergarten") : QStringLiteral("Grade %1").arg(grade);
}

QString testName(const QString& test)
{
    for (const auto& [id, name] : testNames()) {
        if (id == test)
            return name;
    }
    // An id that is not in the list is shown as it stands.
    return test;
}

QString avatarIcon(const QString& avatar)
{
    // The icon font has no owl; its flying-bird glyph stands in for it.
    static const QHash<QString, QString> icons{
        {QStringLiteral("owl"), QStringLiteral("flutter_dash")},
        {QStringLiteral("fox"), QStringLiteral("pets")},
        {QStringLiteral("rocket"), QStringLiteral("rocket_launch")},
        {QStringLiteral("star"), QStringLiteral("star")},
        {QStringLiteral("cat"), QStringLiteral("emoji_nature")},
        {QStringLiteral("dino"), QStringLiteral("egg_alt")},
        {QStringLiteral("robot"), QStringLiteral("smart_toy")},
        {QStringLiteral("flower"), QStringLiteral("local_florist")},
    };
    // An avatar name outside the table gets a plain face.
    return icons.value(avatar, QStringLiteral("face"));
}

QColor cardAccent(int index, bool dark)
{
    static const QRgb light[] = {0xFF2F6F5E, 0xFF854F0B, 0xFF185FA5, 0xFF534AB7, 0xFF993C1D};
    static const QRgb night[] = {0xFF8FD6BF, 0xFFFAC775, 0xFF85B7EB, 0xFFAFA9EC, 0xFFF0997B};
    // In C++ the remainder keeps the sign of the index, hence the second step: -1 gives -1, then
    // 4, and 7 gives 2. The 5 must match the length of both colour tables.
    const int i = ((index % 5) + 5) % 5;
    return QColor::fromRgba(dark ? night[i] : light[i]);
}

QVariantMap profileMap(const ChildProfile& profile)
{
    // Every key is present in each map; a missing photo or test date becomes an empty string.
    return {
        {QStringLiteral("id"), profile.id},
        {QStringLiteral("nickname"), profile.nickname},
        {QStringLiteral("avatar"), profile.avatar},
        {QStringLiteral("photo"), profile.photo.value_or(QString())},
        {QStringLiteral("grade"), profile.grade},
        {QStringLiteral("test"), profile.test},
        {QStringLiteral("testDate"), profile.testDate ? profile.testDate->toString(Qt::ISODate) : QString()},
        {QStringLiteral("createdAt"), profile.createdAt},
    };
}

// Picks the smallest change the model can announce. Going from a, b to a, b, c inserts row 2 alone
// and leaves the existing rows in place; a removal, a reorder or a replaced id resets the whole
// model. m_ids may change only between the begin and end calls, as Qt's models require.
void ChildRows::update(const QStringList& ids)
{
    if (ids == m_ids)
        return;
    if (ids.size() > m_ids.size() && ids.mid(0, m_ids.size()) == m_ids) {
        beginInsertRows(QModelIndex(), int(m_ids.size()), int(ids.size()) - 1);
        m_ids = ids;
        endInsertRows();
        return;
    }
    beginResetModel();
    m_ids = ids;
    endResetModel();
}

int ChildRows::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a row has no rows beneath it.
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant ChildRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size() || role != childIdRole)
        return {};
    return m_ids.at(index.row());
}

QHash<int, QByteArray> ChildRows::roleNames() const
{
    return {{childIdRole, QByteArrayLiteral("childId")}};
}

Household::Household(QObject* parent)
    : QObject(parent)
    , m_state(&AppScope::of())
{
    // Slots run in the order they were connected, so the rows are up to date before listeners of
    // Household::changed hear of it.
    connect(m_state, &AppState::changed, this, &Household::updateRows);
    connect(m_state, &AppState::changed, this, &Household::changed);
    updateRows();
}

void Household::updateRows()
{
    QStringList ids;
    if (m_state)
        for (const ChildProfile& child : m_state->children())
            ids.append(child.id);
    m_rows.update(ids);
}

QVariantList Household::children() const
{
    QVariantList list;
    if (!m_state)
        return list;
    for (const ChildProfile& child : m_state->children())
        list.append(profileMap(child));
    return list;
}

int Household::count() const
{
    return m_state ? int(m_state->children().size()) : 0;
}

QVariantList Household::tests()
{
    QVariantList list;
    for (const auto& [id, name] : testNames())
        list.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}});
    return list;
}

QVariantMap Household::current() const
{
    return m_state && m_state->child() ? profileMap(*m_state->child()) : QVariantMap();
}

void Household::leave()
{
    if (m_state)
        startDetached(m_state->choose(std::nullopt));
}

void Household::choose(const QString& childId)
{
    if (!m_state)
        return;
    // An id that no longer belongs to a child is ignored. The return right after the call also
    // ends the walk over the list, which choosing might alter.
    for (const ChildProfile& child : m_state->children()) {
        if (child.id == childId) {
            startDetached(m_state->choose(child));
            return;
        }
    }
}

ChildSummary::ChildSummary(QObject* parent)
    : QObject(parent)
    , m_state(&AppScope::of())
{
    // The card is rebuilt with the household, so its figures are read again on every change.
    connect(m_state, &AppState::changed, this, &ChildSummary::reload);
}

void ChildSummary::setChildId(const QString& id)
{
    if (id == m_childId)
        return;
    m_childId = id;
    Q_EMIT childChanged();
    // The previous child's figures stay until the new count arrives.
    reload();
}

void ChildSummary::setGrade(const QString& grade)
{
    if (grade == m_grade)
        return;
    m_grade = grade;
    Q_EMIT childChanged();
    // The goal depends on the grade, so `changed` is sent too; streak and today's count do not, so
    // nothing is counted again.
    Q_EMIT changed();
}

int ChildSummary::goal() const
{
    return AppState::roundLengthFor(m_grade);
}

void ChildSummary::reload()
{
    if (!m_state || m_childId.isEmpty())
        return;
    // Each load gets a higher number than the one before. If loads 4 and 5 overlap, 4 finds
    // m_generation at 5 and drops its figures, even when it finishes last.
    startDetached(load(m_childId, ++m_generation));
}

QCoro::Task<> ChildSummary::load(QString childId, quint64 generation)
{
    // The card or the state may be destroyed while the count runs, and the coroutine goes on
    // regardless. These guarded pointers turn null in that case.
    QPointer<ChildSummary> self(this);
    QPointer<AppState> state = m_state;
    // Taken once, so both figures refer to the same day even if midnight passes during the count.
    const QDateTime now = state->currentTime();
    // Counted on a worker: a child with years of answers would hold up the picker's frames.
    auto count = [now](const QList<Attempt>& answers) {
        return std::pair(practiceStreak(answers, now), countToday(answers, now));
    };
    // Named, not a temporary of the co_await: g++ 12 can destroy those twice.
    auto counting = state->store().overAttempts(childId, std::move(count));
    const std::optional<std::pair<int, int>> figures = co_await std::move(counting);
    // `self` has to be tested first, because m_generation is a member of an object that may be
    // gone.
    if (!self || !state || generation != m_generation)
        co_return;
    // Unreadable answers give the figures of no answers.
    const auto [streak, today] = figures.value_or(std::pair(0, 0));
    // Unchanged figures send no signal, although every change of the state leads to a new count.
    if (streak != m_streak || today != m_today) {
        m_streak = streak;
        m_today = today;
        Q_EMIT changed();
    }
}

} // namespace quorla
