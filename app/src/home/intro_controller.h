// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QQmlEngine>

namespace quorla {

/** The introduction's texts that depend on this build. */
class IntroController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** The closing line naming where the terms and privacy policy are published. */
    Q_PROPERTY(QString termsLine READ termsLine CONSTANT)

public:
    using QObject::QObject;
    [[nodiscard]] static QString termsLine();
};

} // namespace quorla
