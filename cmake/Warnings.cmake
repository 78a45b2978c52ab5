# Every target of ours compiles warning-free under GCC and Clang. Our presets and CI make warnings
# errors; a plain configure does not, so a newer compiler or a distribution's flags still build.
option(VIROLA_WERROR "Treat compiler warnings as errors" OFF)
add_library(virola_warnings INTERFACE)
add_library(virola::warnings ALIAS virola_warnings)
target_compile_options(virola_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                                                 $<$<BOOL:${VIROLA_WERROR}>:-Werror>)
