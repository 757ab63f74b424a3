# GTK 3 draws the key configuration program's dialog. Only that program links it, so it is
# not added to KZ_PLATFORM_LIBS: keytool/CMakeLists.txt links PkgConfig::GTK3 itself.
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
