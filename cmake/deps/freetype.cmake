# Text: FreeType draws the glyphs, fontconfig finds the font file for a face name.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
list(APPEND KZ_PLATFORM_LIBS PkgConfig::FREETYPE PkgConfig::FONTCONFIG)
