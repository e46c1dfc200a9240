# Compiler, linker and output settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/brisklane)

# g++ 12 reports -Wrestrict and -Wmaybe-uninitialized falsely inside std::string and std::optional.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-restrict
                    -Wno-maybe-uninitialized -pthread)
add_link_options(-pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)

if(BRISKLANE_SANITIZERS)
    add_compile_options(-fsanitize=${BRISKLANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${BRISKLANE_SANITIZERS})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # These settings let checkouts share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED GLOBAL)

# Programs find their content beside themselves, laid out as in an installed tree.
set(BRISKLANE_SHARE_DIR ${PROJECT_BINARY_DIR}/share/brisklane)
file(MAKE_DIRECTORY ${BRISKLANE_SHARE_DIR}/built)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${BRISKLANE_SHARE_DIR}/authored SYMBOLIC)
