# Runs before project(): takes clang 19 unless a compiler was asked for.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(NOMBO_CLANG clang++-19)
  if(NOMBO_CLANG)
    set(CMAKE_CXX_COMPILER ${NOMBO_CLANG})
  endif()
endif()
