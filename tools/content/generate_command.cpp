// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content generate: makes complete pack folders from the generators, with their pictures
// rendered, and the shipped folder's catalogue beside them.
#include "command.h"

#include "generators/blueprint.h"
#include "pack_writer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>

namespace quorla::tool {

// Builds packs from the generator plans and writes them below the output folder, one subfolder per
// slug, followed by an index.json of all of them. Arguments, slugs and, on request, generator
// coverage are checked before anything is built, so a refusal there writes nothing. Each plan then
// goes through buildPack and writePack, and its catalogue entry is collected for the index written
// at the end.
int runGenerate(const QStringList& arguments)
{
    QString outDir;
    QStringList slugs;
    int perSection = 60;
    std::uint64_t seed = 1;
    bool requireComplete = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Moves i on to the value, so the loop does not read it again as an option. The reference
        // a still names the option itself, which keeps the error messages below right.
        // parseOptions does not fit here: it keeps one value per name, while --slug may repeat and
        // --require-complete takes none.
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size()) {
                err() << "Option " << a << " needs a value\n" << Qt::flush;
                return std::nullopt;
            }
            return arguments[++i];
        };
        bool ok = true;
        if (a == u"--require-complete") {
            requireComplete = true;
        } else if (a == u"--out" || a == u"--slug" || a == u"--per-section" || a == u"--seed") {
            const auto v = value();
            if (!v)
                return usageError;
            if (a == u"--out")
                outDir = *v;
            else if (a == u"--slug")
                slugs.append(*v);
            else if (a == u"--per-section")
                perSection = v->toInt(&ok);
            else
                seed = v->toULongLong(&ok);
        } else {
            err() << "Unknown argument " << a << '\n' << Qt::flush;
            return usageError;
        }
        // Runs after every option, but perSection starts at 60, so only --per-section can bring it
        // below 1. "abc" clears ok; "0" parses and is refused by the range.
        if (!ok || perSection < 1) {
            err() << "Option " << a << " needs a positive whole number\n" << Qt::flush;
            return usageError;
        }
    }
    if (outDir.isEmpty()) {
        err() << "generate needs --out DIR\n" << Qt::flush;
        return usageError;
    }

    // Plans keep the order of packPlans(), whatever the order of the --slug options, and a slug
    // given twice is still built once. The list holds pointers, so the plans must outlive the loop
    // that builds them.
    QList<const gen::PackPlan*> plans;
    for (const auto& plan : gen::packPlans())
        if (slugs.isEmpty() || slugs.contains(plan.slug))
            plans.append(&plan);
    // One unknown slug stops the run, even when the others are known.
    for (const auto& slug : slugs)
        if (!gen::planFor(slug)) {
            err() << "Unknown pack " << slug << '\n' << Qt::flush;
            return 1;
        }

    // Gathers every section key without a generator before failing, so one run names them all,
    // each once.
    if (requireComplete) {
        QStringList missing;
        for (const auto* plan : plans)
            for (const auto& section : plan->sections)
                if (!gen::kindFor(section.key) && !missing.contains(section.key))
                    missing.append(section.key);
        if (!missing.isEmpty()) {
            err() << "No generator yet for: " << missing.join(QStringLiteral(", ")) << '\n' << Qt::flush;
            return 1;
        }
    }

    QElapsedTimer timer;
    timer.start();
    QList<Json> entries;
    qint64 totalBytes = 0;
    try {
        for (const auto* plan : plans) {
            const gen::BuiltPack built = gen::buildPack(*plan, seed, perSection);
            const auto written = render::writePack(built, QDir(outDir).filePath(plan->slug));
            totalBytes += written.bytes;
            entries.append(gen::indexEntry(built));
            // Flushed per pack, so progress shows during a long run. The size is a whole-number
            // division: 2047 bytes print as 1 KiB.
            out() << plan->slug << ": " << built.items.size() << " items, " << written.pictures << " pictures, "
                  << written.bytes / 1024 << " KiB, version " << built.version;
            if (built.dropped)
                out() << ", " << built.dropped << " refused by the checkers and made again";
            if (built.repeated)
                out() << ", " << built.repeated << " asking again what their section asked before";
            if (built.givingAway)
                out() << ", " << built.givingAway << " made again because their choices gave the key away";
            if (!built.missing.isEmpty())
                out() << ", left out: " << built.missing.join(QStringLiteral(", "));
            out() << '\n' << Qt::flush;
        }
        // Reached only when every pack was written. If one throws, the packs before it stay on
        // disk and the index is not written.
        render::writeIndex(entries, QDir(outDir).filePath(QStringLiteral("index.json")));
    } catch (const std::exception& error) {
        err() << error.what() << '\n' << Qt::flush;
        return 1;
    }
    out() << plans.size() << " packs, " << totalBytes / (1024 * 1024) << " MiB in " << timer.elapsed() / 1000.0
          << " s\n";
    return 0;
}

} // namespace quorla::tool
