// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "backup.h"
#include "distribution.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace quorla {

class AppState;

/** What a grown-up writes to us about; each opens a prepared e-mail with its own subject. */
enum class SuggestionKind { feature, practice, problem };

/** "A new feature", "More practice (…)", "Something isn't working". */
[[nodiscard]] QString suggestionLabel(SuggestionKind kind);
/** "Feature idea", "Practice request", "Problem report". */
[[nodiscard]] QString suggestionSubject(SuggestionKind kind);
/** "feature", "practice", "problem"; also the end of each topic's key. */
[[nodiscard]] QString suggestionName(SuggestionKind kind);

/** A text as a URI component: letters, digits and - _ . ! ~ * ' ( ) stay, the rest is %XX of UTF-8. */
[[nodiscard]] QString encodeUriComponent(const QString& text);
/** The mailto address of a prepared suggestion to `support`, naming the version text in its body. */
[[nodiscard]] QString suggestionEmail(SuggestionKind kind, const QString& version, const QString& support);
/** "{version} ({build})", or empty when the version is unknown. */
[[nodiscard]] QString suggestionVersion(const QString& version, const QString& build);

/** Our web address followed by "/?src=share". */
[[nodiscard]] QString shareLink(const QString& website);
/** The message a grown-up passes on to another parent, ending with the share link. */
[[nodiscard]] QString shareMessage(const QString& website);
/** A mailto address without a recipient carrying the share message. */
[[nodiscard]] QString shareEmail(const QString& website);
/** The host name of the website, for "Opens {host}/privacy in your browser". */
[[nodiscard]] QString websiteHost(const QString& website);
/** The website's base address with a path such as "/privacy/" below it. */
[[nodiscard]] QString websitePage(const QString& website, const QString& path);

/** "{n} test level(s) on this device. …" */
[[nodiscard]] QString packsNote(int count);
/** "Downloaded", with " · {size} MB" when the catalogue knows the pack's size. */
[[nodiscard]] QString installedSubtitle(std::optional<qint64> bytes);
/** The speaking-speed slider's label: "Slower" up to 0.4, "Faster" from 0.5, "Normal" between. */
[[nodiscard]] QString rateLabel(double rate);
/** The practice-settings section's subtitle, which mentions reminders only when they are offered. */
[[nodiscard]] QString practiceSubtitle(bool remindersAvailable);
/** What to try at home for a section key; empty when we have nothing for it. */
[[nodiscard]] QString homeActivity(const QString& sectionKey);
/** The store's rating page, in the store application and on the web. */
[[nodiscard]] QString ratingAppAddress();
[[nodiscard]] QString ratingWebAddress();

/**
 * The grown-ups' hub: the words that depend on the household and its packs, every setting the
 * hub changes, and its household flows (export, import, delete all, suggestions, sharing, rating,
 * the update check). Outcomes for the grown-up arrive as `message`; nothing here throws into QML.
 */
class ParentHub : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** "What each {pack title} section measures, and activities to try"; empty without a pack. */
    Q_PROPERTY(QString helpAtHomeSubtitle READ helpAtHomeSubtitle NOTIFY changed)
    Q_PROPERTY(QString packsNote READ packsNote NOTIFY changed)
    /** Packs installed by download, ordered by slug: each {slug, title, subtitle}. */
    Q_PROPERTY(QVariantList installedPacks READ installedPacks NOTIFY changed)
    Q_PROPERTY(QString practiceSubtitle READ practiceSubtitle CONSTANT)
    /** "drawings", "testDay" or "realistic". */
    Q_PROPERTY(QString pictures READ pictures WRITE setPictures NOTIFY changed)
    /** Each picture style {name, label, blurb}, in the order the settings offer them. */
    Q_PROPERTY(QVariantList pictureStyles READ pictureStyles CONSTANT)
    /** "light", "dark" or "system". */
    Q_PROPERTY(QString appearance READ appearance WRITE setAppearance NOTIFY changed)
    /** "forest", "sunrise", "ocean" or "berry". */
    Q_PROPERTY(QString palette READ palette WRITE setPalette NOTIFY changed)
    /** Each palette {name, label, colours: its three tile colours}. */
    Q_PROPERTY(QVariantList palettes READ palettes CONSTANT)
    Q_PROPERTY(QString rateLabel READ rateLabel NOTIFY changed)
    /** "A gentle nudge each day, …" or "Every day at {time} (tap to change)". */
    Q_PROPERTY(QString reminderSubtitle READ reminderSubtitle NOTIFY changed)
    Q_PROPERTY(bool reminderOn READ reminderOn NOTIFY changed)
    /** The time the reminder picker opens at, as minutes after midnight. */
    Q_PROPERTY(int reminderMinutes READ reminderMinutes NOTIFY changed)
    Q_PROPERTY(QString versionTitle READ versionTitle CONSTANT)
    Q_PROPERTY(QString versionSubtitle READ versionSubtitle NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    /** True from the chosen file until the import's outcome; `importShare` is how far it came (0–1). */
    Q_PROPERTY(bool importing READ importing NOTIFY importChanged)
    Q_PROPERTY(double importShare READ importShare NOTIFY importChanged)
    /** "Reading the file…", then "Adding answers… {n}%". */
    Q_PROPERTY(QString importStatus READ importStatus NOTIFY importChanged)
    Q_PROPERTY(QString privacyAddress READ privacyAddress CONSTANT)
    Q_PROPERTY(QString termsAddress READ termsAddress CONSTANT)
    Q_PROPERTY(QString privacySubtitle READ privacySubtitle CONSTANT)
    Q_PROPERTY(QString termsSubtitle READ termsSubtitle CONSTANT)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QString shareLink READ shareLink CONSTANT)
    Q_PROPERTY(bool canRate READ canRate CONSTANT)
    /** The topics of the suggestions screen: each {name, label, icon}. */
    Q_PROPERTY(QVariantList suggestionKinds READ suggestionKinds CONSTANT)
    /** The licences page: each {title, paragraphs}. */
    Q_PROPERTY(QVariantList licences READ licences CONSTANT)

public:
    explicit ParentHub(QObject* parent = nullptr);

    [[nodiscard]] QString helpAtHomeSubtitle() const;
    [[nodiscard]] QString packsNote() const;
    [[nodiscard]] QVariantList installedPacks() const;
    [[nodiscard]] QString practiceSubtitle() const;
    [[nodiscard]] QString pictures() const;
    void setPictures(const QString& name);
    [[nodiscard]] static QVariantList pictureStyles();
    [[nodiscard]] QString appearance() const;
    void setAppearance(const QString& name);
    [[nodiscard]] QString palette() const;
    void setPalette(const QString& name);
    [[nodiscard]] static QVariantList palettes();
    [[nodiscard]] QString rateLabel() const;
    [[nodiscard]] QString reminderSubtitle() const;
    [[nodiscard]] bool reminderOn() const;
    [[nodiscard]] int reminderMinutes() const;
    [[nodiscard]] QString versionTitle() const;
    [[nodiscard]] QString versionSubtitle() const;
    [[nodiscard]] bool checking() const { return m_checking; }
    [[nodiscard]] static QString privacyAddress();
    [[nodiscard]] static QString termsAddress();
    [[nodiscard]] static QString privacySubtitle();
    [[nodiscard]] static QString termsSubtitle();
    [[nodiscard]] static QString supportAddress();
    [[nodiscard]] static QString shareLink();
    [[nodiscard]] bool canRate() const;
    [[nodiscard]] static QVariantList suggestionKinds();
    [[nodiscard]] static QVariantList licences();

    /** Offers the backup in a save dialog; "Progress exported." when saved, nothing when cancelled. */
    Q_INVOKABLE void exportProgress();
    [[nodiscard]] bool importing() const { return m_importing; }
    [[nodiscard]] double importShare() const { return m_importShare; }
    [[nodiscard]] QString importStatus() const;

    /** Lets the grown-up pick a backup and merges it; the counted summary or the file's problem. */
    Q_INVOKABLE void importProgress();
    /** Deletes the whole household; `deleted` follows once it is gone. */
    Q_INVOKABLE void deleteAll();
    /** Deletes a pack installed by download, at once. */
    Q_INVOKABLE void removePack(const QString& slug);
    /** Turns the reminder off, or on at `minutes` after midnight (the picker's answer). */
    Q_INVOKABLE void setReminder(int minutes);
    Q_INVOKABLE void clearReminder();
    /** Asks for a newer version, or installs the one already downloaded. */
    Q_INVOKABLE void versionTapped();
    /** The "Update" button of the message that a new version is ready. */
    Q_INVOKABLE void downloadUpdate();
    /** Opens a prepared e-mail; when no e-mail program takes it, copies our address instead. */
    Q_INVOKABLE void writeSuggestion(const QString& kind);
    Q_INVOKABLE void openAddress(const QString& address);
    /** Opens the share message in the grown-up's e-mail program. */
    Q_INVOKABLE void emailShare();
    /** Copies the share message; `message` says so. */
    Q_INVOKABLE void copyShare();
    /** True when the rating prompt is due now. */
    Q_INVOKABLE [[nodiscard]] bool ratingDue() const;
    /** The prompt's answer: "never", "later" or "rate"; anything else records nothing. */
    Q_INVOKABLE void ratingAnswered(const QString& answer);
    Q_INVOKABLE void openRatingPage();

Q_SIGNALS:
    void changed();
    /** A short message for the grown-up; `action` is a button label for a persistent one. */
    void message(const QString& text, const QString& action);
    void deleted();
    void importChanged();

private:
    QCoro::Task<> doExport();
    QCoro::Task<> doImport();
    QCoro::Task<> doDeleteAll();
    QCoro::Task<> doSetReminder(std::optional<int> minutes);
    QCoro::Task<> doCheck();
    QCoro::Task<> doWrite(SuggestionKind kind);
    QCoro::Task<> doOpenRating();

    QPointer<AppState> m_state;
    bool m_checking = false;
    bool m_importing = false;
    double m_importShare = 0;
};

/** One section of the help-at-home page: what it measures, how the owl explains it, what to try. */
class HelpAtHome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasPack READ hasPack NOTIFY changed)
    /** "{pack title} · {grade}". */
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    /** Each section {key, name, measures, steps: ["1. …"], activity}, in pack order. */
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)

public:
    explicit HelpAtHome(QObject* parent = nullptr);

    [[nodiscard]] bool hasPack() const;
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QVariantList sections() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_state;
};

} // namespace quorla
