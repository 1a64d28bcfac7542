# The fuzz targets' build (tests/fuzz): libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer, which
# needs clang (Debian's clang and libclang-rt-14-dev; tools/setup-deps.sh fuzz installs them). Every library is
# built with the fuzzer's coverage, so that the fuzzer sees the readers' branches, not only the targets'.
# Clang 14's `function` check together with the fuzzer refuses to build some coroutines, so it is left out
# rather than the optimisation level changed.
option(PARLUNE_FUZZ "Build the fuzz targets with clang's libFuzzer (tests/fuzz)" OFF)

if(PARLUNE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "PARLUNE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined
                        -fno-sanitize=function -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
