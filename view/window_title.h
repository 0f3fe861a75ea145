#pragma once

class QWidget;

// The window manager (title, task bar, window switcher) shows the
// application's title for `window`, whatever the window's own caption, which
// the game keeps for itself.
void ShowApplicationTitle(QWidget* window);
