# The X server's own view of the game window (SDL's can be wrong in full screen without a
# window manager).
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
list(APPEND KZ_PLATFORM_LIBS PkgConfig::X11)
