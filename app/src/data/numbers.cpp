// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers.h"

#include <QLocale>

namespace quorla {

QString countText(qint64 n)
{
    // Fixed rather than the system's locale: every text of the program is en-US.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale.toString(n);
}

QString countOf(qint64 n, const char* one, const char* many)
{
    return countText(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

} // namespace quorla
