// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "booklet.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantList>

#include <qcoro/qcorotask.h>

#include <atomic>
#include <memory>

namespace quorla {

class AppState;

/** "quorla-practice-{nickname}-{yyyy-MM-dd}.pdf", with characters no file name may hold replaced. */
[[nodiscard]] QString bookletFileName(const QString& nickname, const QDate& date);

/**
 * "Print practice": the current child's booklet of questions not yet seen, with the grown-up's
 * choice of sections, length, answer key and paper. The PDF is made off the user-interface thread;
 * making it never records anything about the child. Outcomes arrive as `message`.
 */
class PrintPractice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** True when there is a child with a loaded pack to print from. */
    Q_PROPERTY(bool available READ available NOTIFY changed)
    /** "{nickname} · {pack title}". */
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    /** "All sections" and then each section of the pack: each {key, name}; the key of all is "". */
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY changed)
    /** The lengths offered, each {name, label} ("10", "20", "40"). */
    Q_PROPERTY(QVariantList counts READ counts CONSTANT)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed)
    Q_PROPERTY(bool answerKey READ answerKey WRITE setAnswerKey NOTIFY changed)
    /** Each paper {name, label}. */
    Q_PROPERTY(QVariantList papers READ papers CONSTANT)
    /** "letter" or "a4"; the pack's own paper until the grown-up picks one. */
    Q_PROPERTY(QString paper READ paper WRITE setPaper NOTIFY changed)
    /** How many of the booklet's questions are new to the child, in words. */
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /** From 0 to 1 while the booklet is made. */
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    /** "Saved to {path}" after a booklet was saved; empty before. */
    Q_PROPERTY(QString status READ status NOTIFY changed)

public:
    explicit PrintPractice(QObject* parent = nullptr);
    /** Over a given state, for tests. */
    explicit PrintPractice(AppState* state, QObject* parent = nullptr);
    ~PrintPractice() override;

    [[nodiscard]] bool available() const;
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QVariantList sections() const;
    [[nodiscard]] const QString& section() const { return m_section; }
    void setSection(const QString& key);
    [[nodiscard]] static QVariantList counts();
    [[nodiscard]] int count() const { return m_count; }
    void setCount(int count);
    [[nodiscard]] bool answerKey() const { return m_answerKey; }
    void setAnswerKey(bool on);
    [[nodiscard]] static QVariantList papers();
    [[nodiscard]] QString paper() const;
    void setPaper(const QString& name);
    [[nodiscard]] QString note() const;
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] const QString& status() const { return m_status; }

    /** Asks where to save and makes the booklet there. */
    Q_INVOKABLE void save();
    /** Stops a booklet being made; nothing is left behind. */
    Q_INVOKABLE void cancel();

    /** The request `save` prints with; `seed` picks among the questions. */
    [[nodiscard]] BookletRequest request(quint32 seed) const;

Q_SIGNALS:
    void changed();
    void message(const QString& text);
    /** A save has ended, saved or not; for tests and the shot driver. */
    void finished();

private:
    /** What the worker thread and the controller share: the progress and the wish to stop. */
    struct Run {
        std::atomic<double> progress{0};
        std::atomic<bool> cancel{false};
    };

    QCoro::Task<> doSave();

    QPointer<AppState> m_state;
    QString m_section;
    int m_count = 20;
    bool m_answerKey = true;
    std::optional<Paper> m_paper;
    bool m_busy = false;
    double m_progress = 0;
    QString m_status;
    std::shared_ptr<Run> m_run;
    QTimer m_poll;
};

} // namespace quorla
