# Writes OUTPUT: a C++ table of the resource FILES, each named <type>_<id>[_words].<ext>.
set(body "")
set(table "")
set(index 0)
foreach(file ${FILES})
  get_filename_component(name ${file} NAME)
  if(NOT name MATCHES "^([A-Za-z]+)_([0-9]+)")
    message(FATAL_ERROR "resource file name without <type>_<id>: ${name}")
  endif()
  string(TOUPPER ${CMAKE_MATCH_1} type)
  set(id ${CMAKE_MATCH_2})
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "static const unsigned char kResource${index}[] = {${bytes}};\n")
  string(APPEND table "    {L\"${type}\", ${id}, kResource${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
if(index EQUAL 0)
  set(table "    {L\"\", -1, nullptr, 0},\n")
endif()
file(WRITE ${OUTPUT}.tmp
"// Generated from resources/ by embed.cmake; do not edit.
#include \"resources/embedded_resources.h\"

#include \"platform/res/resources.h\"

${body}
static const EmbeddedResource kEmbedded[] = {
${table}};

void RegisterEmbeddedResources() { RegisterResources(kEmbedded, sizeof kEmbedded / sizeof kEmbedded[0]); }
")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
