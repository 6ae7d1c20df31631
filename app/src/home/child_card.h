// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

namespace quorla {

class AppState;

/** "Kindergarten" for "K", otherwise "Grade {grade}". */
[[nodiscard]] QString gradeLabel(const QString& grade);
/** The display name of a test id, or the id itself when it is not one of ours. */
[[nodiscard]] QString testName(const QString& test);
/** The round icon of an avatar key; keys we do not know show a face. */
[[nodiscard]] QString avatarIcon(const QString& avatar);
/** The accent of the card at this position in the picker, light or dark. */
[[nodiscard]] QColor cardAccent(int index, bool dark);
/** A profile as QML reads it: id, nickname, avatar, photo, grade, test, testDate (ISO), createdAt. */
[[nodiscard]] QVariantMap profileMap(const ChildProfile& profile);

/**
 * The ids of the household's children, in household order, as rows that stay where they are while
 * only the children's data changes: a view over it keeps its cards, and children added at the end
 * come in as new rows, so an import does not rebuild the cards already shown.
 */
class ChildRows : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { childIdRole = Qt::UserRole + 1 };
    explicit ChildRows(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    /** Takes the household's ids now: appended ids are inserted, any other change resets. */
    void update(const QStringList& ids);
    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QStringList m_ids;
};

/**
 * The household's children and the words around them, for the picker, the cards and the editor.
 * Reads the application state and notifies whenever it changes.
 */
class Household : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** Every child in household order, as `profileMap` gives them. */
    Q_PROPERTY(QVariantList children READ children NOTIFY changed)
    /** The same children as rows of a model with the role `childId`, for lists of cards. */
    Q_PROPERTY(QAbstractListModel* rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QStringList avatarKeys READ avatarKeys CONSTANT)
    Q_PROPERTY(QStringList gradeKeys READ gradeKeys CONSTANT)
    /** The tests a child may aim for, each {id, name}, in display order. */
    Q_PROPERTY(QVariantList tests READ tests CONSTANT)

public:
    explicit Household(QObject* parent = nullptr);

    [[nodiscard]] QVariantList children() const;
    [[nodiscard]] QAbstractListModel* rows() { return &m_rows; }
    [[nodiscard]] int count() const;
    [[nodiscard]] static QStringList avatarKeys() { return quorla::avatarKeys(); }
    [[nodiscard]] static QStringList gradeKeys() { return quorla::gradeKeys(); }
    [[nodiscard]] static QVariantList tests();

    Q_INVOKABLE [[nodiscard]] static QString gradeLabel(const QString& grade) { return quorla::gradeLabel(grade); }
    Q_INVOKABLE [[nodiscard]] static QString testName(const QString& test) { return quorla::testName(test); }
    Q_INVOKABLE [[nodiscard]] static QString avatarIcon(const QString& avatar) { return quorla::avatarIcon(avatar); }
    Q_INVOKABLE [[nodiscard]] static QColor accent(int index, bool dark) { return cardAccent(index, dark); }

    /** The child practising now, as `profileMap` gives it; empty while none is chosen. */
    Q_PROPERTY(QVariantMap current READ current NOTIFY changed)

    [[nodiscard]] QVariantMap current() const;

    /** Makes this child the one practising; the root then shows the child's home. */
    Q_INVOKABLE void choose(const QString& childId);
    /** No child is practising any more; the root shows the picker again. */
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void changed();

private:
    void updateRows();

    QPointer<AppState> m_state;
    ChildRows m_rows;
};

/**
 * The two figures on a child's card: the practice streak and today's answers against the goal.
 * Loads the child's answers from the store whenever the child or the household changes; until
 * they arrive, and when they cannot be read, the figures are those of no answers.
 */
class ChildSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString childId READ childId WRITE setChildId NOTIFY childChanged)
    Q_PROPERTY(QString grade READ grade WRITE setGrade NOTIFY childChanged)
    Q_PROPERTY(int streak READ streak NOTIFY changed)
    Q_PROPERTY(int today READ today NOTIFY changed)
    Q_PROPERTY(int goal READ goal NOTIFY childChanged)
    Q_PROPERTY(bool done READ done NOTIFY changed)

public:
    explicit ChildSummary(QObject* parent = nullptr);

    [[nodiscard]] const QString& childId() const { return m_childId; }
    void setChildId(const QString& id);
    [[nodiscard]] const QString& grade() const { return m_grade; }
    void setGrade(const QString& grade);
    [[nodiscard]] int streak() const { return m_streak; }
    [[nodiscard]] int today() const { return m_today; }
    /** Today's goal: as many answers as one round. */
    [[nodiscard]] int goal() const;
    [[nodiscard]] bool done() const { return m_today >= goal(); }

Q_SIGNALS:
    void childChanged();
    void changed();

private:
    void reload();
    QCoro::Task<> load(QString childId, quint64 generation);

    QPointer<AppState> m_state;
    QString m_childId;
    QString m_grade;
    int m_streak = 0;
    int m_today = 0;
    // Answers of an earlier reload that arrive late are dropped.
    quint64 m_generation = 0;
};

} // namespace quorla
