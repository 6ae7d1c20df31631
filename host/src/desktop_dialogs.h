// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/file_dialogs.h"
#include "platform/notifications.h"
#include "platform/sharing.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

namespace quorla {

/**
 * Open and save dialogs from the desktop's file-chooser portal over D-Bus, so that the Qt Quick
 * application needs no widget toolkit and a sandboxed build gets exactly the files the user picks.
 * A missing portal counts as a cancelled dialog.
 */
class PortalFileDialogs final : public FileDialogs {
public:
    QCoro::Task<std::optional<QString>> saveFilePath(QString suggestedName, QList<FileTypeGroup> types) override;
    QCoro::Task<std::optional<QString>> openFilePath(QList<FileTypeGroup> types) override;

private:
    QCoro::Task<std::optional<QString>> ask(QString method, QString title, QVariantMap options);
};

/** Sharing on the desktop is saving a copy where the user chooses. */
class DesktopSharing final : public Sharing {
public:
    /** The dialogs must outlive this object. */
    explicit DesktopSharing(FileDialogs* dialogs);
    QCoro::Task<> shareText(QString text, QString subject) override;
    QCoro::Task<bool> shareFile(QString path, QString mimeType, QString subject) override;

private:
    FileDialogs* m_dialogs;
};

/**
 * Desktop notifications through the freedesktop notification service. The daily repeat is kept
 * by a timer while the application runs; the desktop has no scheduler that outlives it.
 */
class DesktopNotifications final : public QObject, public Notifications {
    Q_OBJECT

public:
    /** Shows one notification now; true when the desktop took it. */
    using Show = std::function<bool(const QString& title, const QString& body)>;

    explicit DesktopNotifications(Show show = {}, QObject* parent = nullptr);

    QCoro::Task<> initialise() override;
    QCoro::Task<bool> requestPermission() override;
    QCoro::Task<> scheduleDaily(int id, QString title, QString body, QDateTime first) override;
    QCoro::Task<> cancel(int id) override;

    [[nodiscard]] std::optional<QDateTime> nextShown() const;

private:
    void arm();

    Show m_show;
    QTimer m_timer;
    int m_id = 0;
    QString m_title;
    QString m_body;
    QDateTime m_next;
};

} // namespace quorla
