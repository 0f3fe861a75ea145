#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <optional>
#include <vector>

#include "app/recording_entry.h"
#include "records/recordings/game_history.h"

class BoxRows;
class QLabel;
class QTreeWidget;

// The games kept in the history, the newest first: when each ended, its
// score and length, and a mark for one whose score entered the table (the
// place it took) or a practice game. Beside them the player's figures over
// them, practice games left out, and a chart of the last scores. Each game
// is marked ✓ where it plays as recorded and ✗ where not, the chosen one's
// reason under the list: the first screenful checked as the view opens, the
// rest while it is open. A game is watched from here by Enter, the Watch
// button or a double click, and so a controller's A; its code copied, or
// its animated picture exported, by the buttons beside; Escape, Close and
// B leave. It opens over the game in the
// language the game speaks, whole: its words as large as the window's where
// the screen has room for them, smaller where it has not, the figures in
// columns side by side where that fits better. The list shows VisibleGames
// at a time and scrolls through the rest.
class TGamesView : public QDialog {
    Q_OBJECT

  public:
    static constexpr int VisibleGames = 14;

    TGamesView(QWidget* owner, const std::vector<KeptGame>& newestFirst);

    // What the player chose: watching a game; nothing when they left.
    const std::optional<Asked>& Chosen() const { return chosen_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FillList(const std::vector<KeptGame>& newestFirst);
    static void AddFigures(BoxRows& rows, const HistoryStats& stats);
    // What the current game offers, the k-th: watching it, its code, its picture.
    void ChooseForCurrent(size_t offer);
    // Checks the next game not checked yet; false once all are.
    bool CheckNext();
    void ShowMark();

    QTreeWidget* list_ = nullptr;
    QLabel* mark_ = nullptr;               // the current game's mark in full
    std::vector<RecordingEntry> entries_;  // the list's games, in its order
    std::vector<QString> marks_;           // theirs, once checked
    size_t checked_ = 0;                   // the games checked, from the top
    QTimer checker_;
    std::optional<Asked> chosen_;
};
