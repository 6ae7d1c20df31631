// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content_pack.h"
#include "item.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

#include <array>
#include <optional>

namespace quorla {

class AppState;

/** The section's worked example: its easiest item, the lower id first among equals; none without items. */
[[nodiscard]] std::optional<Item> lessonExample(const ContentPack& pack, const PackSection& section);

/**
 * The pages of a lesson: three steps, each read aloud by the owl, then a worked example from the
 * section when it has one. Speech never outlives its page: every page change and leaving stop the
 * voice, and the example's explanation waits for the owl to finish and is dropped once the child
 * has moved on.
 */
class LessonController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sectionKey READ sectionKey WRITE setSectionKey NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(int lastPage READ lastPage NOTIFY changed)
    Q_PROPERTY(bool onExample READ onExample NOTIFY changed)
    Q_PROPERTY(QString stepText READ stepText NOTIFY changed)
    /** "Step {n} of 3". */
    Q_PROPERTY(QString stepCount READ stepCount NOTIFY changed)
    /** "Listen to step {n}". */
    Q_PROPERTY(QString stepListenLabel READ stepListenLabel NOTIFY changed)
    Q_PROPERTY(QString exampleId READ exampleId NOTIFY changed)
    Q_PROPERTY(QString exampleAnswer READ exampleAnswer NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)

public:
    /** How long the example page waits before its explanation, and then between looks at the voice. */
    static constexpr int explainAfterMs = 400;
    static constexpr int lookAgainMs = 200;

    explicit LessonController(QObject* parent = nullptr);
    ~LessonController() override;

    [[nodiscard]] const QString& sectionKey() const { return m_sectionKey; }
    void setSectionKey(const QString& key);
    [[nodiscard]] bool valid() const { return m_steps.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] int lastPage() const { return m_example ? 3 : 2; }
    [[nodiscard]] bool onExample() const { return m_page == 3; }
    [[nodiscard]] QString stepText() const;
    [[nodiscard]] QString stepCount() const;
    [[nodiscard]] QString stepListenLabel() const;
    [[nodiscard]] QString exampleId() const { return m_example ? m_example->id : QString(); }
    [[nodiscard]] QString exampleAnswer() const { return m_example ? m_example->answer : QString(); }
    [[nodiscard]] QString explanation() const;

    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    /** Reads the page now on screen; the view calls it once the page has been drawn. */
    Q_INVOKABLE void sayPage();
    /** "Now you try!": stops the voice; the view then closes with its result. */
    Q_INVOKABLE void finish();
    /** Stops the voice when the child leaves the lesson any other way. */
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void changed();

private:
    void go(int page);
    void explainWhenQuiet();
    void stopVoice();

    QPointer<AppState> m_state;
    QString m_sectionKey;
    QString m_sectionName;
    std::optional<std::array<QString, 3>> m_steps;
    std::optional<Item> m_example;
    int m_page = 0;
    QTimer m_explain;
};

/** The lesson catalogue as the screens ask it: whether a kind of question has a lesson, and its hint. */
class Lessons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static bool has(const QString& subtest);
    /** The hint sentence of the subtest's lesson; empty without a lesson. */
    Q_INVOKABLE [[nodiscard]] static QString hint(const QString& subtest);
};

} // namespace quorla
