# Helpers that keep the folder layout and the build in step: every folder is
# one static library made of the sources it holds, every tests/<folder>/tst_*.cpp
# is one Qt Test executable registered with CTest, every bench/bench_*.cpp is
# one Google Benchmark executable (built, never run by CTest).

set(RY_WARNINGS -Wall -Wextra)
set(RY_FOLDER_LIBRARIES "" CACHE INTERNAL "")

# The library name of a folder: "equation/options" gives ry_equation_options.
function(ry_library_name folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} "ry_${name}" PARENT_SCOPE)
endfunction()

# ry_layer_library(library FOLDERS folder... DEPENDS dependency...)
# One static library made of the sources the named folders hold. A layer
# without sources yet gives an empty interface library, so that the layers
# above can name it already.
function(ry_layer_library lib)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;DEPENDS" ${ARGN})
  set(sources "")
  foreach(folder ${LAYER_FOLDERS})
    file(GLOB folder_sources CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h
         ${CMAKE_SOURCE_DIR}/${folder}/*.ui ${CMAKE_SOURCE_DIR}/${folder}/*.qrc)
    list(APPEND sources ${folder_sources})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(has_code FALSE)
  foreach(s ${sources})
    if(s MATCHES "\\.cpp$")
      set(has_code TRUE)
    endif()
  endforeach()
  if(has_code)
    add_library(${lib} STATIC ${sources})
    if(RY_UNITY_BUILD)
      set_target_properties(${lib} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endif()
    # The headers uic writes from a layer's forms (ui_X.h) are included by the
    # layer's own headers, so the layers above and the tests need them too.
    target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR}
                               ${CMAKE_CURRENT_BINARY_DIR}/${lib}_autogen/include)
    target_compile_options(${lib} PRIVATE ${RY_WARNINGS})
    target_link_libraries(${lib} PUBLIC ${LAYER_DEPENDS} Qt5::Core Qt5::Gui)
  else()
    add_library(${lib} INTERFACE)
    target_include_directories(${lib} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${lib} INTERFACE ${LAYER_DEPENDS} Qt5::Core Qt5::Gui)
  endif()
  set(RY_FOLDER_LIBRARIES ${RY_FOLDER_LIBRARIES} ${lib} CACHE INTERNAL "")
endfunction()

# ry_folder_library(folder dependencies...)
# A layer of one folder: "equation/options" gives ry_equation_options.
function(ry_folder_library folder)
  ry_library_name(${folder} lib)
  ry_layer_library(${lib} FOLDERS ${folder} DEPENDS ${ARGN})
endfunction()

# ry_add_folder_tests(library)
# Registers every tst_*.cpp of the calling folder. Each test runs offscreen,
# in the C.UTF-8 locale and with its own empty settings folder. A test whose
# source names RY_ALSO_DECIMAL_COMMA (tests/RyTestSupport.h) runs a second
# time under de_DE.UTF-8, where the decimal sign is a comma.
function(ry_add_folder_tests library)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${folder}")
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(source ${tests})
    get_filename_component(name ${source} NAME_WE)
    set(target ${prefix}_${name})
    add_executable(${target} ${source})
    target_compile_options(${target} PRIVATE ${RY_WARNINGS})
    target_link_libraries(${target} PRIVATE ${library} Qt5::Test Qt5::Widgets)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${target} PRIVATE
        RY_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output"
        RY_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        RY_TESTS_DIR="${CMAKE_SOURCE_DIR}/tests")
    ry_register_test(${target} ${target} C.UTF-8)
    file(STRINGS ${source} marker REGEX "RY_ALSO_DECIMAL_COMMA")
    if(marker)
      ry_register_test(${target}_decimal_comma ${target} de_DE.UTF-8)
    endif()
  endforeach()
endfunction()

# A test whose initTestCase skips (QSKIP) runs no case at all: CTest lists
# it as skipped, and its output gives the reason, where the test library's
# exit status alone would count it as passed. Arguments after the locale go
# to the test executable (test function names: only those run).
function(ry_register_test name target locale)
  add_test(NAME ${name}
           COMMAND ${CMAKE_SOURCE_DIR}/cmake/run-test.sh $<TARGET_FILE:${target}> ${ARGN})
  set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=${locale};LANG=${locale}"
      SKIP_REGULAR_EXPRESSION "SKIP   : [A-Za-z0-9_]+::initTestCase\\(\\)"
      TIMEOUT 300)
endfunction()
