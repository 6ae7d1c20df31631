// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content: the content authors' and administrators' tool, built on the application's own
// pack code so that what it checks and installs is exactly what the application reads.
#include "command.h"

#include "generators/objects.h"

#include <QGuiApplication>
#include <QMap>

#include <array>
#include <cstdio>

namespace quorla::tool {

namespace {

// Sends a command line to one subcommand through a table that pairs names with functions, and
// holds what the subcommands share: option splitting and the two text streams. main sets up
// drawing, takes the first argument as the command name, passes the rest to the matching function
// and returns its status. The usage text is printed from the same table, so an entry added here
// can be called and is listed as well. Output may wait in the stream buffers until main flushes
// them after the command returns.
constexpr std::array commands{
    Command{"validate", "PACK_DIR...", "check pack folders; one line per problem", runValidate},
    Command{"archive", "--packs DIR --out SERVER_DIR",
            "write {slug}.zip and index.json for every pack folder in DIR", runArchive},
    Command{"install", "SLUG... --base URL --into INSTALLED_DIR",
            "download, check and install packs from a content server", runInstall},
    Command{"generate", "--out DIR [--slug SLUG]... [--per-section N] [--seed N] [--require-complete]",
            "make pack folders from the generators, with a shipped-folder index.json", runGenerate},
    Command{"sheet", "KIND --out FILE.png [--slug SLUG] [--seed N]",
            "draw twelve generated questions of a kind with their keys, for review", runSheet},
    Command{"drawings", "--out DIR",
            "copy the emoji drawings the generators use, for the application's fresh questions", runDrawings},
    Command{"render", "IN.svg OUT.png --width W [--height H] [--disc COLOUR]",
            "draw an SVG picture as a PNG; with --disc cut round, over a disc of that colour", runRender},
    Command{"report", "[--check] [--word-targets] [--lexicon FILE] PACK_DIR...",
            "per section: key letters, difficulties, the difficulty model's measures by difficulty and how often "
            "the key is found without the question; how rare the word sections' key words are, per pack and "
            "reading band; --check fails on sections that give the key away, --word-targets on key words "
            "that miss their band's rarity", runReport},
    Command{"booklet",
            "PACK_DIR [--sections KEY,...] [--count N] [--seed S] [--paper letter|a4] [--key on|off] [--name NAME] "
            "--out FILE.pdf",
            "print a practice booklet of a pack's questions with an answer key, as the hub prints it", runBooklet},
};

// The caller picks the stream, as usage is an answer when asked for and an error message
// otherwise. The flush also pushes out text written to that stream just before.
void printUsage(QTextStream& stream)
{
    stream << "Usage: quorla-content COMMAND ARGUMENTS\n\nCommands:\n";
    for (const auto& command : commands)
        stream << "  " << command.name << ' ' << command.usage << "\n      " << command.summary << '\n';
    stream.flush();
}

} // namespace

// The stream is made on first use and shared by all callers, so their text stays in order within
// one buffer.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// This stream is buffered too, unlike plain stderr, which is why error messages end with Qt::flush
// where they should show at once.
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Options and other arguments may be mixed: with "out" allowed, "A --out D B" gives out = D and
// rest = A, B. On failure, options and rest keep what was read so far, so callers must stop on
// false.
bool parseOptions(const QStringList& arguments, const QStringList& optionNames,
                  QMap<QString, QString>& options, QStringList& rest)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QStringLiteral("--"))) {
            rest.append(argument);
            continue;
        }
        const QString name = argument.mid(2);
        if (!optionNames.contains(name)) {
            err() << "Unknown option " << argument << '\n' << Qt::flush;
            return false;
        }
        if (i + 1 >= arguments.size()) {
            err() << "Option " << argument << " needs a value\n" << Qt::flush;
            return false;
        }
        // The next argument is taken as the value even if it starts with "--". An option given
        // twice keeps its last value.
        options.insert(name, arguments[++i]);
    }
    return true;
}

} // namespace quorla::tool

int main(int argc, char* argv[])
{
    using namespace quorla::tool;
    // Pictures are drawn without a screen; the tool runs on build machines and servers.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this line, because the constructor picks the
    // platform plugin.
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorla-content"));
    // The emoji drawings of the picture questions: QUORLA_TWEMOJI_DIR, else where the build put them.
    if (qEnvironmentVariableIsEmpty("QUORLA_TWEMOJI_DIR"))
        quorla::gen::setObjectPictureDir(QStringLiteral(QUORLA_TWEMOJI_DIR));
    // Read after the application object exists, as Qt takes out the options it handles itself,
    // such as -platform. mid(1) drops the program name.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.first() == u"--help" || arguments.first() == u"-h") {
        // Asking for help prints to standard output with status 0; giving no command prints the
        // same text as an error with status 2.
        printUsage(arguments.isEmpty() ? err() : out());
        return arguments.isEmpty() ? usageError : 0;
    }
    // takeFirst also removes the name, so the command sees only its own arguments.
    const QString name = arguments.takeFirst();
    for (const auto& command : commands) {
        if (name == QLatin1String(command.name)) {
            // The status is held while both streams are flushed, so commands may return without
            // flushing their last lines.
            const int status = command.run(arguments);
            out().flush();
            err().flush();
            return status;
        }
    }
    // Reached only when no table entry matched the name exactly, case included.
    err() << "Unknown command " << name << "\n\n";
    printUsage(err());
    return usageError;
}
