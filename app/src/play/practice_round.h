// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adaptive_round.h"
#include "content_pack.h"
#include "fold_replay.h"
#include "parent/tally_view.h"
#include "stats.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace quorla {

class AppState;

/** One answer of a round as the round end reports it. */
struct LoggedAnswer {
    Item item;
    QString chosen;
    std::chrono::milliseconds elapsed{0};

    [[nodiscard]] bool right() const { return chosen == item.answer; }
};

/** The words under a question once it is answered, by pack kind and result. */
[[nodiscard]] QString feedbackMessage(bool reader, bool right, const QString& answer);
/** What the owl says first to a child who does not read yet. */
[[nodiscard]] QString feedbackPraise(bool right);

/** The texts of the round end: with stars, or the score and percentage, and the closing line. */
struct RoundEndTexts {
    QString starMessage;
    QString scoreLine;
    QString percent;
    QString closing;
};
[[nodiscard]] RoundEndTexts roundEndTexts(int right, int total);

/** The grown-ups' tallies of one round: each answer counts at most two minutes. */
struct RoundTallies {
    Tally all;
    std::map<Band, Tally> bands;

    static RoundTallies of(const QList<LoggedAnswer>& log);
};

/** One answer's line in the round report. */
struct RoundAnswerRow {
    Q_GADGET
    QML_VALUE_TYPE(roundAnswerRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(bool right MEMBER right)

public:
    QString title;
    QString subtitle;
    bool right = false;

    /** The row of the answer numbered `number` (from 1). */
    static RoundAnswerRow of(int number, const LoggedAnswer& answer);
};

/**
 * One practice round: a section round whose questions an adaptive round picks one at a time, or a
 * fixed list ("mistakes" or "saved"). Holds the question shown, the answers of the round and every
 * text the practice screen shows. Each answer is stored the moment it is chosen.
 */
class PracticeRound : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /** The section of the current pack to practise; unused for a fixed list. */
    Q_PROPERTY(QString sectionKey READ sectionKey WRITE setSectionKey NOTIFY changed)
    /** "mistakes" or "saved" for a fixed list; empty for a section round. */
    Q_PROPERTY(QString listKind READ listKind WRITE setListKind NOTIFY changed)
    /** Questions in the round; 0 means the child's round length. */
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed)
    /** A follow-up round of the same section: no directions. */
    Q_PROPERTY(bool again READ again WRITE setAgain NOTIFY changed)

    /** "directions", "question" or "done"; empty until the round is set up. */
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(int index READ index NOTIFY changed)
    /** Questions planned for the round. */
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(int rightCount READ rightCount NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /** "{n} of {total}" while a question is shown. */
    Q_PROPERTY(QString position READ position NOTIFY changed)
    /** Beads to fill: the questions done, counting the current one once it is answered. */
    Q_PROPERTY(int done READ done NOTIFY changed)

    Q_PROPERTY(QString itemId READ itemId NOTIFY changed)
    /** The subtest of the question shown, whose hint the hint button opens. */
    Q_PROPERTY(QString itemSubtest READ itemSubtest NOTIFY changed)
    /** The choice pressed for the question shown; empty before one is pressed. */
    Q_PROPERTY(QString chosen READ chosen NOTIFY changed)
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
    Q_PROPERTY(bool hintShown READ hintShown NOTIFY changed)

    Q_PROPERTY(QString sectionName READ sectionName NOTIFY changed)
    Q_PROPERTY(QString directions READ directions NOTIFY changed)
    Q_PROPERTY(bool canSayDirections READ canSayDirections NOTIFY changed)
    /** A lesson exists for the section, so the directions offer "Learn how first". */
    Q_PROPERTY(bool hasLesson READ hasLesson NOTIFY changed)

    /** The pack is for children who read: plainer feedback and a score instead of stars. */
    Q_PROPERTY(bool reader READ reader NOTIFY changed)
    Q_PROPERTY(bool right READ right NOTIFY changed)
    Q_PROPERTY(QString feedbackMessage READ feedbackMessage NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
    Q_PROPERTY(bool canSayExplanation READ canSayExplanation NOTIFY changed)
    /** The correct choice of the question shown. */
    Q_PROPERTY(QString answer READ answer NOTIFY changed)
    /** The worked solution of a paper-folding question, for its replay; empty for other questions. */
    Q_PROPERTY(quorla::FoldReplaySolution foldSolution READ foldSolution NOTIFY changed)
    /** The question shown is the round's last. */
    Q_PROPERTY(bool last READ last NOTIFY changed)
    Q_PROPERTY(QString nextLabel READ nextLabel NOTIFY changed)

    Q_PROPERTY(bool stars READ stars NOTIFY changed)
    Q_PROPERTY(QString starMessage READ starMessage NOTIFY changed)
    Q_PROPERTY(QString scoreLine READ scoreLine NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString closingLine READ closingLine NOTIFY changed)
    Q_PROPERTY(bool canGoAgain READ canGoAgain NOTIFY changed)
    Q_PROPERTY(bool canReview READ canReview NOTIFY changed)
    Q_PROPERTY(int mistakeCount READ mistakeCount NOTIFY changed)
    Q_PROPERTY(QString reviewLabel READ reviewLabel NOTIFY changed)
    /** True when the round had no questions at all. */
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

    Q_PROPERTY(quorla::ScoreSummaryTexts reportSummary READ reportSummary NOTIFY changed)
    Q_PROPERTY(QString reportTime READ reportTime NOTIFY changed)
    Q_PROPERTY(quorla::TallyTableTexts reportBands READ reportBands NOTIFY changed)
    /** `RoundAnswerRow` values, one per answer in order. */
    Q_PROPERTY(QVariantList reportRows READ reportRows NOTIFY changed)

    /** A calm line for the snack bar when an answer could not be stored; empty otherwise. */
    Q_PROPERTY(QString storeMessage READ storeMessage NOTIFY storeMessageChanged)

public:
    explicit PracticeRound(QObject* parent = nullptr);
    ~PracticeRound() override;

    void classBegin() override {}
    void componentComplete() override;

    /** Builds the round once the inputs are set; later calls do nothing. */
    Q_INVOKABLE void setUp();
    Q_INVOKABLE void choose(const QString& choiceId);
    /** Starts the round from the directions, or goes on from an answered question. */
    Q_INVOKABLE void next();
    /** Reads the feedback to a child who does not read yet; the panel calls it once it is shown. */
    Q_INVOKABLE void readFeedback();
    /** Reads the star message at the round end, for rounds with stars. */
    Q_INVOKABLE void readRoundEnd();
    Q_INVOKABLE void stopReading();

    [[nodiscard]] const QString& sectionKey() const { return m_sectionKey; }
    void setSectionKey(const QString& key);
    [[nodiscard]] const QString& listKind() const { return m_listKind; }
    void setListKind(const QString& kind);
    [[nodiscard]] int count() const { return m_count; }
    void setCount(int count);
    [[nodiscard]] bool again() const { return m_again; }
    void setAgain(bool again);

    [[nodiscard]] QString phase() const;
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] int total() const;
    [[nodiscard]] int rightCount() const { return m_rightCount; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString position() const;
    [[nodiscard]] int done() const;
    [[nodiscard]] QString itemId() const;
    [[nodiscard]] QString itemSubtest() const;
    [[nodiscard]] QString chosen() const { return m_chosen.value_or(QString()); }
    [[nodiscard]] bool answered() const { return m_chosen.has_value(); }
    [[nodiscard]] bool hintShown() const;
    [[nodiscard]] QString sectionName() const;
    [[nodiscard]] QString directions() const;
    [[nodiscard]] bool canSayDirections() const;
    [[nodiscard]] bool hasLesson() const;
    [[nodiscard]] bool reader() const;
    [[nodiscard]] bool right() const;
    [[nodiscard]] QString feedbackMessage() const;
    [[nodiscard]] QString explanation() const;
    [[nodiscard]] bool canSayExplanation() const;
    [[nodiscard]] QString answer() const;
    [[nodiscard]] FoldReplaySolution foldSolution() const;
    [[nodiscard]] bool last() const;
    [[nodiscard]] QString nextLabel() const;
    [[nodiscard]] bool stars() const { return !reader() && !empty(); }
    [[nodiscard]] QString starMessage() const;
    [[nodiscard]] QString scoreLine() const;
    [[nodiscard]] QString percentText() const;
    [[nodiscard]] QString closingLine() const;
    [[nodiscard]] bool canGoAgain() const { return isSectionRound() && !empty(); }
    [[nodiscard]] bool canReview() const { return mistakeCount() > 0; }
    [[nodiscard]] int mistakeCount() const;
    [[nodiscard]] QString reviewLabel() const;
    [[nodiscard]] bool empty() const { return m_questions && m_questions->isEmpty(); }
    [[nodiscard]] ScoreSummaryTexts reportSummary() const;
    [[nodiscard]] QString reportTime() const;
    [[nodiscard]] TallyTableTexts reportBands() const;
    [[nodiscard]] QVariantList reportRows() const;
    [[nodiscard]] const QString& storeMessage() const { return m_storeMessage; }

    /** The answers of the round so far, in order. */
    [[nodiscard]] const QList<LoggedAnswer>& log() const { return m_log; }
    /** The questions handed out so far. */
    [[nodiscard]] QList<Item> questions() const { return m_questions.value_or(QList<Item>()); }
    /** Fixes the order of ties in the adaptive round, for tests. */
    void setSeed(quint32 seed) { m_seed = seed; }

    /** The store failed to keep an answer: shown once as a snack-bar message. */
    static const QString storeFailedText;

Q_SIGNALS:
    void changed();
    void storeMessageChanged();

private:
    [[nodiscard]] bool isSectionRound() const { return m_listKind.isEmpty(); }
    [[nodiscard]] const PackSection* section() const;
    [[nodiscard]] const Item* current() const;
    [[nodiscard]] bool showingQuestion() const;
    [[nodiscard]] int roundLength() const;
    void setUpSection(AppState& state);
    void setUpList(AppState& state);
    void startWatch();
    void storeFailed();
    static QCoro::Task<> store(QPointer<PracticeRound> self, QCoro::Task<> record);
    /** A pre-reader's praise and explanation, made ready while the question is looked at. */
    void prepareFeedback();
    static QCoro::Task<> readFeedbackAloud(QPointer<PracticeRound> self, AppState* state, int index,
                                           bool right, QString explanation);

    QString m_sectionKey;
    QString m_listKind;
    int m_count = 0;
    bool m_again = false;
    bool m_complete = false;

    std::optional<QList<Item>> m_questions;
    int m_index = -1;
    std::optional<QString> m_chosen;
    int m_rightCount = 0;
    QList<LoggedAnswer> m_log;
    QElapsedTimer m_watch;
    std::unique_ptr<AdaptiveRound> m_round;
    int m_target = 0;
    std::optional<quint32> m_seed;
    QString m_storeMessage;
};

} // namespace quorla
