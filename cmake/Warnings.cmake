# Every target of ours compiles warning-free under GCC and Clang.
add_library(virola_warnings INTERFACE)
target_compile_options(virola_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Werror)
