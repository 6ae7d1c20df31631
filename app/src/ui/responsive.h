// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QQmlEngine>

#include <limits>

namespace quorla {

/** Page widths that follow the window: wide windows get wider pages and reading columns. */
class Responsive : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double wideFrom = 1000;

    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static bool wide(double screenWidth) { return screenWidth >= wideFrom; }
    /** Unlimited (infinity) on narrow windows. */
    Q_INVOKABLE [[nodiscard]] static double pageMaxWidth(double screenWidth)
    {
        return wide(screenWidth) ? 1400 : std::numeric_limits<double>::infinity();
    }
    Q_INVOKABLE [[nodiscard]] static double readingWidth(double screenWidth, double narrow = 560)
    {
        return wide(screenWidth) ? 900 : narrow;
    }
};

} // namespace quorla
