// SPDX-License-Identifier: GPL-3.0-or-later
// A small filesystem of its own for a test that needs a disk that fills up: a size-limited tmpfs
// mounted on a temporary folder (which needs the rights to mount; tests skip without them).
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace quorla::fixtures {

class SmallDisk {
public:
    explicit SmallDisk(int kibibytes)
    {
        if (!m_dir.isValid())
            return;
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=%1k").arg(kibibytes), QStringLiteral("tmpfs"),
                                              m_dir.path()});
        m_mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    ~SmallDisk()
    {
        if (!m_mounted)
            return;
        QProcess unmount;
        unmount.start(QStringLiteral("umount"), {m_dir.path()});
        unmount.waitForFinished(10000);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    [[nodiscard]] bool mounted() const { return m_mounted; }
    [[nodiscard]] QString path(const QString& name = {}) const
    {
        return name.isEmpty() ? m_dir.path() : QDir(m_dir.path()).filePath(name);
    }

    /** Takes every byte that is left, in a file of its own. */
    void fill()
    {
        QFile filler(path(QStringLiteral("filler-%1").arg(m_fillers++)));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        // The last blocks go to the disk only when the file closes; a part block may still fit.
        filler.close();
        QFile crumbs(path(QStringLiteral("filler-%1").arg(m_fillers++)));
        if (crumbs.open(QIODevice::WriteOnly))
            while (crumbs.write("x", 1) == 1 && crumbs.flush()) {
            }
    }
    /** Gives the room back. */
    void makeRoom()
    {
        for (int i = 0; i < m_fillers; ++i)
            QFile::remove(path(QStringLiteral("filler-%1").arg(i)));
        m_fillers = 0;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    int m_fillers = 0;
};

} // namespace quorla::fixtures
