// SPDX-License-Identifier: GPL-3.0-or-later
#include "parent/child_editor.h"

#include "app_state.h"
#include "home/child_card.h"
#include "parent/profile_photo.h"
#include "platform/file_dialogs.h"

#include <QFile>
#include <QLocale>
#include <QCameraDevice>
#include <QMediaDevices>

namespace quorla {

namespace {

// Keeps a working copy of one child's profile for the editor and turns picture files or camera
// images into Base64 photos for it. Setters change the copy and emit changed only when a value
// really differs; save builds a profile from it and hands that to the app state. Photo tasks share
// one convention: no value means the grown-up cancelled, an empty text means failure, and anything
// else is the photo. usePhoto applies that result. Saving, deleting and photo work set m_busy
// while they wait, then check that the form still exists before touching it again.
const QString cameraFailure = QStringLiteral("Couldn't use the camera. Check that Quorla may use it in Settings.");
const QString pictureFailure = QStringLiteral("Couldn't open that picture. Please choose another.");

// Larger files are not photos anyone meant to choose; reading them would only stall the form.
constexpr qint64 largestPicture = 64 * 1024 * 1024;

QByteArray readPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The picture cannot be read: " + file.errorString().toStdString());
    // Refuses by reported size first, so an oversized file is never read into memory. A file of
    // exactly 67,108,864 bytes passes.
    if (file.size() > largestPicture)
        throw std::runtime_error("The picture file is too large");
    // Asks for one byte more than the limit, so a file that grew after the size check, or whose
    // size was reported too low, shows itself by that extra byte.
    QByteArray bytes = file.read(largestPicture + 1);
    if (bytes.size() > largestPicture)
        throw std::runtime_error("The picture file is too large");
    return bytes;
}

QString isoDate(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

} // namespace

namespace {

/** Base64 of the JPEG, or an empty text when the worker could not make one. */
QString base64Of(const QByteArray& jpeg)
{
    return jpeg.isEmpty() ? QString() : QString::fromLatin1(jpeg.toBase64());
}

} // namespace

// Failures come back as empty texts rather than exceptions: g++ 12 mishandles an exception that
// leaves a co_await of another task.
QCoro::Task<QString> profilePhotoFromFile(QString path)
{
    // The task is made in a statement of its own so that no temporary spans the wait.
    QCoro::Task<QByteArray> work = inPhotoWorker([path] { return squareJpeg(readPicture(path)); });
    const QByteArray jpeg = co_await std::move(work);
    co_return base64Of(jpeg);
}

QCoro::Task<std::optional<QString>> pickProfilePhoto(FileDialogs& dialogs)
{
    // The same choice is described three ways: by MIME type, by Apple's uniform type identifier
    // and by file extension.
    const QList<FileTypeGroup> pictures{FileTypeGroup{
        QStringLiteral("Pictures"),
        {QStringLiteral("image/jpeg"), QStringLiteral("image/png"), QStringLiteral("image/webp"),
         QStringLiteral("image/gif"), QStringLiteral("image/bmp")},
        {QStringLiteral("public.image")},
        {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("webp"),
         QStringLiteral("gif"), QStringLiteral("bmp")},
    }};
    std::optional<QString> path;
    try {
        path = co_await dialogs.openFilePath(pictures);
    } catch (const std::exception&) {
        // A dialog that fails becomes an empty text, which usePhoto reports. Cancelling returns no
        // value instead and stays silent.
        co_return QString();
    }
    if (!path)
        co_return std::nullopt;
    QString photo = co_await profilePhotoFromFile(*path);
    co_return photo;
}

QCoro::Task<QString> profilePhotoFromImage(QImage image)
{
    // The task is made in a statement of its own so that no temporary spans the wait.
    QCoro::Task<QByteArray> work = inPhotoWorker([image] { return squareJpeg(image); });
    const QByteArray jpeg = co_await std::move(work);
    co_return base64Of(jpeg);
}

bool canTakePhoto()
{
    // An exception while listing cameras counts as having none, so it cannot stop the form from
    // being constructed.
    try {
        return !QMediaDevices::videoInputs().isEmpty();
    } catch (...) {
        return false;
    }
}

// The camera check runs once here and its answer is kept, so a camera plugged in later does not
// change this form.
ChildEditorForm::ChildEditorForm(QObject* parent)
    : QObject(parent)
    , m_state(&AppScope::of())
    , m_canTakePhoto(quorla::canTakePhoto())
{
}

void ChildEditorForm::setChildId(const QString& id)
{
    if (id == m_childId)
        return;
    m_childId = id;
    // Cleared before the search, so an id that matches no child leaves the form treating it as
    // new.
    m_original.reset();
    if (m_state) {
        for (const ChildProfile& child : m_state->children()) {
            // Takes a copy, so title, id and creation time stay as loaded even if the app state's
            // list changes later.
            if (child.id == id)
                m_original = child;
        }
    }
    // Fields are assigned directly, not through the setters, so listeners get a single changed
    // signal once all values belong to the same child.
    if (m_original) {
        m_name = m_original->nickname;
        m_avatar = m_original->avatar;
        m_photo = m_original->photo;
        m_grade = m_original->grade;
        m_test = m_original->test;
        m_testDate = m_original->testDate;
    }
    m_nicknameError.clear();
    Q_EMIT changed();
}

QString ChildEditorForm::title() const
{
    return m_original ? QStringLiteral("Edit %1").arg(m_original->nickname) : QStringLiteral("Add a child");
}

void ChildEditorForm::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT changed();
}

void ChildEditorForm::setGrade(const QString& grade)
{
    // An unknown grade key is ignored and the current grade stays.
    if (grade == m_grade || !gradeKeys().contains(grade))
        return;
    m_grade = grade;
    Q_EMIT changed();
}

void ChildEditorForm::setTest(const QString& test)
{
    if (test == m_test)
        return;
    m_test = test;
    Q_EMIT changed();
}

QString ChildEditorForm::testDate() const
{
    return m_testDate ? isoDate(*m_testDate) : QString();
}

void ChildEditorForm::setTestDate(const QString& text)
{
    // Empty text clears the date, while text that is not a real date, such as "2027-02-30", leaves
    // the old one in place.
    std::optional<QDate> date;
    if (!text.isEmpty()) {
        const QDate parsed = QDate::fromString(text, Qt::ISODate);
        if (!parsed.isValid())
            return;
        date = parsed;
    }
    if (date == m_testDate)
        return;
    m_testDate = date;
    Q_EMIT changed();
}

QString ChildEditorForm::testDateText() const
{
    if (!m_testDate)
        return QStringLiteral("Not set");
    // The locale is fixed so that month names stay English whatever language the system uses.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(*m_testDate, QStringLiteral("MMM d, yyyy"));
}

QDate ChildEditorForm::today() const
{
    // Follows the app state's clock while that object exists, and the system clock otherwise.
    return m_state ? m_state->currentTime().date() : QDate::currentDate();
}

QString ChildEditorForm::firstDate() const
{
    return isoDate(today());
}

QString ChildEditorForm::lastDate() const
{
    // The range ends on 1 January two calendar years ahead: on 10 June 2026 and on 31 December
    // 2026 alike, the last day is 1 January 2028.
    return isoDate(QDate(today().year() + 2, 1, 1));
}

// The upper bound here repeats the one in lastDate; the two must change together, or the picker
// could open outside its range.
QString ChildEditorForm::pickerStart() const
{
    // A test day already past still opens the picker, on today.
    if (m_testDate && *m_testDate >= today() && *m_testDate <= QDate(today().year() + 2, 1, 1))
        return isoDate(*m_testDate);
    return isoDate(today());
}

// Acts only when the text grew by exactly one character, so deletions and longer pastes pass
// through. From "mary " to "mary a" with the cursor at 6, the typed "a" follows a space and the
// result is "mary A".
QString ChildEditorForm::capitalisedAsTyped(const QString& before, const QString& after, int cursor)
{
    if (after.size() != before.size() + 1 || cursor < 1 || cursor > after.size())
        return after;
    const QChar typed = after.at(cursor - 1);
    // Testing for cursor 1 first keeps the lookups at cursor - 2 from going below index 0.
    const bool startsWord = cursor == 1 || after.at(cursor - 2).isSpace() || after.at(cursor - 2) == u'-';
    if (!startsWord || !typed.isLower())
        return after;
    QString result = after;
    // One character replaces one character, so the text keeps its length and the caller's cursor
    // position still fits.
    result[cursor - 1] = typed.toUpper();
    return result;
}

void ChildEditorForm::chooseAvatar(const QString& key)
{
    // Picking the current avatar again still counts while a photo is set, since the photo has to
    // give way to it.
    if (key == m_avatar && !m_photo)
        return;
    m_avatar = key;
    m_photo.reset();
    Q_EMIT changed();
}

void ChildEditorForm::removePhoto()
{
    if (!m_photo)
        return;
    m_photo.reset();
    Q_EMIT changed();
}

void ChildEditorForm::choosePhoto()
{
    if (m_busy || !m_state || !m_state->services().fileDialogs)
        return;
    startDetached(usePhoto(pickProfilePhoto(*m_state->services().fileDialogs), pictureFailure));
}

namespace {
// Wraps the camera result in the optional type usePhoto expects. It always holds a value, because
// a capture has no cancel step.
QCoro::Task<std::optional<QString>> cameraPhoto(QImage image)
{
    QString photo = co_await profilePhotoFromImage(std::move(image));
    co_return std::optional<QString>(photo);
}
} // namespace

void ChildEditorForm::useCameraImage(const QImage& image)
{
    startDetached(usePhoto(cameraPhoto(image), cameraFailure));
}

void ChildEditorForm::cameraFailed()
{
    Q_EMIT failed(cameraFailure);
}

// A photo replaces the current one; cancelling or failing leaves it as it was. The message is
// taken by value so that it survives the wait.
QCoro::Task<> ChildEditorForm::usePhoto(QCoro::Task<std::optional<QString>> photo, QString failure)
{
    // The form may be destroyed during the wait. This pointer then turns null, and the coroutine
    // ends without touching any member.
    QPointer<ChildEditorForm> self(this);
    m_busy = true;
    Q_EMIT changed();
    const std::optional<QString> chosen = co_await std::move(photo);
    if (!self)
        co_return;
    const bool unusable = chosen && chosen->isEmpty();
    // Cleared before the signals, so a handler of changed or failed already sees the form ready
    // for another try.
    m_busy = false;
    if (chosen && !unusable)
        m_photo = chosen;
    Q_EMIT changed();
    if (unusable)
        Q_EMIT failed(failure);
}

ChildProfile ChildEditorForm::profile(const QString& id, const QDateTime& createdAt) const
{
    ChildProfile profile;
    profile.id = id;
    // Only the built profile gets the cleaned nickname; the form keeps the text as typed.
    profile.nickname = ChildProfile::cleanNickname(m_name);
    profile.avatar = m_avatar;
    profile.photo = m_photo;
    profile.grade = m_grade;
    profile.test = m_test;
    profile.testDate = m_testDate;
    profile.createdAt = createdAt;
    return profile;
}

void ChildEditorForm::save()
{
    if (m_busy || !m_state)
        return;
    // A rejected nickname ends here, before the form turns busy or anything is sent to storage.
    if (const auto message = ChildProfile::checkNickname(m_name)) {
        m_nicknameError = *message;
        Q_EMIT changed();
        return;
    }
    startDetached(doSave());
}

QCoro::Task<> ChildEditorForm::doSave()
{
    QPointer<ChildEditorForm> self(this);
    // An existing child keeps its id and creation time; a new one gets a fresh id and the current
    // time in UTC. The profile is built before the wait, so edits made meanwhile affect neither
    // what is stored nor what saved reports.
    const ChildProfile made = m_original ? profile(m_original->id, m_original->createdAt)
                                         : profile(newId(), m_state->currentTime().toUTC());
    m_nicknameError.clear();
    m_busy = true;
    Q_EMIT changed();
    bool stored = true;
    try {
        co_await m_state->saveChild(made);
    } catch (const std::exception&) {
        // Only noted here, because the form must be known to exist before the outcome is
        // announced.
        stored = false;
    }
    if (!self)
        co_return;
    m_busy = false;
    Q_EMIT changed();
    if (stored)
        Q_EMIT saved(profileMap(made));
    else
        Q_EMIT failed(QStringLiteral("Couldn't save the profile. Please try again."));
}

void ChildEditorForm::remove()
{
    // A child that was never stored has nothing to delete, so the call does nothing for a new
    // form.
    if (m_busy || !m_state || !m_original)
        return;
    startDetached(doRemove());
}

QCoro::Task<> ChildEditorForm::doRemove()
{
    QPointer<ChildEditorForm> self(this);
    m_busy = true;
    Q_EMIT changed();
    bool removedAll = true;
    try {
        co_await m_state->deleteChild(m_original->id);
    } catch (const std::exception&) {
        removedAll = false;
    }
    // As in doSave, the form may have gone during the wait, so this check comes before any member
    // or signal is used.
    if (!self)
        co_return;
    m_busy = false;
    Q_EMIT changed();
    if (removedAll)
        Q_EMIT removed();
    else
        Q_EMIT failed(QStringLiteral("Couldn't delete the profile. Please try again."));
}

} // namespace quorla
