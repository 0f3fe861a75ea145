#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

// Wakes the game when a controller has something to say, so that one left
// untouched costs nothing: each controller's event node is opened a second
// time, on a file of the game's own, and watched; whatever it reports is
// read and thrown away (SDL reads its own file of the node), and `node` is
// called. The folder of the nodes is watched too (inotify): a controller
// plugged in or pulled out calls `folder`.
class PadNodes : public QObject {
  public:
    PadNodes(std::function<void()> node, std::function<void()> folder);
    ~PadNodes() override;
    PadNodes(const PadNodes&) = delete;
    PadNodes& operator=(const PadNodes&) = delete;

    // Watches the folder where nodes come and go; false where it cannot
    // (a machine without it, or no inotify).
    bool WatchFolder(const QString& folder);
    // Watches the node at `path` for the controller `id`; false where it
    // cannot be opened. Any file that can be waited on stands in for a node.
    bool Watch(int id, const QString& path);
    void Forget(int id);
    // Whether `id`'s node is still watched: one that reports an end (pulled
    // out) is not.
    bool Watched(int id) const;

  private:
    struct Node;
    void Drain(int id);
    void DrainFolder();

    std::function<void()> node_;
    std::function<void()> folderChanged_;
    std::map<int, std::unique_ptr<Node>> nodes_;
    int folder_ = -1;
    QSocketNotifier* folderNotifier_ = nullptr;
};
