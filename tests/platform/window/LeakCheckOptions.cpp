// Mesa's GL driver and SDL's video back end keep allocations until the process ends and are
// unloaded before the sanitizer's leak check runs, so their frames cannot be named in
// suppressions; these tests leave leak checking off (address errors are still caught).
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
