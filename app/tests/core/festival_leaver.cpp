// SPDX-License-Identifier: GPL-3.0-or-later
// Child process of tst_host_audio: starts the device voice, asks it to make a long text ahead and
// leaves after the given milliseconds, while the voice's thread is still making it. The process
// must end as a program that quits ends: with status 0, not in a crash inside the voice.
#include "../fakes/run_task.h"
#include "festival_synthesizer.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace quorla;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool ok = false;
    const int milliseconds = argc == 2 ? QString::fromLocal8Bit(argv[1]).toInt(&ok) : 0;
    if (!ok || milliseconds < 0) {
        std::fprintf(stderr, "usage: festival_leaver MILLISECONDS\n");
        return 2;
    }
    FestivalSynthesizer voice;
    fixtures::run(voice.setLanguage(QStringLiteral("en-US")));
    QString text;
    for (int i = 1; i <= 12; ++i)
        text += QStringLiteral("Sentence number %1 is a long one, made ahead while the child looks at the question. ").arg(i);
    voice.prepare(text);
    QTimer::singleShot(milliseconds, &app, &QCoreApplication::quit);
    return app.exec();
}
