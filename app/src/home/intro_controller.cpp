// SPDX-License-Identifier: GPL-3.0-or-later
#include "intro_controller.h"

#include "quorla_config.h"

#include <QUrl>

namespace quorla {

QString IntroController::termsLine()
{
    // People read a bare host name more easily than a full address.
    const QUrl site(QString::fromUtf8(config::website));
    const QString shown = site.host().isEmpty() ? site.toString() : site.host();
    return QStringLiteral("By using Quorla you agree to our Terms and Privacy Policy at %1.").arg(shown);
}

} // namespace quorla
