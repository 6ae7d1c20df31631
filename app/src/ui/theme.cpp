// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme.h"

#include <QDBusInterface>
#include <QEasingCurve>
#include <QDBusReply>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace quorla {

namespace {

// Works out the colours and font names of the interface, and blends from one set of colours to the
// next when the choice changes. Light themes are toned from a palette's seed colour, while the
// night theme is one fixed set. The shared `Theme` listens to the `AppState` given to `follow`;
// each change runs `refresh`, which picks a target and hands it to `setTarget`. That either jumps
// to the target or starts a timer whose ticks, in `step`, mix the start and target colours and
// emit `changed`. Font names live apart, in one table shared by the whole process.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

// Mixes each channel, alpha included, in a straight line: `t` 0 gives `a`, 1 gives `b`, and a
// channel going from 0.2 to 0.6 stands at 0.3 when `t` is 0.25. `t` is not clamped here, so
// callers keep it between 0 and 1.
QColor mix(const QColor& a, const QColor& b, double t)
{
    const auto channel = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(channel(a.redF(), b.redF())), float(channel(a.greenF(), b.greenF())),
                            float(channel(a.blueF(), b.blueF())), float(channel(a.alphaF(), b.alphaF())));
}

/** A colour of the seed's hue at the given lightness, its saturation scaled. */
QColor tone(const QColor& seed, double lightness, double saturationScale)
{
    const QColor hsl = seed.toHsl();
    const double saturation = std::clamp(hsl.hslSaturationF() * saturationScale, 0.0, 1.0);
    // Qt reports a hue of -1 for greys. Hue 0 takes its place, which does not show because a
    // grey's saturation is 0. The seed's alpha is not carried over, so the result is opaque.
    return QColor::fromHslF(hsl.hslHueF() < 0 ? 0.0f : hsl.hslHueF(), float(saturation),
                            float(std::clamp(lightness, 0.0, 1.0)));
}

// What sets one light palette apart: the name shown, the seed its tones are derived from, and a
// page background chosen by hand.
struct PaletteRow {
    AppState::Palette palette;
    const char* label;
    QRgb seed;
    QRgb background;
};

// Colours are written 0xAARRGGBB, so a leading FF means opaque. The first row doubles as the
// fallback of `rowOf`, so moving another palette to the front changes that fallback.
constexpr std::array<PaletteRow, 4> palettes{{
    {AppState::Palette::forest, "Owl Forest", 0xFF2F6F5E, 0xFFFBF8F2},
    {AppState::Palette::sunrise, "Sunrise", 0xFFC2410C, 0xFFFFF6EE},
    {AppState::Palette::ocean, "Ocean", 0xFF1D4ED8, 0xFFF1F5FB},
    {AppState::Palette::berry, "Berry", 0xFFBE185D, 0xFFFBF3F7},
}};

const PaletteRow& rowOf(AppState::Palette palette)
{
    for (const PaletteRow& row : palettes) {
        if (row.palette == palette)
            return row;
    }
    // Reached only for a value that has no row, so the reference returned is valid for any input.
    return palettes.front();
}

QuorlaColors colourSet(std::array<QRgb, 3> tiles, std::array<QRgb, 3> tints, std::array<QRgb, 3> accents,
                       QRgb warm, QRgb ink, QRgb hero)
{
    QuorlaColors set;
    for (std::size_t i = 0; i < 3; ++i) {
        set.tiles[i] = argb(tiles[i]);
        set.tints[i] = argb(tints[i]);
        set.accents[i] = argb(accents[i]);
    }
    set.warm = argb(warm);
    set.ink = argb(ink);
    set.hero = argb(hero);
    return set;
}

// Maps any index, negative ones too, onto 0 to 2. In C++ the remainder takes the sign of the
// dividend, so -1 % 3 is -1; adding 3 and taking the remainder again gives 2. Index 4 gives 1.
std::size_t cycle(int i)
{
    return std::size_t(((i % 3) + 3) % 3);
}

// Returns a reference so that `setFontFamilies` can overwrite the name the font getters read.
// Index 0 is the body font, 1 the display font and 2 the icon font; the index is not checked.
QString& familyName(int which)
{
    static std::array<QString, 3> names{QStringLiteral("Nunito"), QStringLiteral("Fredoka"),
                                        QStringLiteral("Material Icons Round")};
    return names[std::size_t(which)];
}

} // namespace

QColor shade(const QColor& colour, double delta)
{
    const QColor hsl = colour.toHsl();
    const double lightness = std::clamp(double(hsl.lightnessF()) + delta, 0.0, 1.0);
    return QColor::fromHslF(hsl.hslHueF() < 0 ? 0.0f : hsl.hslHueF(), hsl.hslSaturationF(), float(lightness),
                            hsl.alphaF())
        .toRgb();
}

QColor QuorlaColors::tile(int i) const
{
    return tiles[cycle(i)];
}

QColor QuorlaColors::tint(int i) const
{
    return tints[cycle(i)];
}

QColor QuorlaColors::accent(int i) const
{
    return accents[cycle(i)];
}

QuorlaColors QuorlaColors::lerp(const std::optional<QuorlaColors>& other, double t) const
{
    // With nothing to blend towards, the set stays as it is, whatever `t` says.
    if (!other)
        return *this;
    QuorlaColors result;
    for (std::size_t i = 0; i < 3; ++i) {
        result.tiles[i] = mix(tiles[i], other->tiles[i], t);
        result.tints[i] = mix(tints[i], other->tints[i], t);
        result.accents[i] = mix(accents[i], other->accents[i], t);
    }
    result.warm = mix(warm, other->warm, t);
    result.ink = mix(ink, other->ink, t);
    result.hero = mix(hero, other->hero, t);
    return result;
}

QuorlaColors QuorlaColors::forest()
{
    return colourSet({0xFFB64A33, 0xFF3E5BA9, 0xFF2F6F5E}, {0xFFE3F0EB, 0xFFF8E4DC, 0xFFE3E8F6},
                     {0xFF2F6F5E, 0xFFB64A33, 0xFF3E5BA9}, 0xFF9A3F21, 0xFF1F4D41, 0xFF1F4D41);
}

QuorlaColors QuorlaColors::sunrise()
{
    return colourSet({0xFFC2410C, 0xFF7C3AED, 0xFF0F766E}, {0xFFFDE9DC, 0xFFEEE6FD, 0xFFDDF2EF},
                     {0xFFC2410C, 0xFF7C3AED, 0xFF0F766E}, 0xFF9A3412, 0xFF7C2D12, 0xFF7C2D12);
}

QuorlaColors QuorlaColors::ocean()
{
    return colourSet({0xFF1D4ED8, 0xFF6D28D9, 0xFF0E7490}, {0xFFE0E9FB, 0xFFEDE5FB, 0xFFDCF0F4},
                     {0xFF1D4ED8, 0xFF6D28D9, 0xFF0E7490}, 0xFF1E40AF, 0xFF1E3A8A, 0xFF1E3A8A);
}

QuorlaColors QuorlaColors::berry()
{
    return colourSet({0xFFBE185D, 0xFF6D28D9, 0xFFB45309}, {0xFFF8E1EC, 0xFFEDE5FB, 0xFFFBEBD9},
                     {0xFFBE185D, 0xFF6D28D9, 0xFFB45309}, 0xFF9D174D, 0xFF831843, 0xFF831843);
}

// Takes no palette: the tiles stay deep, while the accents and ink are light enough to stand out
// on the dark surfaces.
QuorlaColors QuorlaColors::night()
{
    return colourSet({0xFF9A3F2C, 0xFF3E5BA9, 0xFF2F6F5E}, {0xFF1F3A33, 0xFF3A2621, 0xFF232F4A},
                     {0xFF8FD6BF, 0xFFF2A58F, 0xFF9CC3F0}, 0xFFF2C38F, 0xFFCDEFE3, 0xFF1B4A3E);
}

QuorlaColors QuorlaColors::forPalette(AppState::Palette palette)
{
    switch (palette) {
    case AppState::Palette::sunrise:
        return sunrise();
    case AppState::Palette::ocean:
        return ocean();
    case AppState::Palette::berry:
        return berry();
    // Forest leaves the switch and shares the final return with values outside the enum. Without a
    // default case, compilers can warn when a new palette is not handled.
    case AppState::Palette::forest:
        break;
    }
    return forest();
}

// Each role has to be listed here, since `r` starts from defaults. A new role left out would show
// its default colour for the length of a blend, until `step` puts the whole target in place.
ColourScheme ColourScheme::lerp(const ColourScheme& other, double t) const
{
    ColourScheme r;
    r.primary = mix(primary, other.primary, t);
    r.onPrimary = mix(onPrimary, other.onPrimary, t);
    r.primaryContainer = mix(primaryContainer, other.primaryContainer, t);
    r.onPrimaryContainer = mix(onPrimaryContainer, other.onPrimaryContainer, t);
    r.secondary = mix(secondary, other.secondary, t);
    r.secondaryContainer = mix(secondaryContainer, other.secondaryContainer, t);
    r.onSecondaryContainer = mix(onSecondaryContainer, other.onSecondaryContainer, t);
    r.tertiaryContainer = mix(tertiaryContainer, other.tertiaryContainer, t);
    r.surface = mix(surface, other.surface, t);
    r.onSurface = mix(onSurface, other.onSurface, t);
    r.onSurfaceVariant = mix(onSurfaceVariant, other.onSurfaceVariant, t);
    r.surfaceContainerLowest = mix(surfaceContainerLowest, other.surfaceContainerLowest, t);
    r.surfaceContainerLow = mix(surfaceContainerLow, other.surfaceContainerLow, t);
    r.surfaceContainer = mix(surfaceContainer, other.surfaceContainer, t);
    r.surfaceContainerHigh = mix(surfaceContainerHigh, other.surfaceContainerHigh, t);
    r.surfaceContainerHighest = mix(surfaceContainerHighest, other.surfaceContainerHighest, t);
    r.outline = mix(outline, other.outline, t);
    r.outlineVariant = mix(outlineVariant, other.outlineVariant, t);
    r.error = mix(error, other.error, t);
    r.errorContainer = mix(errorContainer, other.errorContainer, t);
    r.onErrorContainer = mix(onErrorContainer, other.onErrorContainer, t);
    r.background = mix(background, other.background, t);
    // The roles switch between light and dark half-way through the blend.
    r.dark = t < 0.5 ? dark : other.dark;
    return r;
}

QList<CardShadow> ThemeData::cardShadow() const
{
    // Dark schemes get an empty list, so callers must cope with a card that has no shadow.
    if (scheme.dark)
        return {};
    return {CardShadow{Theme::cardShadowColor(), 6, 18}};
}

QString paletteLabel(AppState::Palette palette)
{
    return QString::fromUtf8(rowOf(palette).label);
}

QColor paletteSeed(AppState::Palette palette)
{
    return argb(rowOf(palette).seed);
}

// Builds a fresh theme on each call. Apart from white, the error roles and the background, the
// roles derive from the row's seed, so a new palette needs only a row and its own `QuorlaColors`.
ThemeData lightThemeFor(AppState::Palette palette)
{
    const PaletteRow& row = rowOf(palette);
    const QColor seed = argb(row.seed);
    ThemeData theme;
    ColourScheme& s = theme.scheme;
    // Tones of the seed's hue, light roles at high lightness and text roles near black.
    s.primary = seed;
    s.onPrimary = Qt::white;
    // The second argument replaces the seed's lightness and the third scales its saturation. Owl
    // Forest's seed has a saturation of about 0.41, so this role gets about 0.36 at lightness
    // 0.90.
    s.primaryContainer = tone(seed, 0.90, 0.9);
    s.onPrimaryContainer = tone(seed, 0.16, 0.8);
    s.secondary = tone(seed, 0.36, 0.35);
    s.secondaryContainer = tone(seed, 0.90, 0.4);
    s.onSecondaryContainer = tone(seed, 0.12, 0.4);
    s.tertiaryContainer = tone(seed.toHsl().hslHueF() < 0 ? seed : QColor::fromHslF(
                                   float(std::fmod(seed.toHsl().hslHueF() + 0.17, 1.0)), 0.5f, 0.5f),
                               0.90, 0.8);
    s.surface = tone(seed, 0.985, 0.3);
    s.onSurface = tone(seed, 0.10, 0.15);
    s.onSurfaceVariant = tone(seed, 0.30, 0.12);
    s.surfaceContainerLowest = Qt::white;
    s.surfaceContainerLow = tone(seed, 0.965, 0.25);
    s.surfaceContainer = tone(seed, 0.945, 0.25);
    s.surfaceContainerHigh = tone(seed, 0.925, 0.25);
    s.surfaceContainerHighest = tone(seed, 0.90, 0.25);
    s.outline = tone(seed, 0.46, 0.1);
    s.outlineVariant = tone(seed, 0.80, 0.12);
    s.error = argb(0xFFBA1A1A);
    s.errorContainer = argb(0xFFFFDAD6);
    s.onErrorContainer = argb(0xFF410002);
    // Comes from the table and not from `tone`, so changing a seed does not move the page
    // background.
    s.background = argb(row.background);
    s.dark = false;
    theme.colours = QuorlaColors::forPalette(palette);
    return theme;
}

const ThemeData& nightTheme()
{
    // Built once, on the first call, and shared from then on; the returned reference stays valid
    // for the rest of the run.
    static const ThemeData theme = [] {
        ThemeData t;
        ColourScheme& s = t.scheme;
        const QColor seed = argb(0xFF2F6F5E);
        s.primary = argb(0xFF8FD6BF);
        s.onPrimary = argb(0xFF0B2A22);
        // The one role here worked out from the seed; the others are fixed values.
        s.primaryContainer = tone(seed, 0.24, 0.8);
        s.onPrimaryContainer = argb(0xFFB8F0DD);
        s.secondary = argb(0xFF9CC3F0);
        s.secondaryContainer = argb(0xFF24426A);
        s.onSecondaryContainer = argb(0xFFE1ECFB);
        s.tertiaryContainer = argb(0xFF3A3560);
        s.surface = argb(0xFF111C2E);
        s.onSurface = argb(0xFFE6ECF5);
        s.onSurfaceVariant = argb(0xFFB5C2D6);
        s.surfaceContainerLowest = argb(0xFF18263D);
        s.surfaceContainerLow = argb(0xFF162338);
        s.surfaceContainer = argb(0xFF1A2A42);
        s.surfaceContainerHigh = argb(0xFF1F314D);
        s.surfaceContainerHighest = argb(0xFF253A59);
        s.outline = argb(0xFF5B7090);
        s.outlineVariant = argb(0xFF34486A);
        s.error = argb(0xFFFFB4AB);
        s.errorContainer = argb(0xFF93000A);
        s.onErrorContainer = argb(0xFFFFDAD6);
        s.background = argb(0xFF0E1828);
        s.dark = true;
        t.colours = QuorlaColors::night();
        return t;
    }();
    return theme;
}

Theme::Theme(QObject* parent) : QObject(parent), m_current(lightThemeFor(AppState::Palette::forest))
{
    // Until `follow` supplies a state, the theme is the forest palette with light or dark taken
    // from the desktop.
    m_current = themeFor(AppState::Palette::forest, AppState::Appearance::system, desktopDark());
    // Start and target match the current colours, so a first `refresh` that arrives at the same
    // theme finds nothing to change and emits nothing.
    m_from = m_current;
    m_target = m_current;
    // A tick every 16 milliseconds is about 60 steps a second.
    m_blend.setInterval(16);
    m_blend.setTimerType(Qt::PreciseTimer);
    connect(&m_blend, &QTimer::timeout, this, &Theme::step);
}

void Theme::step()
{
    // Progress comes from the clock and not from counting ticks, so late ticks make the steps
    // coarser but not the blend longer. The cap at 1 keeps a late last tick from overshooting.
    const double linear = std::min(1.0, double(m_blendClock.elapsed()) / changeMs);
    // The curve starts and ends gently: a quarter of the way through the time the blend stands at
    // 0.0625, and half-way through at 0.5.
    const double t = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(linear);
    m_current.scheme = m_from.scheme.lerp(m_target.scheme, t);
    m_current.colours = m_from.colours.lerp(m_target.colours, t);
    if (linear >= 1.0) {
        m_blend.stop();
        // Takes the target whole, so that no rounding from the mixing remains and `refresh` later
        // starts from exact colours.
        m_current = m_target;
    }
    Q_EMIT changed();
}

Theme* ThemeScope::create(QQmlEngine*, QJSEngine*)
{
    Theme* theme = &Theme::instance();
    // The QML engine must not delete this object: C++ code uses the same instance through
    // `Theme::instance()`, which would be left with a dangling pointer.
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

Theme& Theme::instance()
{
    // Created on first use and never deleted, so it is not torn down among the static objects at
    // exit.
    static Theme* theme = new Theme;
    return *theme;
}

void Theme::setFontFamilies(const QString& body, const QString& display, const QString& icons)
{
    // An empty name leaves the present font in place, so a caller can replace just one of the
    // three.
    if (!body.isEmpty())
        familyName(0) = body;
    if (!display.isEmpty())
        familyName(1) = display;
    if (!icons.isEmpty())
        familyName(2) = icons;
}

void Theme::follow(AppState* state)
{
    // Drops the earlier state's connections first; otherwise its changes would go on triggering
    // `refresh`. Following the same state again does not connect it twice either.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (state)
        connect(state, &AppState::changed, this, &Theme::refresh);
    // Applies the new state at once instead of waiting for its next signal. With a null state this
    // does nothing, and the last theme stays.
    refresh();
}

void Theme::refresh()
{
    if (!m_state)
        return;
    const ThemeData target = themeFor(m_state->palette(), m_state->appearance(), desktopDark());
    // Compares with the target and not with the colours now showing. `AppState::changed` may
    // arrive during a blend for a setting that has no effect on colour, and comparing with the
    // half-mixed colours would restart the blend each time.
    if (target.scheme == m_target.scheme && target.colours == m_target.colours)
        return;
    setTarget(target, !calm());
}

// An explicit dark choice wins, and the desktop counts only when the appearance is `system`. In
// the dark the palette has no influence.
ThemeData Theme::themeFor(AppState::Palette palette, AppState::Appearance appearance, bool desktopDark)
{
    const bool dark = appearance == AppState::Appearance::dark
                      || (appearance == AppState::Appearance::system && desktopDark);
    return dark ? nightTheme() : lightThemeFor(palette);
}

void Theme::setTarget(const ThemeData& target, bool animate)
{
    m_blend.stop();
    // Starts from what is showing, even in the middle of a blend, so a quick change of mind turns
    // round smoothly instead of jumping.
    m_from = m_current;
    m_target = target;
    if (animate) {
        m_blendClock.start();
        m_blend.start();
        // Nothing is emitted yet: the first tick of `step` announces the first mixed colours.
        return;
    }
    m_current = target;
    Q_EMIT changed();
}

QColor Theme::shade(const QColor& colour, double delta)
{
    // The namespace is needed: a plain `shade` would find this member first and call itself
    // without end.
    return quorla::shade(colour, delta);
}

// Replaces the colour's alpha and does not multiply it: a half-transparent colour given opacity
// 0.2 ends at 0.2, not 0.1.
QColor Theme::alpha(const QColor& colour, double opacity)
{
    QColor c = colour;
    c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return c;
}

namespace {

/** GNOME's own switch when a session offers it; other desktops do not say. */
std::optional<bool> gnomeAnimations()
{
    // The desktop is asked once per run and the answer kept, whether or not there was one. A
    // switch flipped later is noticed at the next start.
    static const std::optional<bool> answer = []() -> std::optional<bool> {
        QDBusInterface portal(QStringLiteral("org.freedesktop.portal.Desktop"),
                              QStringLiteral("/org/freedesktop/portal/desktop"),
                              QStringLiteral("org.freedesktop.portal.Settings"));
        if (!portal.isValid())
            return std::nullopt;
        // The call blocks the calling thread, so the wait for a reply is limited to 300
        // milliseconds.
        portal.setTimeout(300);
        const QDBusMessage reply = portal.call(QStringLiteral("Read"), QStringLiteral("org.gnome.desktop.interface"),
                                               QStringLiteral("enable-animations"));
        // An error reply, which is also what a timeout produces, counts as no answer.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        QVariant value = reply.arguments().first();
        // The portal wraps the value in one or two variants.
        while (value.metaType() == QMetaType::fromType<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        // Checks for a real boolean, because `toBool` would also turn numbers and strings into an
        // answer.
        if (value.metaType() != QMetaType::fromType<bool>())
            return std::nullopt;
        return value.toBool();
    }();
    return answer;
}

} // namespace

// Only a clear "off" from the desktop stops the animation; with no answer the colours still blend.
bool Theme::calm()
{
    const std::optional<bool> animations = gnomeAnimations();
    return animations.has_value() && !*animations;
}

bool Theme::desktopDark()
{
    // Qt 6.4 has no colour-scheme hint; a dark window colour in the desktop palette says the same.
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // The palette is read afresh on each call, so `refresh` picks up the desktop's present
    // colours. A lightness of exactly 0.5 counts as light.
    return window.lightnessF() < 0.5;
}

QColor Theme::cardShadowColor()
{
    // The leading byte is the alpha: 0x14 is 20 of 255, about 8 percent. The rest is the same
    // green as the forest ink, and it does not change with the palette.
    return argb(0x141F4D41);
}

QString Theme::bodyFont()
{
    return familyName(0);
}

QString Theme::displayFont()
{
    return familyName(1);
}

QString Theme::iconFont()
{
    return familyName(2);
}

} // namespace quorla
