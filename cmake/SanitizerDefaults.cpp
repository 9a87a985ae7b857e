// Linked into every program of the check build, so that it behaves the same however it is started.
// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizer runtime looks these names up.

/// Mesa's driver is unloaded before the leak check runs, and leaves a few blocks behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Watching returned stack frames doubles the time of every test. ASAN_OPTIONS can switch it back on.
extern "C" const char* __asan_default_options() {
    return "detect_stack_use_after_return=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// NOLINTEND(bugprone-reserved-identifier)
