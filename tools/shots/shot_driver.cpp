// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the real program with LD_PRELOAD by scripts/screenshots, never linked or installed:
// it walks the screens by their keys from a plan file and saves what the window shows. The program
// itself reads no arguments and no environment; only this library does.
//
// Plan lines (one step each, "#" starts a comment):
//   wait KEY          until an object with objectName KEY is shown and has stopped moving and fading
//   click KEY         a left click on the centre of KEY
//   type KEY TEXT...  click KEY for the keyboard focus, then type the rest of the line
//   key NAME          one key (Return, Escape, Tab, Ctrl+A …) to the item with the focus
//   gate              answer the open grown-ups' gate with the right product
//   sleep MS          let animations settle
//   shot NAME         save the window as NAME.png in QUORLA_SHOT_DIR
//   frames NAME MS [right|wrong|KEY]
//                     keep the window drawing for MS milliseconds (whatever animates goes on) and
//                     print the 95th percentile of what one frame cost: synchronising the scene,
//                     rendering it and swapping it on screen. With a third word the clock starts
//                     first, then the step chooses the question's right or a wrong answer or
//                     clicks KEY, so the frames that press brings are counted too. Steps with
//                     the same NAME add up: the figures are printed once, over all of them,
//                     with the longest wait between two frames on screen
//   choose right|wrong  press the right choice of the question shown, or a wrong one
//   scroll KEY        scroll the page that holds KEY until KEY stands near its top
//   file NAME         the next file dialog (save or open) answers NAME in the run's home folder;
//                     "file -" cancels it. The program asks the desktop's file-chooser portal on
//                     the session bus, so the driver stands in for that portal on a private bus
//                     that scripts/screenshots starts for plans with this step
//   time NAME KEY SHOWN
//                     click KEY and print how long it took until SHOWN was on screen, drawn
//   minimise          takes the window off the screen as a minimised one is (Xvfb has no window
//                     manager to keep it in a task bar, so it is also hidden)
//   again             starts the program a second time on the same household, as a double click
//                     would; that start must end at once with status 0, and this program's window
//                     must come back on the screen
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDBusArgument>
#include <QDBusError>
#include <QUrl>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QKeySequence>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtGui/qtestsupport_gui.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int stepTimeoutMs = 10000;
constexpr int settleMs = 100;

struct Step {
    int line = 0;
    QString command;
    QString key;  // the object key, or the picture's name, the key name or the milliseconds
    QString text; // what `type` types
    [[nodiscard]] QString describe() const
    {
        QString words = command;
        if (!key.isEmpty())
            words += QLatin1Char(' ') + key;
        if (!text.isEmpty())
            words += QLatin1Char(' ') + text;
        return words;
    }
};

/** A failed step: what went wrong, said for the person reading the script's output. */
struct StepFailure {
    QString message;
};

void say(const QString& text)
{
    std::fprintf(stderr, "quorla_shot_driver: %s\n", qPrintable(text));
    std::fflush(stderr);
}

/** The plan as steps; an unreadable or malformed plan is reported before anything runs. */
std::optional<QList<Step>> readPlan(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read the plan %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    static const QSet<QString> withKey{QStringLiteral("wait"), QStringLiteral("click"), QStringLiteral("type"),
                                       QStringLiteral("key"), QStringLiteral("sleep"), QStringLiteral("shot"),
                                       QStringLiteral("file"), QStringLiteral("scroll")};
    static const QSet<QString> measuring{QStringLiteral("frames"), QStringLiteral("time")};
    QList<Step> steps;
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        ++number;
        QString line = in.readLine();
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        static const QRegularExpression space(QStringLiteral("\\s+"));
        const QStringList words = line.split(space);
        Step step;
        step.line = number;
        step.command = words.first();
        if (measuring.contains(step.command)) {
            const bool frames = step.command == QLatin1String("frames");
            bool numberOk = true;
            const bool sized = frames ? (words.size() == 3 || words.size() == 4) : words.size() == 4;
            if (!sized || (frames && (words.at(2).toInt(&numberOk) <= 0 || !numberOk))) {
                error = QStringLiteral("%1 line %2: \"%3\" wants %4")
                            .arg(path)
                            .arg(number)
                            .arg(line, frames ? QStringLiteral("a name, milliseconds and maybe what to press")
                                              : QStringLiteral("a name, a key to click and a key to wait for"));
                return std::nullopt;
            }
            step.key = words.at(1);
            step.text = words.mid(2).join(QLatin1Char(' '));
        } else if (step.command == QLatin1String("choose")) {
            if (words.size() != 2 || (words.at(1) != QLatin1String("right") && words.at(1) != QLatin1String("wrong"))) {
                error = QStringLiteral("%1 line %2: choose wants right or wrong").arg(path).arg(number);
                return std::nullopt;
            }
            step.key = words.at(1);
        } else if (step.command == QLatin1String("gate") || step.command == QLatin1String("minimise")
                   || step.command == QLatin1String("again")) {
            if (words.size() != 1) {
                error = QStringLiteral("%1 line %2: %3 takes nothing more").arg(path).arg(number).arg(step.command);
                return std::nullopt;
            }
        } else if (withKey.contains(step.command)) {
            const bool typing = step.command == QLatin1String("type");
            if (words.size() < 2 || (typing && words.size() < 3) || (!typing && words.size() > 2)) {
                error = QStringLiteral("%1 line %2: \"%3\" wants %4")
                            .arg(path)
                            .arg(number)
                            .arg(line, typing ? QStringLiteral("a key and a text") : QStringLiteral("one word"));
                return std::nullopt;
            }
            step.key = words.at(1);
            if (typing) {
                // The text is the rest of the line as written, inner spaces kept.
                const qsizetype start = line.indexOf(step.key, step.command.size()) + step.key.size();
                step.text = line.mid(start).trimmed();
            }
            bool numberOk = true;
            if (step.command == QLatin1String("sleep") && (step.key.toInt(&numberOk) < 0 || !numberOk)) {
                error = QStringLiteral("%1 line %2: sleep wants milliseconds").arg(path).arg(number);
                return std::nullopt;
            }
            if (step.command == QLatin1String("key") && QKeySequence::fromString(step.key).isEmpty()) {
                error = QStringLiteral("%1 line %2: no key is called \"%3\"").arg(path).arg(number).arg(step.key);
                return std::nullopt;
            }
        } else {
            error = QStringLiteral("%1 line %2: unknown step \"%3\"").arg(path).arg(number).arg(step.command);
            return std::nullopt;
        }
        steps.append(step);
    }
    return steps;
}

/**
 * Stands in for the desktop's file-chooser portal: every SaveFile or OpenFile request is answered at
 * once with the path the plan gave (or as cancelled), the way the portal answers, through a
 * Response signal on the request object named after the caller's token.
 */
class FakeFileChooser final : public QDBusVirtualObject {
public:
    /** The next answer: a file path, or empty for cancel. */
    QString answer;
    int asked = 0;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage
            || message.interface() != QLatin1String("org.freedesktop.portal.FileChooser")
            || message.arguments().size() < 3)
            return false;
        ++asked;
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().at(2));
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                   .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
        QDBusMessage response = QDBusMessage::createSignal(handle, QStringLiteral("org.freedesktop.portal.Request"),
                                                           QStringLiteral("Response"));
        QVariantMap results;
        if (!answer.isEmpty())
            results.insert(QStringLiteral("uris"), QStringList{QUrl::fromLocalFile(answer).toString()});
        response << uint(answer.isEmpty() ? 1 : 0) << results;
        connection.send(response);
        say(QStringLiteral("file dialog (%1) answered %2")
                .arg(message.member(), answer.isEmpty() ? QStringLiteral("cancel") : answer));
        return true;
    }

    [[nodiscard]] QString introspect(const QString&) const override { return {}; }
};

QList<QQuickWindow*> quickWindows()
{
    QList<QQuickWindow*> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            windows.append(quick);
    }
    return windows;
}

/** Items count when they and every parent are visible; popups and others by their `visible`. */
bool shown(QObject* object)
{
    if (auto* item = qobject_cast<QQuickItem*>(object))
        return item->isVisible() && item->width() > 0 && item->height() > 0;
    const QVariant visible = object->property("visible");
    return !visible.isValid() || visible.toBool();
}

/**
 * Every object under the windows: the item trees (popups' items sit under the overlay there) and the
 * object trees (popups themselves and plain objects such as the gate hang off their QML parents).
 */
template <typename Visit>
void walk(Visit&& visit)
{
    QSet<QObject*> seen;
    QList<QObject*> pending;
    for (QQuickWindow* window : quickWindows()) {
        pending.append(window);
        pending.append(window->contentItem());
    }
    while (!pending.isEmpty()) {
        QObject* object = pending.takeLast();
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        if (visit(object))
            return;
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            const QList<QQuickItem*> items = item->childItems();
            for (QQuickItem* child : items)
                pending.append(child);
        }
        const QObjectList children = object->children();
        for (QObject* child : children)
            pending.append(child);
    }
}

QObject* findShown(const QString& key)
{
    QObject* found = nullptr;
    walk([&](QObject* object) {
        if (object->objectName() == key && shown(object)) {
            found = object;
            return true;
        }
        return false;
    });
    return found;
}

/** Where an object shows and how opaque, to tell when its transitions are over. */
struct Look {
    QRectF rect;
    qreal opacity = 1;
    friend bool operator==(const Look&, const Look&) = default;
};

Look lookOf(QObject* object)
{
    Look look;
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        look.rect = item->mapRectToScene(item->boundingRect());
        for (QQuickItem* up = item; up; up = up->parentItem())
            look.opacity *= up->opacity();
    } else if (const QVariant opacity = object->property("opacity"); opacity.isValid()) {
        look.opacity = opacity.toReal();
    }
    return look;
}

bool inherits(const QMetaObject* type, const char* className)
{
    for (; type; type = type->superClass()) {
        if (qstrcmp(type->className(), className) == 0)
            return true;
    }
    return false;
}

/** The gate still waiting for an answer; each opening of the dialog makes a new one. */
QObject* findOpenGate()
{
    QObject* found = nullptr;
    walk([&](QObject* object) {
        if (inherits(object->metaObject(), "quorla::ParentalGate") && !object->property("done").toBool()
            && !object->property("question").toString().isEmpty()) {
            found = object;
            return true;
        }
        return false;
    });
    return found;
}

/** Runs the plan once the program's own event loop turns, then ends the program with its outcome. */
class Driver : public QObject {
public:
    Driver(QList<Step> steps, QString outDir, QString error)
        : m_steps(std::move(steps))
        , m_outDir(std::move(outDir))
        , m_error(std::move(error))
    {
        for (const Step& step : std::as_const(m_steps))
            if (step.command == QLatin1String("frames"))
                ++m_framesStepsLeft[step.key];
    }

    void startWhenRunning()
    {
        // Events can be processed before exec() while the program loads its screens; the plan
        // waits for the main loop so that its own waiting never stalls the program's start.
        if (QThread::currentThread()->loopLevel() < 1) {
            QTimer::singleShot(50, this, [this] { startWhenRunning(); });
            return;
        }
        if (!m_error.isEmpty()) {
            say(m_error);
            QCoreApplication::exit(2);
            return;
        }
        int code = 0;
        for (const Step& step : std::as_const(m_steps)) {
            try {
                run(step);
            } catch (const StepFailure& failure) {
                say(QStringLiteral("plan line %1 (%2) failed: %3").arg(step.line).arg(step.describe(), failure.message));
                code = 1;
                break;
            }
        }
        QCoreApplication::exit(code);
    }

private:
    void run(const Step& step)
    {
        if (step.command == QLatin1String("wait"))
            waitFor(step.key);
        else if (step.command == QLatin1String("click"))
            click(step.key);
        else if (step.command == QLatin1String("type"))
            type(step.key, step.text);
        else if (step.command == QLatin1String("key"))
            pressKey(step.key);
        else if (step.command == QLatin1String("gate"))
            answerGate();
        else if (step.command == QLatin1String("sleep"))
            QTest::qWait(step.key.toInt());
        else if (step.command == QLatin1String("shot"))
            shoot(step.key);
        else if (step.command == QLatin1String("choose"))
            choose(step.key == QLatin1String("right"));
        else if (step.command == QLatin1String("frames"))
            measureFrames(step.key, step.text.section(QLatin1Char(' '), 0, 0).toInt(),
                          step.text.section(QLatin1Char(' '), 1));
        else if (step.command == QLatin1String("scroll"))
            scrollTo(step.key);
        else if (step.command == QLatin1String("file"))
            answerFiles(step.key);
        else if (step.command == QLatin1String("minimise"))
            minimise();
        else if (step.command == QLatin1String("again"))
            startAgain();
        else if (step.command == QLatin1String("time"))
            timeUntilShown(step.key, step.text.section(QLatin1Char(' '), 0, 0), step.text.section(QLatin1Char(' '), 1, 1));
    }

    void minimise()
    {
        const QList<QQuickWindow*> windows = quickWindows();
        if (windows.isEmpty())
            throw StepFailure{QStringLiteral("no window is shown")};
        m_minimised = windows.first();
        m_minimised->setWindowStates(Qt::WindowMinimized);
        m_minimised->setVisible(false);
        QTest::qWait(settleMs);
    }

    /** The program once more, without this driver; it must hand over to this one and end. */
    void startAgain()
    {
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LD_PRELOAD", "QUORLA_SHOT_PLAN", "QUORLA_SHOT_DIR"})
            environment.remove(QString::fromLatin1(name));
        second.setProcessEnvironment(environment);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(QCoreApplication::applicationFilePath(), {});
        // This program's own loop must turn meanwhile: its window comes forward from there.
        if (!QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 3 * stepTimeoutMs)) {
            second.kill();
            second.waitForFinished();
            throw StepFailure{QStringLiteral("the second start did not end")};
        }
        const QString output = QString::fromUtf8(second.readAll()).trimmed();
        say(QStringLiteral("second start: exit %1: %2").arg(second.exitCode()).arg(output));
        if (second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0)
            throw StepFailure{QStringLiteral("the second start ended with status %1").arg(second.exitCode())};
        const bool back = QTest::qWaitFor(
            [&] {
                const QList<QQuickWindow*> windows = quickWindows();
                return !windows.isEmpty() && windows.first()->isExposed()
                       && !(windows.first()->windowStates() & Qt::WindowMinimized);
            },
            stepTimeoutMs);
        if (!back)
            throw StepFailure{QStringLiteral("the window did not come forward")};
        m_minimised.clear();
        QTest::qWait(settleMs);
    }

    /** Moves the nearest scrolling page above KEY so that KEY stands 16 pixels below its top. */
    void scrollTo(const QString& key)
    {
        auto* item = qobject_cast<QQuickItem*>(waitFor(key));
        QQuickItem* page = item ? item->parentItem() : nullptr;
        while (page && !page->inherits("QQuickFlickable"))
            page = page->parentItem();
        if (!page)
            throw StepFailure{QStringLiteral("%1 is on no scrolling page").arg(key)};
        QQuickItem* content = page->property("contentItem").value<QQuickItem*>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y() - 16;
        const qreal most = std::max<qreal>(0, page->property("contentHeight").toReal() - page->height());
        page->setProperty("contentY", std::clamp<qreal>(top, 0, most));
        QTest::qWait(settleMs);
    }

    /** Takes the portal's name on a connection of our own, once; later calls change the answer. */
    void answerFiles(const QString& name)
    {
        if (!m_chooser) {
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                                QStringLiteral("quorla-shot-portal"));
            if (!bus.isConnected())
                throw StepFailure{QStringLiteral("no session bus for the file dialogs (%1)").arg(bus.lastError().message())};
            m_chooser = std::make_unique<FakeFileChooser>();
            if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_chooser.get())
                || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
                throw StepFailure{QStringLiteral("cannot stand in for the file-chooser portal: %1").arg(bus.lastError().message())};
        }
        m_chooser->answer = name == QLatin1String("-") ? QString() : QDir::home().filePath(name);
    }

    /** Presses the question's right choice, or the first choice shown that is not right. */
    void choose(bool right) { click(choiceKey(right)); }

    /** The key of the question's right choice, or of a wrong one. */
    QString choiceKey(bool right)
    {
        QString answer;
        const bool found = QTest::qWaitFor(
            [&] {
                walk([&](QObject* object) {
                    if (::inherits(object->metaObject(), "quorla::ItemViewModel")) {
                        const QString id = object->property("answer").toString();
                        if (!id.isEmpty() && findShown(QStringLiteral("choice-") + id)) {
                            answer = id;
                            return true;
                        }
                    }
                    return false;
                });
                return !answer.isEmpty();
            },
            stepTimeoutMs);
        if (!found)
            throw StepFailure{QStringLiteral("no question with choices is shown")};
        if (right)
            return QStringLiteral("choice-") + answer;
        for (const QChar letter : QStringLiteral("ABCDEFGH")) {
            const QString key = QStringLiteral("choice-") + letter;
            if (letter != answer.front() && findShown(key))
                return key;
        }
        throw StepFailure{QStringLiteral("the question shows no wrong choice")};
    }

    static QQuickWindow* firstWindow()
    {
        const QList<QQuickWindow*> windows = quickWindows();
        if (windows.isEmpty())
            throw StepFailure{QStringLiteral("no window is shown")};
        return windows.first();
    }

    /**
     * Asks for frame after frame and keeps what each one cost, from synchronising to the swap.
     * `press` ("right", "wrong" or a key) is pressed once the clock runs.
     */
    void measureFrames(const QString& name, int milliseconds, const QString& press)
    {
        QQuickWindow* window = firstWindow();
        std::optional<QPoint> pressAt;
        if (!press.isEmpty()) {
            const QString key = press == QLatin1String("right") || press == QLatin1String("wrong")
                ? choiceKey(press == QLatin1String("right"))
                : press;
            QQuickItem* item = waitForItem(key);
            pressAt = readyToClick(key, item);
            window = item->window();
        }
        struct Clock {
            QElapsedTimer timer;
            qint64 started = -1;
            QList<double> costs;
            /** When the last frame reached the screen, and the longest wait between two. */
            qint64 swapped = -1;
            double longestGap = 0;
            /** Where the longest gap began, from the start of the step. */
            double longestGapAt = 0;
        };
        const auto clock = std::make_shared<Clock>();
        clock->timer.start();
        // The render loop may draw on its own thread: the two ends of a frame are read there.
        const QMetaObject::Connection begin = QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window,
            [clock] { clock->started = clock->timer.nsecsElapsed(); }, Qt::DirectConnection);
        const QMetaObject::Connection end = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [clock] {
                const qint64 at = clock->timer.nsecsElapsed();
                if (clock->started >= 0)
                    clock->costs.append(double(at - clock->started) / 1e6);
                clock->started = -1;
                if (clock->swapped >= 0 && double(at - clock->swapped) / 1e6 > clock->longestGap) {
                    clock->longestGap = double(at - clock->swapped) / 1e6;
                    clock->longestGapAt = double(clock->swapped) / 1e6;
                }
                clock->swapped = at;
            },
            Qt::DirectConnection);
        if (pressAt)
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, *pressAt);
        if (pressAt && qEnvironmentVariableIsSet("QUORLA_SHOT_EACH_FRAME"))
            say(QStringLiteral("pressed %1 at monotonic %2 s").arg(press).arg(double(clock->timer.msecsSinceReference()) / 1e3, 0, 'f', 3));
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < milliseconds) {
            window->update();
            QTest::qWait(1);
        }
        window->update();
        QTest::qWait(50);
        QObject::disconnect(begin);
        QObject::disconnect(end);
        const QList<double> costs = clock->costs;
        if (qEnvironmentVariableIsSet("QUORLA_SHOT_EACH_FRAME")) {
            say(QStringLiteral("frames: %1 longest gap %2 ms from %3 ms into the step")
                    .arg(name)
                    .arg(clock->longestGap, 0, 'f', 1)
                    .arg(clock->longestGapAt, 0, 'f', 1));
            QStringList each;
            for (const double cost : costs)
                each.append(QString::number(cost, 'f', 1));
            say(QStringLiteral("frames: %1 %2").arg(name, each.join(QLatin1Char(' '))));
        }
        if (costs.size() < 10)
            throw StepFailure{QStringLiteral("only %1 frames were drawn in %2 ms").arg(costs.size()).arg(milliseconds)};
        QList<double>& all = m_frameCosts[name];
        all.append(costs);
        double& longestGap = m_longestGaps[name];
        longestGap = std::max(longestGap, clock->longestGap);
        if (--m_framesStepsLeft[name] > 0)
            return;
        std::sort(all.begin(), all.end());
        const auto at = [&all](double share) { return all.at(std::min<qsizetype>(all.size() - 1, qsizetype(share * all.size()))); };
        // The longest gap is how long the window stood still: a frame that was not drawn at all
        // because the program was busy costs nothing in the percentiles.
        say(QStringLiteral("bench: %1 frame p50 %2 ms, p95 %3 ms over %4 frames (goal p95 <= 16.7 ms); "
                           "largest frame gap %5 ms (goal <= 100 ms)")
                .arg(name)
                .arg(at(0.50), 0, 'f', 2)
                .arg(at(0.95), 0, 'f', 2)
                .arg(all.size())
                .arg(longestGap, 0, 'f', 1));
    }

    /** Clicks one key and times the way to another being drawn on screen. */
    void timeUntilShown(const QString& name, const QString& key, const QString& shownKey)
    {
        QQuickItem* item = waitForItem(key);
        const QPoint centre = readyToClick(key, item);
        QQuickWindow* window = item->window();
        const auto swapped = std::make_shared<QAtomicInt>(0);
        // The clock starts at the click itself, once the key has settled and can take it.
        QElapsedTimer timer;
        timer.start();
        // Every frame from the click on, in milliseconds after it: where the waiting went.
        const auto swaps = std::make_shared<QList<qint64>>();
        const auto swapsLock = std::make_shared<QMutex>();
        const QMetaObject::Connection timeline = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [swaps, swapsLock, started = timer] {
                const QMutexLocker locked(swapsLock.get());
                swaps->append(started.nsecsElapsed() / 1000000);
            },
            Qt::DirectConnection);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
        // Looked for every half millisecond: the usual 10 ms polling would blur what is timed.
        QElapsedTimer waited;
        waited.start();
        while (findShown(shownKey) == nullptr && waited.elapsed() < stepTimeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            QThread::usleep(500);
        }
        const qint64 shownAt = timer.nsecsElapsed() / 1000000;
        if (findShown(shownKey) == nullptr) {
            QObject::disconnect(timeline);
            throw StepFailure{QStringLiteral("no shown object \"%1\" within %2 s").arg(shownKey).arg(stepTimeoutMs / 1000)};
        }
        const QMetaObject::Connection counting = QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [swapped] { swapped->ref(); }, Qt::DirectConnection);
        window->update();
        const bool drawn = QTest::qWaitFor([&] { return swapped->loadAcquire() > 0; }, stepTimeoutMs);
        const double took = double(timer.nsecsElapsed()) / 1e6;
        QObject::disconnect(counting);
        QObject::disconnect(timeline);
        if (!drawn)
            throw StepFailure{QStringLiteral("the window drew no frame")};
        QStringList frames;
        {
            const QMutexLocker locked(swapsLock.get());
            for (const qint64 at : std::as_const(*swaps))
                frames.append(QString::number(at));
        }
        say(QStringLiteral("bench: %1 %2 ms (shown after %3 ms; frames at %4 ms)")
                .arg(name)
                .arg(took, 0, 'f', 1)
                .arg(shownAt)
                .arg(frames.join(QLatin1String(", "))));
        // For lining the step up with a profiler's samples (perf record -k CLOCK_MONOTONIC).
        if (qEnvironmentVariableIsSet("QUORLA_SHOT_EACH_FRAME"))
            say(QStringLiteral("clicked %1 at monotonic %2 s").arg(key).arg(double(timer.msecsSinceReference()) / 1e3, 0, 'f', 3));
    }

    /** Waits for KEY to be shown and to stay put: no fade, slide or resize for a moment. */
    QObject* waitFor(const QString& key)
    {
        QPointer<QObject> last;
        Look lastLook;
        QElapsedTimer still;
        const bool ok = QTest::qWaitFor(
            [&] {
                QObject* found = findShown(key);
                if (!found) {
                    last = nullptr;
                    return false;
                }
                const Look look = lookOf(found);
                if (found != last || look != lastLook) {
                    last = found;
                    lastLook = look;
                    still.start();
                    return false;
                }
                return still.elapsed() >= settleMs;
            },
            stepTimeoutMs);
        if (!ok) {
            if (last)
                throw StepFailure{QStringLiteral("\"%1\" kept moving or fading for %2 s").arg(key).arg(stepTimeoutMs / 1000)};
            throw StepFailure{QStringLiteral("no shown object \"%1\" within %2 s").arg(key).arg(stepTimeoutMs / 1000)};
        }
        return last;
    }

    QQuickItem* waitForItem(const QString& key)
    {
        auto* item = qobject_cast<QQuickItem*>(waitFor(key));
        if (!item)
            throw StepFailure{QStringLiteral("\"%1\" is not an item on the screen").arg(key)};
        return item;
    }

    /** The window must hold the keyboard focus for its items to take it. */
    static void activate(QQuickWindow* window)
    {
        if (window->isActive())
            return;
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window, stepTimeoutMs))
            throw StepFailure{QStringLiteral("the window did not become active")};
    }

    void click(const QString& key)
    {
        QQuickItem* item = waitForItem(key);
        const QPoint centre = readyToClick(key, item);
        QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre);
        QCoreApplication::processEvents();
    }

    /** Waits until a settled item can take a click (enabled, its window shown and active); its centre in the window. */
    QPoint readyToClick(const QString& key, QQuickItem* item)
    {
        if (!QTest::qWaitFor([&] { return item->isEnabled(); }, stepTimeoutMs))
            throw StepFailure{QStringLiteral("\"%1\" stays disabled").arg(key)};
        QQuickWindow* window = item->window();
        if (!window || !QTest::qWaitForWindowExposed(window, stepTimeoutMs))
            throw StepFailure{QStringLiteral("the window of \"%1\" is not on the screen").arg(key)};
        activate(window);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (!window->contentItem()->contains(centre))
            throw StepFailure{QStringLiteral("the centre of \"%1\" lies outside the window").arg(key)};
        return centre.toPoint();
    }

    void type(const QString& key, const QString& text)
    {
        click(key);
        QQuickItem* item = waitForItem(key);
        if (!QTest::qWaitFor([&] { return item->hasActiveFocus(); }, stepTimeoutMs))
            throw StepFailure{QStringLiteral("\"%1\" did not take the keyboard focus").arg(key)};
        for (const QChar character : text) {
            const char latin = character.toLatin1();
            const Qt::Key code = latin != 0 ? QTest::asciiToKey(latin) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, item->window(), code, QString(character), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }

    static QQuickWindow* focusedWindow()
    {
        if (auto* focused = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow()))
            return focused;
        const QList<QQuickWindow*> windows = quickWindows();
        if (windows.isEmpty())
            throw StepFailure{QStringLiteral("no window is shown")};
        return windows.first();
    }

    void pressKey(const QString& name)
    {
        QQuickWindow* window = focusedWindow();
        activate(window);
        const QKeyCombination combination = QKeySequence::fromString(name)[0];
        QTest::keyClick(window, combination.key(), combination.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    void answerGate()
    {
        QObject* found = nullptr;
        if (!QTest::qWaitFor([&] { return (found = findOpenGate()) != nullptr; }, stepTimeoutMs))
            throw StepFailure{QStringLiteral("no grown-ups' gate is open")};
        const QPointer<QObject> gate(found);
        const QString question = gate->property("question").toString();
        static const QRegularExpression product(QStringLiteral("(\\d+)\\s*[×xX*]\\s*(\\d+)"));
        const QRegularExpressionMatch match = product.match(question);
        if (!match.hasMatch())
            throw StepFailure{QStringLiteral("cannot read the question \"%1\"").arg(question)};
        const int answer = match.captured(1).toInt() * match.captured(2).toInt();
        const int triesBefore = gate->property("triesLeft").toInt();

        type(QStringLiteral("gate-answer"), QString::number(answer));
        click(QStringLiteral("gate-ok"));
        const bool settled = QTest::qWaitFor(
            [&] { return !gate || gate->property("done").toBool() || gate->property("triesLeft").toInt() != triesBefore; },
            stepTimeoutMs);
        if (!settled)
            throw StepFailure{QStringLiteral("the gate did not answer \"%1\" for \"%2\"").arg(answer).arg(question)};
        if (gate && !gate->property("done").toBool())
            throw StepFailure{QStringLiteral("the gate refused %1 for \"%2\": %3")
                                  .arg(answer)
                                  .arg(question, gate->property("error").toString())};
    }

    void shoot(const QString& name)
    {
        const QList<QQuickWindow*> windows = quickWindows();
        if (windows.isEmpty())
            throw StepFailure{QStringLiteral("no window is shown")};
        QQuickWindow* window = windows.first();
        if (!QTest::qWaitForWindowExposed(window, stepTimeoutMs))
            throw StepFailure{QStringLiteral("the window is not on the screen")};
        // A few drawn frames first: a canvas paints on one frame and shows on the next, and a grab
        // alone may be the window's first frame.
        const auto frames = std::make_shared<QAtomicInt>(0);
        const QMetaObject::Connection counting = QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [frames] { frames->ref(); }, Qt::DirectConnection);
        for (int frame = 1; frame <= 3; ++frame) {
            window->update();
            if (!QTest::qWaitFor([&] { return frames->loadAcquire() >= frame; }, stepTimeoutMs)) {
                QObject::disconnect(counting);
                throw StepFailure{QStringLiteral("the window drew no frame")};
            }
        }
        QObject::disconnect(counting);
        const QImage picture = window->grabWindow();
        if (picture.isNull())
            throw StepFailure{QStringLiteral("the window gave no picture")};
        const QString path = QDir(m_outDir).filePath(name + QStringLiteral(".png"));
        if (!picture.save(path, "PNG"))
            throw StepFailure{QStringLiteral("cannot write %1").arg(path)};
        say(QStringLiteral("wrote %1").arg(path));
    }

    QList<Step> m_steps;
    /** What the frames of each name cost so far, and how many of its steps are still to come. */
    QHash<QString, QList<double>> m_frameCosts;
    QHash<QString, int> m_framesStepsLeft;
    QHash<QString, double> m_longestGaps;
    QString m_outDir;
    QString m_error; // a plan that cannot run ends the program as soon as its loop turns
    std::unique_ptr<FakeFileChooser> m_chooser;
    QPointer<QQuickWindow> m_minimised;
};

void startDriver()
{
    const QByteArray planPath = qgetenv("QUORLA_SHOT_PLAN");
    if (planPath.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QString error;
    std::optional<QList<Step>> steps = readPlan(QString::fromLocal8Bit(planPath), error);
    const QString outDir = QString::fromLocal8Bit(qgetenv("QUORLA_SHOT_DIR"));
    if (steps && (outDir.isEmpty() || !QDir().mkpath(outDir)))
        error = QStringLiteral("QUORLA_SHOT_DIR names no folder that can be written");
    auto* driver = new Driver(error.isEmpty() ? std::move(*steps) : QList<Step>(), outDir, error);
    driver->setParent(QCoreApplication::instance());
    QTimer::singleShot(0, driver, [driver] { driver->startWhenRunning(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
