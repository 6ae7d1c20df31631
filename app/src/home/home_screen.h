// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats.h"
#include "ui/theme.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTime>
#include <QVariantList>

#include <qcoro/qcorotask.h>

namespace quorla {

class AppState;
class PackLibrary;
struct PackSection;

/** "Good morning" until noon, "Good afternoon" until five, then "Good evening". */
[[nodiscard]] QString greetingFor(const QTime& time);
/** The streak chip: "Start!" before the first day, otherwise the number of days. */
[[nodiscard]] QString streakText(int days);
[[nodiscard]] QString streakTooltip(int days);
/** The icon of a section: its own, else its battery's, else a puzzle piece. */
[[nodiscard]] QString sectionIcon(const QString& key, const QString& battery);
/** The section with the fewest answers, the earlier one on a tie; -1 when there is none. */
[[nodiscard]] qsizetype nextSectionIndex(const QList<PackSection>& sections,
                                        const QList<std::pair<QString, SectionStats>>& stats);
/** The colour of the index-th tile of the home screen in this theme. */
[[nodiscard]] QColor homeClayColour(int index, const QuorlaColors& colours, bool dark);

/**
 * Everything the child's home screen shows that depends on data: the greeting, the streak, today's
 * goal, what to practise next, the lists to go back to and one card per section of the pack.
 * Recomputed from the application state on every change; `changed` fires only when something
 * shown differs, so the cards are not rebuilt while nothing moved.
 */
class HomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname READ nickname NOTIFY changed)
    Q_PROPERTY(QString avatar READ avatar NOTIFY changed)
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QString hello READ hello NOTIFY changed)
    Q_PROPERTY(QString streakText READ streakText NOTIFY changed)
    Q_PROPERTY(QString streakTooltip READ streakTooltip NOTIFY changed)
    Q_PROPERTY(bool hasPack READ hasPack NOTIFY changed)
    /** True for a pack for children who read for themselves; non-readers get bigger tiles. */
    Q_PROPERTY(bool reader READ reader NOTIFY changed)
    Q_PROPERTY(bool draft READ draft NOTIFY changed)
    Q_PROPERTY(QString draftText READ draftText CONSTANT)
    Q_PROPERTY(int answeredToday READ answeredToday NOTIFY changed)
    Q_PROPERTY(int goal READ goal NOTIFY changed)
    Q_PROPERTY(bool goalDone READ goalDone NOTIFY changed)
    /** Today's answers against the goal, 0 to 1; a full ring when the goal is 0. */
    Q_PROPERTY(double goalProgress READ goalProgress NOTIFY changed)
    Q_PROPERTY(QString goalOf READ goalOf NOTIFY changed)
    /** What a screen reader says for the ring. */
    Q_PROPERTY(QString goalLabel READ goalLabel NOTIFY changed)
    Q_PROPERTY(QString goalCaption READ goalCaption CONSTANT)
    Q_PROPERTY(QString goalLine READ goalLine NOTIFY changed)
    /** "{p}% right so far", or empty before the first answer in the pack. */
    Q_PROPERTY(QString rightSoFar READ rightSoFar NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString nextKey READ nextKey NOTIFY changed)
    /** The "Next up" bar as styled text, the section's name in bold; "All tried" without sections. */
    Q_PROPERTY(QString nextText READ nextText NOTIFY changed)
    /** The same words without styling, for screen readers. */
    Q_PROPERTY(QString nextPlain READ nextPlain NOTIFY changed)
    /**
     * The cards of the action row, left to right, each {key, kind, icon, title, subtitle, colour}:
     * kind "test", "mistakes" or "saved", colour the clay index.
     */
    Q_PROPERTY(QVariantList actions READ actions NOTIFY changed)
    /** The test chooser's cards in order, each {key, kind, title, subtitle}. */
    Q_PROPERTY(QVariantList tests READ tests NOTIFY changed)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    /** "{pack title} · {grade}". */
    Q_PROPERTY(QString packLine READ packLine NOTIFY changed)
    /**
     * One card per pack section in pack order, each {key, objectName, name, icon, colour, started,
     * status, progress}: colour the clay index, progress 0 to 1.
     */
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)

public:
    explicit HomeController(QObject* parent = nullptr);
    /** Over a given state, for tests. */
    explicit HomeController(AppState* state, QObject* parent = nullptr);

    [[nodiscard]] QString nickname() const { return m_view.nickname; }
    [[nodiscard]] QString avatar() const { return m_view.avatar; }
    [[nodiscard]] QString photo() const { return m_view.photo; }
    [[nodiscard]] QString greeting() const { return m_view.greeting; }
    [[nodiscard]] QString hello() const { return m_view.hello; }
    [[nodiscard]] QString streakText() const { return m_view.streakText; }
    [[nodiscard]] QString streakTooltip() const { return m_view.streakTooltip; }
    [[nodiscard]] bool hasPack() const { return m_view.hasPack; }
    [[nodiscard]] bool reader() const { return m_view.reader; }
    [[nodiscard]] bool draft() const { return m_view.draft; }
    [[nodiscard]] static QString draftText() { return QStringLiteral("DRAFT content: questions not yet reviewed"); }
    [[nodiscard]] int answeredToday() const { return m_view.answeredToday; }
    [[nodiscard]] int goal() const { return m_view.goal; }
    [[nodiscard]] bool goalDone() const { return m_view.goalDone; }
    [[nodiscard]] double goalProgress() const { return m_view.goalProgress; }
    [[nodiscard]] QString goalOf() const { return m_view.goalOf; }
    [[nodiscard]] QString goalLabel() const { return m_view.goalLabel; }
    [[nodiscard]] static QString goalCaption() { return QStringLiteral("TODAY'S GOAL"); }
    [[nodiscard]] QString goalLine() const { return m_view.goalLine; }
    [[nodiscard]] QString rightSoFar() const { return m_view.rightSoFar; }
    [[nodiscard]] bool hasNext() const { return !m_view.nextKey.isEmpty(); }
    [[nodiscard]] QString nextKey() const { return m_view.nextKey; }
    [[nodiscard]] QString nextText() const { return m_view.nextText; }
    [[nodiscard]] QString nextPlain() const { return m_view.nextPlain; }
    [[nodiscard]] QVariantList actions() const { return m_view.actions; }
    [[nodiscard]] QVariantList tests() const { return m_view.tests; }
    [[nodiscard]] static QString heading() { return QStringLiteral("Pick a skill"); }
    [[nodiscard]] QString packLine() const { return m_view.packLine; }
    [[nodiscard]] QVariantList sections() const { return m_view.sections; }

    /** The colour of the index-th tile: section tiles by position, the action cards 1 and 2. */
    Q_INVOKABLE [[nodiscard]] static QColor clayColour(int index, const quorla::QuorlaColors& colours, bool dark)
    {
        return homeClayColour(index, colours, dark);
    }
    /** No child practises any more: back to the picker. */
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void changed();

private:
    struct View {
        QString nickname;
        QString avatar;
        QString photo;
        QString greeting;
        QString hello;
        QString streakText;
        QString streakTooltip;
        bool hasPack = false;
        bool reader = false;
        bool draft = false;
        int answeredToday = 0;
        int goal = 0;
        bool goalDone = false;
        double goalProgress = 0;
        QString goalOf;
        QString goalLabel;
        QString goalLine;
        QString rightSoFar;
        QString nextKey;
        QString nextText;
        QString nextPlain;
        QVariantList actions;
        QVariantList tests;
        QString packLine;
        QVariantList sections;
        bool operator==(const View&) const = default;
    };

    void refresh();
    [[nodiscard]] View build() const;

    QPointer<AppState> m_state;
    View m_view;
};

/**
 * The place of the home screen while the child's pack is neither shipped nor installed: why, and
 * the download when there is one. `state` says which of five things to show: "progress" (a
 * download runs), "download" (one can start), "notReady" (the server lists no packs yet, with a
 * retry), "comingSoon" (listed packs, but not this one) or "offline" (never reached the server,
 * with a retry).
 */
class NoPackController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname READ nickname NOTIFY changed)
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    /** The running download's fraction, 0 to 1. */
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString progressLabel READ progressLabel NOTIFY changed)
    /** The last download's failure in words, or empty. */
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit NoPackController(QObject* parent = nullptr);
    explicit NoPackController(AppState* state, QObject* parent = nullptr);

    [[nodiscard]] QString nickname() const;
    [[nodiscard]] QString state() const;
    [[nodiscard]] QString icon() const;
    [[nodiscard]] QString message() const;
    [[nodiscard]] double progress() const;
    [[nodiscard]] QString progressLabel() const;
    [[nodiscard]] const QString& error() const { return m_error; }

    /** Downloads the child's pack; the home screen takes over once it is installed. */
    Q_INVOKABLE void download();
    /** Asks the content server for its catalogue again. */
    Q_INVOKABLE void retry();
    /** Back to the picker: no child practises any more. */
    Q_INVOKABLE void leave();

    /** The download, awaitable; a pack-download failure ends as `error`, nothing else is caught. */
    QCoro::Task<> downloadNow();
    QCoro::Task<> retryNow();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QString slug() const;
    void setError(const QString& error);

    QPointer<AppState> m_state;
    QString m_error;
};

} // namespace quorla
