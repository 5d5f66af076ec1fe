# cmake -DIN=modules/<name>.m -DOUT=<file> -P help_text.cmake
#
# Writes the help block of a module's help file (the comment lines after its
# function line, each without its leading '%') as a C++ raw string literal,
# the docstring of the native function: `help <name>` then shows the same
# text through the .oct as through the .m beside the .mex.
file(STRINGS ${IN} lines)
set(text "")
set(state before)
foreach(line IN LISTS lines)
  if(state STREQUAL "before")
    if(line MATCHES "^function ")
      set(state inside)
    endif()
  elseif(state STREQUAL "inside")
    if(line MATCHES "^%(.*)$")
      string(APPEND text "${CMAKE_MATCH_1}\n")
    else()
      break()
    endif()
  endif()
endforeach()
set(content "R\"help_text(${text})help_text\"\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE ${OUT} "${content}")
