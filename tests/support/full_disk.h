#pragma once
// A folder on a disk of its own that is full: a small tmpfs mounted there
// and filled, until it goes. Mounting needs root (CI runs as root).

#include <sys/mount.h>

#include <QDir>
#include <QFile>

class FullDisk {
  public:
    explicit FullDisk(const QString& folder) : folder_(QFile::encodeName(folder)) {
        mounted_ = QDir().mkpath(folder) &&
                   ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=16k") == 0;
        if (!mounted_) return;
        QFile filler(folder + "/filler");
        if (!filler.open(QIODevice::WriteOnly)) return;
        while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
        }
    }
    ~FullDisk() {
        if (mounted_) ::umount(folder_.constData());
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }

  private:
    QByteArray folder_;
    bool mounted_ = false;
};
