// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace quorla {

/** One word of a read-along text: where it starts in the text and its characters. */
struct ReadAlongWord {
    int start = 0;
    QString word;
    friend bool operator==(const ReadAlongWord&, const ReadAlongWord&) = default;
};

/**
 * The words a read-along text lights up and which of them the voice is at. The voice reports its
 * progress by characters of what it speaks; the highlight scales that by the shown text, so it
 * follows the voice closely but not exactly.
 */
class ReadAlong : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Every run of non-white-space characters, in order, with the offset of its first character. */
    [[nodiscard]] static QList<ReadAlongWord> words(const QString& text);
    /** The index of the last word starting at or before progress × length, or -1 for none. */
    Q_INVOKABLE [[nodiscard]] static int current(const QString& text, double progress);
    /**
     * The text as rich text with the word at `index` drawn in `ink` on `fill` (no word lit for -1).
     * White space is kept as written, so the text lays out the same lit or not.
     */
    Q_INVOKABLE [[nodiscard]] static QString markup(const QString& text, int index, const QColor& ink,
                                                    const QColor& fill);
};

/**
 * What the screens ask of the voice: the engine the application state offers now (the silent one
 * while reading aloud is off) says, stops, and reads automatically when the household allows it.
 */
class Speech : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static void say(const QString& text);
    Q_INVOKABLE static void stop();
    /** Stops the voice while it says exactly this text, otherwise says it (replacing any other). */
    Q_INVOKABLE static void toggle(const QString& text);
    /** Reads the text when reading aloud and automatic reading are both on and the voice can. */
    Q_INVOKABLE static void autoSay(const QString& text);
    /** Whether the voice can say this text (a clip voice only says what it has clips for). */
    Q_INVOKABLE [[nodiscard]] static bool canSay(const QString& text);
};

} // namespace quorla
