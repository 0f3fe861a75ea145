#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "app/input/bindings.h"
#include "app/input/pad_routing.h"

class BoxRows;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;

// The dialog "Controls": every command the player binds, each with two
// places for its keys and two for a controller's buttons. Enter (or A) on
// a place waits for the new key (or button), which takes it; Delete (or X)
// clears it. A key another command has is refused, and the message names
// that command; so is a change that leaves a command without a key (or
// without a button where it has one by default). Presets set the four keys
// of play (the arrows, WASD, ZQSD), and "Restore Defaults" all of them.
// The arrows go from place to place, a controller's D-pad likewise; Escape
// (or B) leaves it unchanged, OK takes what it shows. In the language the
// game speaks, whole on the screen: its words as large as its owner's where
// they fit, smaller only where the screen leaves no other way. It opens
// centred over the game.
class TBindingsDialog : public QDialog, public PadTaker {
    Q_OBJECT

  public:
    TBindingsDialog(QWidget* owner, const Bindings& bindings);

    // The keys and buttons as the dialog shows them now.
    const Bindings& Chosen() const { return chosen_; }

    bool TakePadPress(PadPress press) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // A place of a command's keys or buttons: the first or the second.
    struct Place {
        Command command;
        bool pad;
        int index;
        QPushButton* button;
    };

    void AddPlaces(BoxRows& rows, Command command);
    void Listen(size_t place);
    void StopListening(const QString& message);
    void TakeKey(const KeyChord& key);
    void TakeButton(PadButton button);
    void Clear(size_t place);
    void Preset(const std::vector<std::vector<KeyChord>>& keys);
    void Refresh();
    void Say(const QString& message);
    std::optional<size_t> FocusedPlace() const;
    void MoveFocus(int key);

    Bindings chosen_;
    std::vector<Place> places_;
    std::optional<size_t> listening_;
    QLabel* message_ = nullptr;  // what the player is asked or told, else how it works
    QHBoxLayout* bottom_ = nullptr;
    QSpacerItem* presetsGap_ = nullptr;  // between the presets and the dialog's own buttons
};
