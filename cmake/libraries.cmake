# Every outside library, as a target lib::<name>. Their Debian packages are listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Include folders are global and definitions are dropped, so that all targets can share the precompiled headers.
function(veyrin_library name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(lib::${name} INTERFACE IMPORTED)
  target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
  include_directories(SYSTEM ${${name}_INCLUDE_DIRS})
endfunction()

veyrin_library(sdl sdl2 SDL2_mixer)
veyrin_library(gles glesv2)
veyrin_library(text freetype2 harfbuzz libunibreak)
veyrin_library(images spng libturbojpeg)
veyrin_library(video libavcodec libavformat libavutil libswscale)
veyrin_library(curl libcurl)
veyrin_library(httplib cpp-httplib)
veyrin_library(xml pugixml)
veyrin_library(fmt fmt)
veyrin_library(crypto openssl)
veyrin_library(zip zlib libzip)
veyrin_library(sqlite sqlite3)
veyrin_library(svg librsvg-2.0 cairo)
veyrin_library(gtest gmock gtest)

find_library(BOX2D_LIBRARY box2d REQUIRED)
add_library(lib::box2d INTERFACE IMPORTED)
target_link_libraries(lib::box2d INTERFACE ${BOX2D_LIBRARY})

# The shared library was built with these, and its header must agree.
add_compile_options(${httplib_CFLAGS_OTHER})
