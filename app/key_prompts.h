#pragma once

class Bindings;
class QLabel;

// The words of the main window that name a key, naming the player's: the
// ready state's prompt ("Enter 押ス") and the pause cover's ("P 押ス", or its
// button where a controller was used last, "Start 押ス"). A key or a button
// of the player's own is named by its first, in the same words, cut short
// where its name is too long for the label.
void ShowKeyPrompts(QLabel* prompt, QLabel* cover, const Bindings& bindings, bool padLast);
