#pragma once

class QDialog;
class QString;
class QWidget;

// Every error box of the program is shown through here. A box waits for the
// player's OK, unless the program is told to end meanwhile (a quit signal,
// the session ending): then EndErrorBoxes closes it, and from then on no box
// opens at all, so nothing on the screen holds up the end. A text that no
// player acknowledged goes to standard error instead.

// Shows text modally over parent, centred over the game it shows, titled
// with the application's name. True once the player has closed it; false
// when the end closed it or it was never shown.
bool ShowErrorBox(QWidget* parent, const QString& text);

// Shows any other box of the program modally under the same rule: closed by
// EndErrorBoxes, and not shown once the end has begun. True once the player
// has closed it.
bool ShowBox(QDialog& box);

// Closes every open box; later error boxes only write to standard error.
void EndErrorBoxes();
