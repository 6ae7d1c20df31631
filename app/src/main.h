// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform_services.h"
#include "startup.h"

#include <QStringList>

#include <functional>
#include <memory>

class QQmlApplicationEngine;

namespace quorla {

/** One licence entry: the packages it covers and its paragraphs, read when first asked for. */
struct LicenceEntry {
    QStringList packages;
    std::function<QStringList()> paragraphs;
};

/** The licences the about pages list beside Qt's own. */
class Licences {
public:
    static void add(LicenceEntry entry);
    [[nodiscard]] static const QList<LicenceEntry>& entries();
    /** Splits a licence text into paragraphs at blank lines. */
    [[nodiscard]] static QStringList paragraphsOf(const QString& text);
};

/** Registers the licences of the two font families the themes use (Fredoka first, then Nunito). */
void registerFontLicences();

/**
 * Loads the fonts bundled with the application and remembers the family names the font database
 * gave them; the theme asks for them by these names.
 */
void loadFonts();

/**
 * The library's entry, called by the host once its services exist: registers the font licences,
 * starts the start-up sequence without waiting and shows the boot screen in the engine's window.
 * The returned boot state must outlive the engine's root objects.
 */
[[nodiscard]] std::unique_ptr<Boot> appMain(QQmlApplicationEngine& engine, PlatformServices services);

/**
 * For a second start whose household is held by a program that does not answer: shows the small
 * window that says Quorla is already open, without touching the household.
 */
void showAlreadyOpen(QQmlApplicationEngine& engine);

} // namespace quorla
