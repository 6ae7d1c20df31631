// SPDX-License-Identifier: GPL-3.0-or-later
#include "main.h"

#include "ui/theme.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QRegularExpression>

namespace quorla {

namespace {

// Starts the QML program: it registers the font licences, loads the bundled fonts into the theme,
// boots the application and opens the main window, or opens just a notice window through
// showAlreadyOpen(). The licences live in one list, created on first use, which Licences::add()
// fills and entries() hands out. In appMain() the fonts and the Boot object must be ready before
// the engine loads the window that uses them.
QList<LicenceEntry>& registry()
{
    static QList<LicenceEntry> entries;
    return entries;
}

} // namespace

void Licences::add(LicenceEntry entry)
{
    registry().append(std::move(entry));
}

// The reference is to the live list, so a later add() shows through it but may invalidate
// iterators.
const QList<LicenceEntry>& Licences::entries()
{
    return registry();
}

QStringList Licences::paragraphsOf(const QString& text)
{
    QStringList paragraphs;
    static const QRegularExpression blank(QStringLiteral("\\n[ \\t]*\\n"));
    QString normalised = text;
    // Must come before the split, because the pattern does not match a carriage return between two
    // newlines.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& part : normalised.split(blank)) {
        const QString trimmed = part.trimmed();
        // Longer runs of blank lines leave empty parts, which are dropped. "A\n\n\n\nB\nC" gives
        // "A" and "B\nC"; single line breaks stay.
        if (!trimmed.isEmpty())
            paragraphs.append(trimmed);
    }
    return paragraphs;
}

void registerFontLicences()
{
    for (const char* family : {"Fredoka", "Nunito"}) {
        const QString name = QString::fromLatin1(family);
        // The name is captured by value because the function runs after this loop has ended. A
        // file that cannot be opened gives no paragraphs.
        Licences::add({{name}, [name] {
                           QFile file(QStringLiteral(":/assets/licences/OFL-%1.txt").arg(name));
                           if (!file.open(QIODevice::ReadOnly))
                               return QStringList{};
                           return Licences::paragraphsOf(QString::fromUtf8(file.readAll()));
                       }});
    }
}

void loadFonts()
{
    QDirIterator fonts(QStringLiteral(":/assets/fonts"), QDir::Files);
    QStringList files;
    while (fonts.hasNext())
        files.append(fonts.next());
    // Directory order is not guaranteed; sorting makes the fonts register in the same order at
    // each start.
    files.sort();
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            qWarning().noquote() << "Font failed:" << file;
            continue;
        }
        const QString base = QFileInfo(file).baseName();
        // The file name's prefix picks the theme's slot. A font with another prefix is registered
        // with Qt but given no slot.
        if (base.startsWith(QStringLiteral("nunito")))
            Theme::setFontFamilies(families.first(), {}, {});
        else if (base.startsWith(QStringLiteral("fredoka")))
            Theme::setFontFamilies({}, families.first(), {});
        else if (base.startsWith(QStringLiteral("material-icons")))
            Theme::setFontFamilies({}, {}, families.first());
    }
}

std::unique_ptr<Boot> appMain(QQmlApplicationEngine& engine, PlatformServices services)
{
    registerFontLicences();
    loadFonts();
    std::unique_ptr<Boot> boot = bootApplication(std::move(services));
    // QML gets a plain pointer, so the caller must keep the returned Boot alive while the window
    // uses it.
    engine.setInitialProperties({{QStringLiteral("boot"), QVariant::fromValue(boot.get())}});
    // Connected before load(), which can already fail. The queued call waits for the event loop,
    // as exit() has no effect before it runs.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, QCoreApplication::instance(),
        [](const QUrl& url) {
            qCritical().noquote() << "Quorla failed to start: the window could not be made from" << url.toString();
            QCoreApplication::exit(1);
        },
        Qt::QueuedConnection);
    // The module's qmldir is compiled into this library beside its screens, so "import Quorla"
    // resolves from the resources wherever the program is installed, with no module folder on disk.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quorla/Main.qml")));
    return boot;
}

void showAlreadyOpen(QQmlApplicationEngine& engine)
{
    // No Boot is created on this path, so the notice window has to work without one.
    loadFonts();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quorla/AlreadyOpenWindow.qml")));
}

} // namespace quorla
