# The libraries, all of them Debian packages that scripts/setup installs.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(library cairo cpp-httplib fmt fontconfig gmock libcrypto libcurl librsvg-2.0 libwebp libzip openal pugixml re2 sdl2
                SDL2_ttf sndfile spdlog stb theoradec theoraenc yaml-cpp)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
endforeach()
