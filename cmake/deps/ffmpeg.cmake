# Movie playback and the demo movie's encoder: demuxing, decoding, scaling and resampling.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)
list(APPEND KZ_PLATFORM_LIBS PkgConfig::FFMPEG)
