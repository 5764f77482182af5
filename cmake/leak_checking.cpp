// Linked into every program that is built with the address sanitizer.

/// The graphics driver keeps a little memory for good. Were it unloaded, that memory would look leaked.
extern "C" int dlclose(void*) { return 0; }

/// SDL asks the desktop's message bus about the screen saver, and that library never frees all of its own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// No honest allocation of the game comes near a gigabyte, and one that does was asked for by a file's bytes.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=1024"; }
