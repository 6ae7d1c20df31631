// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_dialogs.h"

#include <QCoroSignal>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusInterface>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

#include <stdexcept>

namespace quorla {

namespace {

// Talks to the desktop over the D-Bus session bus: file choosing through the portal, reminders
// through the notification service. A save or open call turns its file types into portal filters,
// then goes through `ask`, which sends the request and suspends until the answer arrives as a
// signal on a separate request object. Sharing builds on the save dialog and writes or copies to
// the path it returns. The daily reminder is one single-shot timer that sets itself again for the
// next day each time it fires.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString chooser = QStringLiteral("org.freedesktop.portal.FileChooser");

} // namespace

/** One pattern of a portal filter: kind 0 is a glob, kind 1 a MIME type. */
struct PortalFilterRule {
    uint kind = 0;
    QString pattern;
};

/** One filter as the portal wants it: a label and its patterns. */
struct PortalFilter {
    QString label;
    QList<PortalFilterRule> rules;
};

// Writes the D-Bus structure (us). The order of the fields is the wire format, so it must stay the
// same here and in the reading operator.
QDBusArgument& operator<<(QDBusArgument& out, const PortalFilterRule& rule)
{
    out.beginStructure();
    out << rule.kind << rule.pattern;
    out.endStructure();
    return out;
}

// Registering the type with Qt D-Bus takes both operators, so reading is defined although filters
// are only sent here.
const QDBusArgument& operator>>(const QDBusArgument& in, PortalFilterRule& rule)
{
    in.beginStructure();
    in >> rule.kind >> rule.pattern;
    in.endStructure();
    return in;
}

// Gives (sa(us)): the label, then the array of rules, each written by the operator above. A list
// of filters therefore travels as a(sa(us)).
QDBusArgument& operator<<(QDBusArgument& out, const PortalFilter& filter)
{
    out.beginStructure();
    out << filter.label << filter.rules;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalFilter& filter)
{
    in.beginStructure();
    in >> filter.label >> filter.rules;
    in.endStructure();
    return in;
}

} // namespace quorla

// The macro has to stand outside any namespace, which is why `quorla` is closed before it and
// opened again after it.
Q_DECLARE_METATYPE(quorla::PortalFilterRule)
Q_DECLARE_METATYPE(quorla::PortalFilter)

namespace quorla {

namespace {

// Builds the value of the `filters` option. A group labelled Text with the MIME type text/plain
// and the extension txt becomes one filter with the rules (1, "text/plain") and (0, "*.txt").
// Extensions are given without their dot, since "*." is put in front.
QVariant filtersFor(const QList<FileTypeGroup>& types)
{
    QList<PortalFilter> filters;
    for (const FileTypeGroup& group : types) {
        PortalFilter filter{group.label, {}};
        for (const QString& mime : group.mimeTypes)
            filter.rules.append(PortalFilterRule{1u, mime});
        for (const QString& extension : group.extensions)
            filter.rules.append(PortalFilterRule{0u, QStringLiteral("*.") + extension});
        // A group with neither MIME types nor extensions is left out, as its filter would match no
        // file.
        if (!filter.rules.isEmpty())
            filters.append(filter);
    }
    return QVariant::fromValue(filters);
}

/** Waits for the portal's answer on its request object. */
class PortalRequest : public QObject {
    Q_OBJECT

public:
    // Tells `ask` that the answer came before it began to wait for `done`; waiting for a signal
    // already sent would never end.
    bool answered = false;
    // 0 is the portal's code for success. Starting at another value means that a request without
    // an answer never reads as a chosen file.
    uint response = 2;
    QVariantMap results;

public Q_SLOTS:
    void onResponse(uint code, const QVariantMap& values)
    {
        // The answer is stored before `done` is emitted, because the waiting coroutine may resume
        // inside the emit and read these fields at once.
        answered = true;
        response = code;
        results = values;
        Q_EMIT done();
    }

Q_SIGNALS:
    void done();
};

} // namespace

// Returns the local path of the first file chosen, or nothing when there is no bus, the call
// fails, the user cancels or the answer holds no local file. Callers can't tell these cases apart.
QCoro::Task<std::optional<QString>> PortalFileDialogs::ask(QString method, QString title, QVariantMap options)
{
    // Without these registrations Qt cannot marshal the filter list inside the options map.
    // Repeating them on each call does no harm.
    qDBusRegisterMetaType<PortalFilterRule>();
    qDBusRegisterMetaType<QList<PortalFilterRule>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<QList<PortalFilter>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return std::nullopt;

    // The request object's path is known in advance from our token, so its answer cannot be missed.
    const QString token = QStringLiteral("quorla%1").arg(QRandomGenerator::global()->generate());
    options.insert(QStringLiteral("handle_token"), token);
    // The portal forms the path from the caller's unique bus name without its colon and with dots
    // turned into underscores: ":1.42" becomes "1_42", so the path ends in request/1_42/ and the
    // token.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    // Lives in the coroutine's frame, so the signal connection ends with it on every way out.
    PortalRequest request;
    bus.connect(portalService, requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                QStringLiteral("Response"), &request, SLOT(onResponse(uint,QVariantMap)));

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, chooser, method);
    // The first argument names the parent window; an empty string means the dialog is tied to
    // none.
    call << QString() << title << options;
    QDBusPendingCallWatcher watcher(bus.asyncCall(call));
    // A call that has already finished would not emit `finished` again, so it is awaited only
    // while still pending.
    if (!watcher.isFinished()) {
        const auto finished = co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
        Q_UNUSED(finished);
    }
    // An error here means the dialog was never opened and no response will follow, so waiting for
    // one would hang.
    if (watcher.isError())
        co_return std::nullopt;
    if (!request.answered) {
        const auto answered = co_await qCoro(&request, &PortalRequest::done);
        Q_UNUSED(answered);
    }
    const QStringList uris = request.results.value(QStringLiteral("uris")).toStringList();
    if (request.response != 0 || uris.isEmpty())
        co_return std::nullopt;
    const QUrl chosen(uris.first());
    if (!chosen.isLocalFile())
        co_return std::nullopt;
    co_return chosen.toLocalFile();
}

QCoro::Task<std::optional<QString>> PortalFileDialogs::saveFilePath(QString suggestedName,
                                                                    QList<FileTypeGroup> types)
{
    QVariantMap options;
    options.insert(QStringLiteral("current_name"), suggestedName);
    options.insert(QStringLiteral("filters"), filtersFor(types));
    const std::optional<QString> path = co_await ask(QStringLiteral("SaveFile"), QStringLiteral("Save"), options);
    co_return path;
}

QCoro::Task<std::optional<QString>> PortalFileDialogs::openFilePath(QList<FileTypeGroup> types)
{
    QVariantMap options;
    options.insert(QStringLiteral("filters"), filtersFor(types));
    const std::optional<QString> path = co_await ask(QStringLiteral("OpenFile"), QStringLiteral("Open"), options);
    co_return path;
}

DesktopSharing::DesktopSharing(FileDialogs* dialogs) : m_dialogs(dialogs) {}

// A cancelled dialog ends quietly; only a file that cannot be opened or written throws. The
// subject becomes the file name, with a fixed name when it is empty.
QCoro::Task<> DesktopSharing::shareText(QString text, QString subject)
{
    const QString name = (subject.isEmpty() ? QStringLiteral("Quorla") : subject) + QStringLiteral(".txt");
    QList<FileTypeGroup> types;
    types.append(FileTypeGroup{QStringLiteral("Text"), {QStringLiteral("text/plain")},
                               {QStringLiteral("public.plain-text")}, {QStringLiteral("txt")}});
    const std::optional<QString> path = co_await m_dialogs->saveFilePath(name, types);
    if (!path)
        co_return;
    QFile file(*path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("The text could not be saved");
}

// Returns false when the user cancels and true when the file is at the chosen place; a failed copy
// throws.
QCoro::Task<bool> DesktopSharing::shareFile(QString path, QString mimeType, QString subject)
{
    Q_UNUSED(subject);
    const QString suggested = QFileInfo(path).fileName();
    QList<FileTypeGroup> types;
    types.append(FileTypeGroup{QFileInfo(path).suffix(), {mimeType}, {}, {QFileInfo(path).suffix()}});
    const std::optional<QString> target = co_await m_dialogs->saveFilePath(suggested, types);
    if (!target)
        co_return false;
    // Choosing the source itself counts as done. Going on would remove the only copy before it
    // could be copied.
    if (QFileInfo(*target).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        co_return true;
    // `QFile::copy` never overwrites, so a file already at the target has to go first.
    QFile::remove(*target);
    if (!QFile::copy(path, *target))
        throw std::runtime_error("The file could not be saved");
    co_return true;
}

DesktopNotifications::DesktopNotifications(Show show, QObject* parent) : QObject(parent), m_show(std::move(show))
{
    if (!m_show) {
        m_show = [](const QString& title, const QString& body) {
            QDBusInterface service(QStringLiteral("org.freedesktop.Notifications"),
                                   QStringLiteral("/org/freedesktop/Notifications"),
                                   QStringLiteral("org.freedesktop.Notifications"), QDBusConnection::sessionBus());
            // The 0 asks for a new notification rather than replacing one, and is unsigned because
            // the service's signature wants that type. The -1 leaves the display time to the
            // desktop. The call blocks until the service replies.
            const QDBusMessage reply = service.call(QStringLiteral("Notify"), QStringLiteral("Quorla"), 0u,
                                                    QString(), title, body, QStringList(), QVariantMap(), -1);
            return reply.type() == QDBusMessage::ReplyMessage;
        };
    }
    m_timer.setSingleShot(true);
    // A coarse timer may fire an hour early over a day.
    m_timer.setTimerType(Qt::PreciseTimer);
    // The result of `m_show` is ignored, so a notification that fails does not end the daily
    // repeat. Moving `m_next` by a calendar day rather than 24 hours keeps a local time of day
    // across a clock change.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_show(m_title, m_body);
        m_next = m_next.addDays(1);
        arm();
    });
}

QCoro::Task<> DesktopNotifications::initialise()
{
    co_return;
}

QCoro::Task<bool> DesktopNotifications::requestPermission()
{
    // The desktop asks nobody; notifications are allowed when someone shows them.
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // There is no bus interface without a session bus, hence the check before asking whether a
    // program owns the name.
    co_return bus && bus->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")).value();
}

void DesktopNotifications::arm()
{
    // Counted afresh from the clock each time, so delays don't add up over the days. A time
    // already past gives 0 and fires as soon as the event loop runs.
    const qint64 wait = std::max<qint64>(0, QDateTime::currentDateTimeUtc().msecsTo(m_next));
    m_timer.start(std::chrono::milliseconds(wait));
}

// There is room for one reminder: a new one replaces the last, whatever its id, and restarts the
// timer.
QCoro::Task<> DesktopNotifications::scheduleDaily(int id, QString title, QString body, QDateTime first)
{
    m_id = id;
    m_title = title;
    m_body = body;
    m_next = first;
    arm();
    co_return;
}

// An id other than the one scheduled last is ignored, so the current reminder keeps running.
QCoro::Task<> DesktopNotifications::cancel(int id)
{
    if (id == m_id)
        m_timer.stop();
    co_return;
}

std::optional<QDateTime> DesktopNotifications::nextShown() const
{
    // `m_next` keeps its old value after a cancel, so only a running timer makes it count.
    return m_timer.isActive() ? std::optional<QDateTime>(m_next) : std::nullopt;
}

} // namespace quorla

#include "desktop_dialogs.moc"
