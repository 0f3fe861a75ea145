#pragma once

#include <chrono>

// Ends the process with `status` if it is still there `deadline` from now.
// Once the game has closed and saved, what is left is the toolkit taking
// down its connection to the desktop, and Qt 6.4's Wayland platform can wait
// there for ever: its event thread waits for a read that no thread will do.
// The window is gone by then, and the player would not see a process that
// stays. Whatever is still in the stdio buffers is not written then, so
// they are flushed before this is called.
void EndProcessAfter(std::chrono::milliseconds deadline, int status);
