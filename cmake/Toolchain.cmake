# The compiler settings that every target shares.

option(OSTREL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(OSTREL_FUZZ "Build the fuzzer, and let it see the paths that an input takes; needs Clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

add_compile_options(-Wall -Wextra -Werror)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)

# A program holds only the part of the kit that it calls, so there is less to load at the start.
add_compile_options("$<$<CONFIG:Release>:-ffunction-sections;-fdata-sections;-fvisibility=hidden>")
add_link_options($<$<CONFIG:Release>:LINKER:--gc-sections>)

if(OSTREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(OSTREL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
    add_link_options(-fuse-ld=mold)
endif()
