# The outside libraries. scripts/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(TBB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(GTest REQUIRED CONFIG)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET glesv2 stb freetype2 libunibreak openal box2d)
pkg_check_modules(DesktopLibraries REQUIRED IMPORTED_TARGET sdl2 libcurl libnotify)
pkg_check_modules(ArtLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0)
pkg_check_modules(TestServer REQUIRED IMPORTED_TARGET cpp-httplib)
# The playtest's hand on the system's own pointer, for play in a real window.
pkg_check_modules(DesktopPointer REQUIRED IMPORTED_TARGET x11 xtst)
