// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>

namespace quorla::tool {

/** One subcommand of quorla-content; each lives in its own file and is listed in main.cpp. */
struct Command {
    const char* name;
    /** The arguments after the name, as the usage text shows them. */
    const char* usage;
    const char* summary;
    /** Gets the arguments after the name; returns the exit status. */
    int (*run)(const QStringList& arguments);
};

/** Exit status for a command line the tool does not understand. */
inline constexpr int usageError = 2;

QTextStream& out();
QTextStream& err();

/**
 * Splits arguments into the values of the named options ("--out DIR") and the rest, in order.
 * Returns false, after saying why on the error stream, for an unknown option or a missing value.
 */
bool parseOptions(const QStringList& arguments, const QStringList& optionNames,
                  QMap<QString, QString>& options, QStringList& rest);

int runValidate(const QStringList& arguments);
int runArchive(const QStringList& arguments);
int runInstall(const QStringList& arguments);
int runGenerate(const QStringList& arguments);
int runSheet(const QStringList& arguments);
int runRender(const QStringList& arguments);
int runReport(const QStringList& arguments);
int runBooklet(const QStringList& arguments);
int runDrawings(const QStringList& arguments);

} // namespace quorla::tool
