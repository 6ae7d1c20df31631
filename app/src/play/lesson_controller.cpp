// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_controller.h"

#include "app_state.h"
#include "lessons.h"

#include <algorithm>

namespace quorla {

// Steps a child through a lesson of three spoken steps and, if the section has a shipped question,
// a worked example on page 3. Setting the section key loads the steps and picks the easiest
// example, with the id settling ties so that the choice is repeatable. Page changes go through
// go(), which silences the old page before announcing the new one; the view then calls sayPage().
// Steps are spoken at once, while the example's explanation waits on a timer until the voice is
// quiet.
std::optional<Item> lessonExample(const ContentPack& pack, const PackSection& section)
{
    QList<Item> items = pack.itemsOf(section);
    // The lesson's worked example is one of the questions the pack ships, never a fresh one.
    items.removeIf([](const Item& item) { return isFreshItemId(item.id); });
    if (items.isEmpty())
        return std::nullopt;
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.difficulty != b.difficulty ? a.difficulty < b.difficulty : a.id < b.id;
    });
    return items.first();
}

LessonController::LessonController(QObject* parent)
    : QObject(parent)
    , m_state(&AppScope::of())
{
    // One shot per start: explainWhenQuiet() starts it again itself while it has to wait.
    m_explain.setSingleShot(true);
    connect(&m_explain, &QTimer::timeout, this, &LessonController::explainWhenQuiet);
}

LessonController::~LessonController()
{
    stopVoice();
}

void LessonController::setSectionKey(const QString& key)
{
    if (key == m_sectionKey)
        return;
    // Everything from the old section is dropped before the lookups, so a key without a lesson
    // leaves valid() false. The page returns to 0 because the new section may have no example
    // page.
    m_sectionKey = key;
    m_sectionName.clear();
    m_steps.reset();
    m_example.reset();
    m_page = 0;
    m_explain.stop();
    if (const Lesson* lesson = lessonFor(key))
        m_steps = lesson->steps;
    if (const auto& pack = m_state ? m_state->pack() : nullptr) {
        for (const PackSection& section : pack->sections()) {
            if (section.key == key) {
                m_sectionName = section.name;
                m_example = lessonExample(*pack, section);
                break;
            }
        }
    }
    Q_EMIT changed();
}

QString LessonController::title() const
{
    return QStringLiteral("Learn: %1").arg(m_sectionName);
}

QString LessonController::stepText() const
{
    // Page 3 is the example and lies past the end of the three steps, hence the bound.
    return m_steps && m_page < 3 ? (*m_steps)[std::size_t(m_page)] : QString();
}

QString LessonController::stepCount() const
{
    return QStringLiteral("Step %1 of 3").arg(m_page + 1);
}

QString LessonController::stepListenLabel() const
{
    return QStringLiteral("Listen to step %1").arg(m_page + 1);
}

QString LessonController::explanation() const
{
    return m_example ? m_example->explanation.text.value_or(QString()) : QString();
}

void LessonController::next()
{
    // Without an example lastPage() is 2, so the third step is the end.
    if (m_page < lastPage())
        go(m_page + 1);
}

void LessonController::back()
{
    if (m_page > 0)
        go(m_page - 1);
}

void LessonController::go(int page)
{
    // Voice and timer stop before changed() goes out, so speech that the view starts in response
    // is not cut off.
    stopVoice();
    m_explain.stop();
    m_page = page;
    Q_EMIT changed();
}

void LessonController::sayPage()
{
    if (!valid() || !m_state)
        return;
    if (!onExample()) {
        startDetached(m_state->autoSay(stepText()));
        return;
    }
    if (!explanation().isEmpty())
        m_explain.start(explainAfterMs);
}

void LessonController::explainWhenQuiet()
{
    // The timer is stopped by every page change and dies with the screen, so reaching here means
    // the child is still looking at the example.
    if (!m_state || !onExample())
        return;
    // If the voice falls silent 750 ms after sayPage(), the looks at about 400 and 600 ms find it
    // busy and the one at 800 ms starts the explanation.
    if (m_state->voice()->saying()) {
        m_explain.start(lookAgainMs);
        return;
    }
    startDetached(m_state->autoSay(explanation()));
}

void LessonController::finish()
{
    m_explain.stop();
    stopVoice();
}

void LessonController::leave()
{
    m_explain.stop();
    stopVoice();
}

void LessonController::stopVoice()
{
    // m_state is a guarded pointer, so the destructor can call this even after the application
    // state is gone.
    if (m_state)
        startDetached(m_state->voice()->stop());
}

bool Lessons::has(const QString& subtest)
{
    return lessonFor(subtest) != nullptr;
}

QString Lessons::hint(const QString& subtest)
{
    const Lesson* lesson = lessonFor(subtest);
    return lesson ? lesson->hint : QString();
}

} // namespace quorla
