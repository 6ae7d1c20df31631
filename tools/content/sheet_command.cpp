// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content sheet KIND --out sheet.png: twelve generated questions of one kind on one page,
// the key framed, for a person to look over.
#include "command.h"

#include "generators/blueprint.h"
#include "sheet.h"

#include <QMap>

namespace quorla::tool {

// Generates a section of one kind and saves a contact sheet with a sample of it. The kind is
// looked up first, then a pack plan with a section of that kind, whose settings and battery steer
// generateSection. The sampled items go to contactSheet with the PictureSet passed to the
// generator. Wrong usage returns usageError and later failures return 1.
int runSheet(const QStringList& arguments)
{
    QMap<QString, QString> options;
    QStringList rest;
    if (!parseOptions(arguments, {QStringLiteral("out"), QStringLiteral("slug"), QStringLiteral("seed")}, options, rest))
        return usageError;
    if (rest.size() != 1 || !options.contains(QStringLiteral("out"))) {
        err() << "sheet needs one KIND and --out FILE\n" << Qt::flush;
        return usageError;
    }
    const QString key = rest.first();
    const gen::Kind* kind = gen::kindFor(key);
    if (!kind) {
        err() << "No generator for " << key << '\n' << Qt::flush;
        return 1;
    }
    // The pack asked for, or the first pack with a section of that kind.
    const gen::PackPlan* plan = nullptr;
    const QString slug = options.value(QStringLiteral("slug"));
    for (const auto& candidate : gen::packPlans()) {
        const bool hasKind = std::any_of(candidate.sections.begin(), candidate.sections.end(),
                                         [&](const gen::SectionPlan& s) { return s.key == key; });
        if (hasKind && (slug.isEmpty() || candidate.slug == slug)) {
            // The pointer is used after the loop, so packPlans() has to refer to plans that last,
            // not to a temporary list.
            plan = &candidate;
            break;
        }
    }
    if (!plan) {
        err() << "No pack has a " << key << " section" << (slug.isEmpty() ? QString() : QStringLiteral(" in ") + slug)
              << '\n' << Qt::flush;
        return 1;
    }
    // This search finds a section, because the plan was chosen by the same test on its key.
    const auto section = std::find_if(plan->sections.begin(), plan->sections.end(),
                                      [&](const gen::SectionPlan& s) { return s.key == key; });
    try {
        gen::PictureSet pictures;
        // Without --seed the seed is 1. Text that is not a number becomes 0, since toULongLong
        // returns 0 when it fails.
        const auto made = gen::generateSection(*kind, plan->settings(), section->battery,
                                               options.value(QStringLiteral("seed"), QStringLiteral("1")).toULongLong(),
                                               60, pictures);
        QList<Item> picked;
        // Steps through the whole section instead of taking its start: 60 items give a step of 5,
        // so items 0, 5, 10 and so on up to 55 are picked.
        for (qsizetype i = 0; i < made.items.size() && picked.size() < 12; i += made.items.size() / 12)
            picked.append(made.items[i]);
        const QString file = options.value(QStringLiteral("out"));
        // QImage chooses the format from the file's suffix, so an unknown suffix fails here just
        // as an unwritable path does.
        if (!render::contactSheet(picked, pictures).save(file)) {
            err() << "Could not write " << file << '\n' << Qt::flush;
            return 1;
        }
        out() << "Wrote " << picked.size() << " " << key << " questions from " << plan->slug << " to " << file << '\n';
    } catch (const std::exception& error) {
        err() << error.what() << '\n' << Qt::flush;
        return 1;
    }
    return 0;
}

} // namespace quorla::tool
