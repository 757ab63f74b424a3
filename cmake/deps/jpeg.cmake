# JPEG pictures: libjpeg-turbo stands in for the component library's picture object.
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
list(APPEND KZ_PLATFORM_LIBS PkgConfig::JPEG)
