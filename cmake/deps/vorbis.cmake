# Ogg Vorbis: the music decoder (vorbisfile) and, for the data writer, the encoder.
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbisenc vorbis ogg)
list(APPEND KZ_PLATFORM_LIBS PkgConfig::VORBIS)
