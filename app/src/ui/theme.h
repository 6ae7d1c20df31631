// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_state.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QElapsedTimer>
#include <QTimer>

#include <array>
#include <optional>

namespace quorla {

/** Lightens (positive delta) or darkens a colour in HSL, keeping hue, saturation and opacity. */
[[nodiscard]] QColor shade(const QColor& colour, double delta);

/** The application's own colours that travel with a theme. */
class QuorlaColors {
    Q_GADGET
    QML_VALUE_TYPE(quorlaColors)
    Q_PROPERTY(QColor warm MEMBER warm)
    Q_PROPERTY(QColor ink MEMBER ink)
    Q_PROPERTY(QColor hero MEMBER hero)

public:
    std::array<QColor, 3> tiles;
    std::array<QColor, 3> tints;
    std::array<QColor, 3> accents;
    QColor warm;
    QColor ink;
    QColor hero;

    /** Cycles through the tile colours; negative indices count back from the last. */
    Q_INVOKABLE [[nodiscard]] QColor tile(int i) const;
    Q_INVOKABLE [[nodiscard]] QColor tint(int i) const;
    Q_INVOKABLE [[nodiscard]] QColor accent(int i) const;
    /** Colour by colour between this set and `other` at t; unchanged without another set. */
    [[nodiscard]] QuorlaColors lerp(const std::optional<QuorlaColors>& other, double t) const;

    [[nodiscard]] static QuorlaColors forest();
    [[nodiscard]] static QuorlaColors sunrise();
    [[nodiscard]] static QuorlaColors ocean();
    [[nodiscard]] static QuorlaColors berry();
    [[nodiscard]] static QuorlaColors night();
    [[nodiscard]] static QuorlaColors forPalette(AppState::Palette palette);

    friend bool operator==(const QuorlaColors&, const QuorlaColors&) = default;
};

/** The colour roles the screens draw with, built from a palette's seed or the night colours. */
struct ColourScheme {
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor secondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor tertiaryContainer;
    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor surfaceContainerLowest;
    QColor surfaceContainerLow;
    QColor surfaceContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    QColor outline;
    QColor outlineVariant;
    QColor error;
    QColor errorContainer;
    QColor onErrorContainer;
    QColor background;
    bool dark = false;

    [[nodiscard]] ColourScheme lerp(const ColourScheme& other, double t) const;
    friend bool operator==(const ColourScheme&, const ColourScheme&) = default;
};

/** One shadow under a raised card. */
struct CardShadow {
    QColor colour;
    double offsetY = 0;
    double blur = 0;
    friend bool operator==(const CardShadow&, const CardShadow&) = default;
};

/** A full theme: its colour roles and the application's colours. */
struct ThemeData {
    ColourScheme scheme;
    QuorlaColors colours;
    [[nodiscard]] QList<CardShadow> cardShadow() const;
};

/** The palette's light theme: a tonal scheme around its seed, with the seed as primary colour. */
[[nodiscard]] ThemeData lightThemeFor(AppState::Palette palette);
/** The one dark theme, whatever the palette; built once. */
[[nodiscard]] const ThemeData& nightTheme();
[[nodiscard]] QString paletteLabel(AppState::Palette palette);
[[nodiscard]] QColor paletteSeed(AppState::Palette palette);

/**
 * The design tokens every screen draws with. Follows the application state's palette and
 * appearance once there is one, and blends from the old colours to the new over 200 ms.
 */
class Theme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(quorla::QuorlaColors colors READ colors NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY changed)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor tertiaryContainer READ tertiaryContainer NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor surfaceLowest READ surfaceLowest NOTIFY changed)
    Q_PROPERTY(QColor surfaceHigh READ surfaceHigh NOTIFY changed)
    Q_PROPERTY(QColor surfaceHighest READ surfaceHighest NOTIFY changed)
    Q_PROPERTY(QColor errorContainer READ errorContainer NOTIFY changed)
    Q_PROPERTY(QColor onErrorContainer READ onErrorContainer NOTIFY changed)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY changed)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY changed)
    Q_PROPERTY(QColor outline READ outline NOTIFY changed)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    /** No card shadow in the night theme. */
    Q_PROPERTY(bool cardShadowShown READ cardShadowShown NOTIFY changed)
    Q_PROPERTY(QColor cardShadowColor READ cardShadowColor CONSTANT)
    Q_PROPERTY(QString bodyFont READ bodyFont CONSTANT)
    Q_PROPERTY(QString displayFont READ displayFont CONSTANT)
    Q_PROPERTY(QString iconFont READ iconFont CONSTANT)
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(QColor cream READ cream CONSTANT)
    Q_PROPERTY(QColor mint READ mint CONSTANT)

public:
    static constexpr int changeMs = 200;

    explicit Theme(QObject* parent = nullptr);
    /** The one theme the application draws with. */
    static Theme& instance();

    /** Family names the font database gave the bundled fonts; empty keeps the earlier name. */
    static void setFontFamilies(const QString& body, const QString& display, const QString& icons);

    /** Follows the state's palette and appearance from now on. */
    Q_INVOKABLE void follow(quorla::AppState* state);
    /** The theme for a palette and appearance, given whether the desktop itself is dark. */
    [[nodiscard]] static ThemeData themeFor(AppState::Palette palette, AppState::Appearance appearance,
                                            bool desktopDark);
    /** Sets the theme to reach, blending over 200 ms unless `animate` is false. */
    void setTarget(const ThemeData& target, bool animate = true);
    [[nodiscard]] const ThemeData& current() const { return m_current; }

    Q_INVOKABLE [[nodiscard]] static QColor shade(const QColor& colour, double delta);
    Q_INVOKABLE [[nodiscard]] static QColor alpha(const QColor& colour, double opacity);
    /** Whether the desktop asks for fewer animations. */
    Q_INVOKABLE [[nodiscard]] static bool calm();
    [[nodiscard]] static bool desktopDark();

    [[nodiscard]] bool dark() const { return m_current.scheme.dark; }
    [[nodiscard]] QuorlaColors colors() const { return m_current.colours; }
    [[nodiscard]] QColor background() const { return m_current.scheme.background; }
    [[nodiscard]] QColor primary() const { return m_current.scheme.primary; }
    [[nodiscard]] QColor onPrimary() const { return m_current.scheme.onPrimary; }
    [[nodiscard]] QColor primaryContainer() const { return m_current.scheme.primaryContainer; }
    [[nodiscard]] QColor onPrimaryContainer() const { return m_current.scheme.onPrimaryContainer; }
    [[nodiscard]] QColor secondary() const { return m_current.scheme.secondary; }
    [[nodiscard]] QColor secondaryContainer() const { return m_current.scheme.secondaryContainer; }
    [[nodiscard]] QColor onSecondaryContainer() const { return m_current.scheme.onSecondaryContainer; }
    [[nodiscard]] QColor tertiaryContainer() const { return m_current.scheme.tertiaryContainer; }
    [[nodiscard]] QColor surface() const { return m_current.scheme.surface; }
    [[nodiscard]] QColor surfaceLowest() const { return m_current.scheme.surfaceContainerLowest; }
    [[nodiscard]] QColor surfaceHigh() const { return m_current.scheme.surfaceContainerHigh; }
    [[nodiscard]] QColor surfaceHighest() const { return m_current.scheme.surfaceContainerHighest; }
    [[nodiscard]] QColor errorContainer() const { return m_current.scheme.errorContainer; }
    [[nodiscard]] QColor onErrorContainer() const { return m_current.scheme.onErrorContainer; }
    [[nodiscard]] QColor onSurface() const { return m_current.scheme.onSurface; }
    [[nodiscard]] QColor onSurfaceVariant() const { return m_current.scheme.onSurfaceVariant; }
    [[nodiscard]] QColor outline() const { return m_current.scheme.outline; }
    [[nodiscard]] QColor outlineVariant() const { return m_current.scheme.outlineVariant; }
    [[nodiscard]] QColor error() const { return m_current.scheme.error; }
    [[nodiscard]] bool cardShadowShown() const { return !m_current.cardShadow().isEmpty(); }
    [[nodiscard]] static QColor cardShadowColor();
    [[nodiscard]] static QString bodyFont();
    [[nodiscard]] static QString displayFont();
    [[nodiscard]] static QString iconFont();
    [[nodiscard]] static QColor gold() { return QColor::fromRgba(0xFFF2A33A); }
    [[nodiscard]] static QColor cream() { return QColor::fromRgba(0xFFFBF8F2); }
    [[nodiscard]] static QColor mint() { return QColor::fromRgba(0xFF7FC8B2); }

Q_SIGNALS:
    void changed();

private:
    void refresh();
    void step();

    QPointer<AppState> m_state;
    ThemeData m_current;
    ThemeData m_from;
    ThemeData m_target;
    // A plain timer, not a property animation: the window's animation driver only ticks while
    // something in the scene asks for frames, and a theme change alone does not.
    QTimer m_blend;
    QElapsedTimer m_blendClock;
};

/** Gives QML the one theme as the singleton `Theme`, so C++ and the screens share it. */
struct ThemeScope {
    Q_GADGET
    QML_FOREIGN(quorla::Theme)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

public:
    static Theme* create(QQmlEngine* engine, QJSEngine* scriptEngine);
};

} // namespace quorla
