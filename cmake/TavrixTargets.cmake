# One helper per target kind, so every library, program and test gets the same flags.

function(tavrix_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
  if(TAVRIX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# tavrix_library(name [DEPS lib...]) builds every .cpp of the calling folder into a static library.
function(tavrix_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  # The product areas call each other in cycles; repeat the cycle on the link line.
  set_target_properties(${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
  tavrix_warnings(${name})
endfunction()

# tavrix_program(name [DEPS lib...]) builds every .cpp of the calling folder into a program.
function(tavrix_program name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  tavrix_warnings(${name})
endfunction()

# tavrix_test(name [DEPS lib...]) builds every .cpp of the calling folder into one GoogleTest
# program and registers it with CTest. Tests find their fixtures through TAVRIX_FIXTURES.
function(tavrix_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TAVRIX_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    TAVRIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  tavrix_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
endfunction()

# tavrix_bench(name [DEPS lib...]) builds every .cpp of the calling folder into a benchmark program.
function(tavrix_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  tavrix_warnings(${name})
endfunction()
