#include "app/input/pad_nodes.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>

struct PadNodes::Node {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    // Let go later: a node may be forgotten by whatever its own wake ran.
    ~Node() {
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(fd);
    }
};

PadNodes::PadNodes(std::function<void()> node, std::function<void()> folder)
    : node_(std::move(node)), folderChanged_(std::move(folder)) {}

PadNodes::~PadNodes() {
    nodes_.clear();
    if (folderNotifier_) folderNotifier_->setEnabled(false);
    if (folder_ >= 0) ::close(folder_);
}

bool PadNodes::WatchFolder(const QString& folder) {
    if (folder_ >= 0) return true;
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return false;
    if (::inotify_add_watch(fd, QFile::encodeName(folder).constData(),
                            IN_CREATE | IN_DELETE | IN_ATTRIB) < 0) {
        ::close(fd);
        return false;
    }
    folder_ = fd;
    folderNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(folderNotifier_, &QSocketNotifier::activated, this, &PadNodes::DrainFolder);
    return true;
}

bool PadNodes::Watch(int id, const QString& path) {
    Forget(id);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    auto node = std::make_unique<Node>();
    node->fd = fd;
    node->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(node->notifier, &QSocketNotifier::activated, this, [this, id] { Drain(id); });
    nodes_[id] = std::move(node);
    return true;
}

void PadNodes::Forget(int id) {
    nodes_.erase(id);
}

bool PadNodes::Watched(int id) const {
    const auto node = nodes_.find(id);
    return node != nodes_.end() && node->second->notifier->isEnabled();
}

void PadNodes::Drain(int id) {
    const auto node = nodes_.find(id);
    if (node == nodes_.end()) return;
    // Whole events of the node's own size fit many times over.
    char bytes[4096];
    ssize_t got;
    while ((got = ::read(node->second->fd, bytes, sizeof bytes)) > 0) {
    }
    // The node has gone (ENODEV), or the file ended: nothing more will come.
    if (got == 0 || (errno != EAGAIN && errno != EINTR)) node->second->notifier->setEnabled(false);
    node_();
}

void PadNodes::DrainFolder() {
    char bytes[4096];
    while (::read(folder_, bytes, sizeof bytes) > 0) {
    }
    folderChanged_();
}
