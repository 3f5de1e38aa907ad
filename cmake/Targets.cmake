# How every target of this project is compiled, and the functions that declare one.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Werror)
# Designated initialisers leave out the members that keep their default.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ 12 reports overlapping copies inside std::string that cannot happen (GCC bug 105651).
    add_compile_options(-Wno-restrict)
endif()

set(ZORV_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
if(ZORV_SANITIZE)
    add_compile_options(-fsanitize=${ZORV_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ZORV_SANITIZE})
endif()

# zorv_library(<name> SOURCES <file>... [USES <target>...] [HIDES <target>...])
# The static library zorv::<name> of one folder. USES shows in its headers, HIDES does not.
function(zorv_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;HIDES")
    add_library(zorv_${name} STATIC ${arg_SOURCES})
    add_library(zorv::${name} ALIAS zorv_${name})
    target_include_directories(zorv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zorv_${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

# zorv_test(<name> SOURCES <file>... USES <target>...)
# The program <name>_test of one folder; CTest sees each of its tests as <name>.Suite.Test.
function(zorv_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name}_test ${arg_SOURCES})
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test)
    target_include_directories(${name}_test PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_test PRIVATE ${arg_USES} GTest::gtest_main)
    # Optimising the test code itself would only cost build time.
    target_compile_options(${name}_test PRIVATE -O0)
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 300)
endfunction()
