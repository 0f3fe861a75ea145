// Linked into the game in the AddressSanitizer build only. Libraries that the
// game or the system's own libraries load at run time (SDL, libpulse, a
// graphics driver that Qt's Wayland platform brings in) are never unloaded:
// LeakSanitizer looks at the memory of a process as it ends, and what an
// unloaded library still held would show as leaks of no library it can name,
// which no suppression can match.
extern "C" int dlclose(void*) {
    return 0;
}
