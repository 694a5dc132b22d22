find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf fontconfig)
pkg_check_modules(FORMATS REQUIRED IMPORTED_TARGET pugixml libcurl zlib)
pkg_check_modules(UTILITIES REQUIRED IMPORTED_TARGET libcrypto zlib muparser)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib openssl)
# How each language writes its figures.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)

# Only the include folders of a library are passed on: its definitions would spoil the shared precompiled header.
foreach(library SDL FORMATS UTILITIES ICU)
    set_property(TARGET PkgConfig::${library} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endforeach()

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::SDL PkgConfig::FORMATS box2d::box2d Threads::Threads)
add_library(publisher_libraries INTERFACE)
target_link_libraries(publisher_libraries INTERFACE PkgConfig::ICU)
add_library(app_libraries INTERFACE)
target_link_libraries(app_libraries INTERFACE PkgConfig::UTILITIES)
