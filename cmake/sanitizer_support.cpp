// Linked into every program of a sanitizer build. The system's graphics and desktop libraries never free some of
// what they allocate; these hooks keep the leak report to our own code.

// A library that has been unloaded has no name left for a suppression to match.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
