#pragma once

class QLineEdit;

// A name entered the arcade way, with a game controller: a cursor stands on
// one of the three characters (or on the free place after a shorter name),
// up and down go through the characters, left and right move the cursor, and
// Delete takes out the character under it. The cursor is the edit box's own
// selection of that character, so the keyboard and the mouse go on from
// wherever the controller left it, and the other way round.
enum class ArcadeKey { Up, Down, Left, Right, Delete, Confirm };

// What up goes through, in this order, and down the other way round.
inline constexpr char ArcadeCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .-!?&";

// Applies a key other than Confirm to the edit box. A name the box's own
// rules refuse is never made: up and down pass over characters it refuses.
void ArcadeEdit(QLineEdit& edit, ArcadeKey key);
