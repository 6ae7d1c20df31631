// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QDate>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

namespace quorla {

class AppState;
class FileDialogs;

/**
 * Lets the grown-up choose a picture file and turns it into a profile photo: the Base64 text of
 * `squareJpeg` made on a worker thread. None when the grown-up cancels; an empty text when the
 * file cannot be read or is not a picture.
 */
QCoro::Task<std::optional<QString>> pickProfilePhoto(FileDialogs& dialogs);
/** A picture file as a profile photo, read and processed on a worker thread; empty on failure. */
QCoro::Task<QString> profilePhotoFromFile(QString path);
/** A camera capture as a profile photo, processed on a worker thread; empty on failure. */
QCoro::Task<QString> profilePhotoFromImage(QImage image);
/** True when the desktop reports at least one camera. */
[[nodiscard]] bool canTakePhoto();

/**
 * The working values of the child editor, for a new child (empty `childId`) or an existing one.
 * Nothing is stored until `save` succeeds; leaving the editor simply drops the form.
 */
class ChildEditorForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** The child being edited; empty for a new child. Setting it loads that child's values. */
    Q_PROPERTY(QString childId READ childId WRITE setChildId NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    /** "Add a child", or "Edit {nickname}" with the nickname as stored. */
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString storedNickname READ storedNickname NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString nicknameError READ nicknameError NOTIFY changed)
    Q_PROPERTY(QString avatar READ avatar NOTIFY changed)
    /** The photo as Base64, empty when the avatar shows. */
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    Q_PROPERTY(QString grade READ grade WRITE setGrade NOTIFY changed)
    Q_PROPERTY(QString test READ test WRITE setTest NOTIFY changed)
    /** The test day as "yyyy-MM-dd", empty when none is set. */
    Q_PROPERTY(QString testDate READ testDate WRITE setTestDate NOTIFY changed)
    /** "Not set", or the test day in the medium date style, such as "Mar 4, 2027". */
    Q_PROPERTY(QString testDateText READ testDateText NOTIFY changed)
    /** The date picker's range and first page, as "yyyy-MM-dd". */
    Q_PROPERTY(QString firstDate READ firstDate NOTIFY changed)
    Q_PROPERTY(QString lastDate READ lastDate NOTIFY changed)
    Q_PROPERTY(QString pickerStart READ pickerStart NOTIFY changed)
    Q_PROPERTY(bool canTakePhoto READ canTakePhoto CONSTANT)
    /** A photo is being made or the profile saved; the form waits. */
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit ChildEditorForm(QObject* parent = nullptr);

    static constexpr int maxNickname = 20;

    [[nodiscard]] const QString& childId() const { return m_childId; }
    void setChildId(const QString& id);
    [[nodiscard]] bool isNew() const { return !m_original.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString storedNickname() const { return m_original ? m_original->nickname : QString(); }
    [[nodiscard]] const QString& name() const { return m_name; }
    void setName(const QString& name);
    [[nodiscard]] const QString& nicknameError() const { return m_nicknameError; }
    [[nodiscard]] const QString& avatar() const { return m_avatar; }
    [[nodiscard]] QString photo() const { return m_photo.value_or(QString()); }
    [[nodiscard]] const QString& grade() const { return m_grade; }
    void setGrade(const QString& grade);
    [[nodiscard]] const QString& test() const { return m_test; }
    void setTest(const QString& test);
    [[nodiscard]] QString testDate() const;
    void setTestDate(const QString& isoDate);
    [[nodiscard]] QString testDateText() const;
    [[nodiscard]] QString firstDate() const;
    [[nodiscard]] QString lastDate() const;
    [[nodiscard]] QString pickerStart() const;
    [[nodiscard]] bool canTakePhoto() const { return m_canTakePhoto; }
    [[nodiscard]] bool busy() const { return m_busy; }

    /** Capitalises a word's first letter as it is typed at `cursor`; other edits stay as they are. */
    Q_INVOKABLE [[nodiscard]] static QString capitalisedAsTyped(const QString& before, const QString& after,
                                                                int cursor);

    /** Chooses an avatar; it replaces the photo. */
    Q_INVOKABLE void chooseAvatar(const QString& key);
    Q_INVOKABLE void removePhoto();
    Q_INVOKABLE void clearTestDate() { setTestDate({}); }
    /** Asks for a picture file and makes it the photo; failures end in `failed`. */
    Q_INVOKABLE void choosePhoto();
    /** Makes a camera capture the photo. */
    Q_INVOKABLE void useCameraImage(const QImage& image);
    /** The camera could not be used; reports it like any other photo failure. */
    Q_INVOKABLE void cameraFailed();
    /** Checks the nickname and stores the profile; ends in `saved` or with `nicknameError` set. */
    Q_INVOKABLE void save();
    /** Removes the child and all of its history; the caller has asked the grown-up first. */
    Q_INVOKABLE void remove();

    /** The profile `save` would store, with the given id and creation time. */
    [[nodiscard]] ChildProfile profile(const QString& id, const QDateTime& createdAt) const;

Q_SIGNALS:
    void changed();
    void saved(QVariantMap profile);
    void removed();
    /** A photo, save or delete did not work; the message is for the grown-up. */
    void failed(QString message);

private:
    QCoro::Task<> doSave();
    QCoro::Task<> doRemove();
    QCoro::Task<> usePhoto(QCoro::Task<std::optional<QString>> photo, QString failure);
    [[nodiscard]] QDate today() const;

    QPointer<AppState> m_state;
    QString m_childId;
    std::optional<ChildProfile> m_original;
    QString m_name;
    QString m_nicknameError;
    QString m_avatar = QStringLiteral("owl");
    std::optional<QString> m_photo;
    QString m_grade = QStringLiteral("2");
    QString m_test = QStringLiteral("cogat");
    std::optional<QDate> m_testDate;
    bool m_canTakePhoto = false;
    bool m_busy = false;
};

} // namespace quorla
