// Leaks inside system libraries that SDL loads (D-Bus, fontconfig, X11, ALSA) are not ours to fix.
// LeakSanitizer reads this list in sanitized builds; the game and the tests link this same file, so a
// window run ends the way a test run does.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\nleak:libX11.so\nleak:libasound.so\n";
}

#if defined(__SANITIZE_ADDRESS__)
// Libraries that SDL loads and unloads again (the GL driver, sound plugins) would leave their leaks
// without a library name to match; kept loaded, they are named and suppressed like the rest.
extern "C" int dlclose(void*) { return 0; }
#endif

// The count of suppressed leaks at exit is no output of the game's: standard error keeps the game's own lines.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
