// SPDX-License-Identifier: GPL-3.0-or-later
#include "main.h"
#include "ui/theme.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

using namespace quorla;

// Checks the colour arithmetic first, then the palettes and the appearance choice built on it, the
// timed blend between themes, and last the bundled fonts and their licences. Most expected colours
// are literal values, so changing a palette means changing the rows here too.
class TestTheme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The delta is added to the HSL lightness and the sum held to 0..1: 0.5 + 0.2 gives 0.7, and
    // white plus 0.1 stays at 1. Opacity passes through unchanged.
    void shadeKeepsHueAndClamps_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("delta");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("white lighter stays white") << QColor(Qt::white) << 0.1 << QColor(Qt::white);
        QTest::newRow("black darker stays black") << QColor(Qt::black) << -0.1 << QColor(Qt::black);
        QTest::newRow("grey lighter") << QColor::fromHslF(0, 0, 0.5f) << 0.2 << QColor::fromHslF(0, 0, 0.7f);
        QTest::newRow("half-transparent red keeps opacity")
            << QColor::fromHslF(0, 1, 0.5f, 0.5f) << -0.25 << QColor::fromHslF(0, 1, 0.25f, 0.5f);
    }
    void shadeKeepsHueAndClamps()
    {
        QFETCH(QColor, colour);
        QFETCH(double, delta);
        QFETCH(QColor, expected);
        const QColor result = shade(colour, delta);
        // Compared as 8-bit RGBA, since a QColor in HSL form and one in RGB form are unequal even
        // when they show the same colour.
        QCOMPARE(result.rgba(), expected.toRgb().rgba());
    }

    void shadeOfSeedKeepsHue()
    {
        const QColor seed = QColor::fromRgba(0xFF2F6F5E);
        const QColor darker = shade(seed, -0.14);
        QCOMPARE(darker.toHsl().hslHue(), seed.toHsl().hslHue());
        // Asks for a drop of 0.13 rather than the full 0.14, leaving room for rounding to 8-bit
        // channels. The seed's lightness is about 0.31, so no clamping takes part.
        QVERIFY(darker.lightnessF() < seed.lightnessF() - 0.13);
    }

    // Three tiles repeat in both directions. C++ gives -5 % 3 as -2, so a negative remainder has
    // to be lifted by 3: -5 becomes 1, the second tile.
    void tileCycles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("0") << 0 << QRgb(0xFFB64A33);
        QTest::newRow("2") << 2 << QRgb(0xFF2F6F5E);
        QTest::newRow("4 is the second") << 4 << QRgb(0xFF3E5BA9);
        QTest::newRow("-1 is the third") << -1 << QRgb(0xFF2F6F5E);
        QTest::newRow("-3 is the first") << -3 << QRgb(0xFFB64A33);
        QTest::newRow("-5 is the second") << -5 << QRgb(0xFF3E5BA9);
    }
    void tileCycles()
    {
        QFETCH(int, index);
        QFETCH(QRgb, expected);
        QCOMPARE(QuorlaColors::forest().tile(index).rgba(), expected);
    }

    // Having no other set returns the colours unchanged whatever the fraction, and the fractions 0
    // and 1 must reproduce the ends exactly, without rounding drift.
    void lerpBlendsEveryColour()
    {
        const QuorlaColors forest = QuorlaColors::forest();
        const QuorlaColors night = QuorlaColors::night();
        QCOMPARE(forest.lerp(std::nullopt, 0.7), forest);
        QCOMPARE(forest.lerp(night, 0.0), forest);
        QCOMPARE(forest.lerp(night, 1.0), night);
        const QuorlaColors half = forest.lerp(night, 0.5);
        // forest tile 0 0xB64A33 and night tile 0 0x9A3F2C meet half-way.
        QCOMPARE(half.tile(0).red(), (0xB6 + 0x9A + 1) / 2);
        // The + 1 in the neighbouring lines rounds a half upwards: 0xA9 + 0xF0 is 409, and 204.5
        // becomes 205. This sum is 266, which is even, so 133 needs no rounding.
        QCOMPARE(half.tint(1).green(), (0xE4 + 0x26) / 2);
        QCOMPARE(half.accent(2).blue(), (0xA9 + 0xF0 + 1) / 2);
        QCOMPARE(half.hero.green(), (0x4D + 0x4A + 1) / 2);
        QCOMPARE(half.warm.red(), (0x9A + 0xF2) / 2);
    }

    void palettes_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRgb>("seed");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("hero");
        QTest::newRow("forest") << int(AppState::Palette::forest) << "Owl Forest" << QRgb(0xFF2F6F5E)
                                << QRgb(0xFFFBF8F2) << QRgb(0xFF1F4D41);
        QTest::newRow("sunrise") << int(AppState::Palette::sunrise) << "Sunrise" << QRgb(0xFFC2410C)
                                 << QRgb(0xFFFFF6EE) << QRgb(0xFF7C2D12);
        QTest::newRow("ocean") << int(AppState::Palette::ocean) << "Ocean" << QRgb(0xFF1D4ED8)
                               << QRgb(0xFFF1F5FB) << QRgb(0xFF1E3A8A);
        QTest::newRow("berry") << int(AppState::Palette::berry) << "Berry" << QRgb(0xFFBE185D)
                               << QRgb(0xFFFBF3F7) << QRgb(0xFF831843);
    }
    void palettes()
    {
        QFETCH(int, palette);
        QFETCH(QString, label);
        QFETCH(QRgb, seed);
        QFETCH(QRgb, background);
        QFETCH(QRgb, hero);
        // The enum travels through the data table as an int and is turned back here.
        const auto p = AppState::Palette(palette);
        const ThemeData theme = lightThemeFor(p);
        QCOMPARE(paletteLabel(p), label);
        QCOMPARE(theme.scheme.primary.rgba(), seed);
        QCOMPARE(theme.scheme.background.rgba(), background);
        QCOMPARE(theme.colours.hero.rgba(), hero);
        QVERIFY(!theme.scheme.dark);
        // Text must read on the page and on cards.
        QVERIFY(theme.scheme.onSurface.lightnessF() < 0.25);
        QVERIFY(theme.scheme.surfaceContainerLowest.lightnessF() > 0.9);
        const QList<CardShadow> shadow = theme.cardShadow();
        QCOMPARE(shadow.size(), 1);
        // The shadow tint is the same for all four palettes: forest's hero colour 1F4D41 at alpha
        // 0x14, which is 20 of 255 or about 8 percent.
        QCOMPARE(shadow.first().colour.rgba(), QRgb(0x141F4D41));
        QCOMPARE(shadow.first().offsetY, 6.0);
        QCOMPARE(shadow.first().blur, 18.0);
    }

    // An explicit dark or light choice overrides the desktop; with system the desktop's setting
    // decides.
    void darkAppearanceGivesNightWhateverThePalette_data()
    {
        QTest::addColumn<int>("appearance");
        QTest::addColumn<bool>("desktopDark");
        QTest::addColumn<bool>("night");
        QTest::newRow("dark") << int(AppState::Appearance::dark) << false << true;
        QTest::newRow("light on a dark desktop") << int(AppState::Appearance::light) << true << false;
        QTest::newRow("system, light desktop") << int(AppState::Appearance::system) << false << false;
        QTest::newRow("system, dark desktop") << int(AppState::Appearance::system) << true << true;
    }
    void darkAppearanceGivesNightWhateverThePalette()
    {
        QFETCH(int, appearance);
        QFETCH(bool, desktopDark);
        QFETCH(bool, night);
        // Two palettes with different light colours show that night ignores the palette, while the
        // light result still follows it.
        for (const auto palette : {AppState::Palette::forest, AppState::Palette::berry}) {
            const ThemeData theme = Theme::themeFor(palette, AppState::Appearance(appearance), desktopDark);
            QCOMPARE(theme.scheme.dark, night);
            if (night) {
                QCOMPARE(theme.scheme.background.rgba(), QRgb(0xFF0E1828));
                QCOMPARE(theme.scheme.primary.rgba(), QRgb(0xFF8FD6BF));
                QCOMPARE(theme.colours, QuorlaColors::night());
                // Night has no card shadow at all, so code using the list must cope with an empty
                // one.
                QVERIFY(theme.cardShadow().isEmpty());
            } else {
                QCOMPARE(theme.colours, QuorlaColors::forPalette(palette));
            }
        }
    }

    void changesBlendOverTwoHundredMilliseconds()
    {
        // A separate instance keeps the blend away from the shared Theme::instance().
        Theme theme;
        theme.setTarget(lightThemeFor(AppState::Palette::forest), false);
        // The spy starts after the forest theme is set, so its count covers the change to night
        // alone.
        QSignalSpy changed(&theme, &Theme::changed);
        theme.setTarget(nightTheme());
        // Waiting a third of the duration runs the event loop long enough for the blend to start
        // but not finish.
        QTest::qWait(Theme::changeMs / 3);
        // Part-way the colours lie between the two themes.
        const QColor mid = theme.background();
        QVERIFY(mid != QColor::fromRgba(0xFFFBF8F2));
        QVERIFY(mid != QColor::fromRgba(0xFF0E1828));
        // Polls until the final colour arrives, up to 2000 ms, so a slow machine does not fail the
        // test. The checks below describe the finished state and must come after it.
        QTRY_COMPARE_WITH_TIMEOUT(theme.background().rgba(), QRgb(0xFF0E1828), 2000);
        QVERIFY(theme.dark());
        QVERIFY(!theme.cardShadowShown());
        // At least two signals means the change came in steps, not as a single jump.
        QVERIFY(changed.count() >= 2);
    }

    void fontLicencesInOrder()
    {
        // Registration must come before the list is read; the order Fredoka, then Nunito is part
        // of what is checked.
        registerFontLicences();
        const QList<LicenceEntry>& entries = Licences::entries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].packages, QStringList{"Fredoka"});
        QCOMPARE(entries[1].packages, QStringList{"Nunito"});
        for (const LicenceEntry& entry : entries) {
            const QStringList paragraphs = entry.paragraphs();
            QVERIFY(paragraphs.size() > 10);
            QVERIFY(paragraphs.first().startsWith("Copyright"));
            QVERIFY(paragraphs.join('\n').contains("SIL OPEN FONT LICENSE"));
        }
        // A single line break stays inside its paragraph, while a run of blank lines of any length
        // separates two. Both line-ending styles count, and outer spaces are trimmed, so " two "
        // becomes "two".
        QCOMPARE(Licences::paragraphsOf("one\nline\n\n\n two \r\n\r\nthree"),
                 (QStringList{"one\nline", "two", "three"}));
    }

    void fontsLoadUnderTheirFamilies()
    {
        // The family names are read after loading, and the database must know them.
        loadFonts();
        // The web fonts name their family after the lightest cut; the weights sit under that name.
        QVERIFY(Theme::bodyFont().startsWith("Nunito"));
        QVERIFY(Theme::displayFont().startsWith("Fredoka"));
        QCOMPARE(Theme::iconFont(), QStringLiteral("Material Icons Round"));
        for (const QString& family : {Theme::bodyFont(), Theme::displayFont(), Theme::iconFont()})
            QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
        QFont heavy(Theme::bodyFont());
        heavy.setWeight(QFont::ExtraBold);
        // QFontInfo reports the font really used, so a silent fallback for the extra bold weight
        // would show up as another family name.
        QCOMPARE(QFontInfo(heavy).family(), Theme::bodyFont());
        QVERIFY(QFontDatabase::styles(Theme::bodyFont()).size() >= 4);
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
