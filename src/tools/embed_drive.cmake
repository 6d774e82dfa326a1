# Writes the files below DRIVE into the source file OUTPUT, so that the programs carry them along.
file(GLOB_RECURSE files RELATIVE ${DRIVE} ${DRIVE}/*)
set(rows "")
foreach(file IN LISTS files)
  string(REGEX MATCH "^([^/]+)/(.+)" ignored ${file})
  set(name ${CMAKE_MATCH_2})
  string(COMPARE EQUAL ${CMAKE_MATCH_1} simulator simulator_only)
  file(READ ${DRIVE}/${file} content)
  string(APPEND rows "    {\"${name}\", ${simulator_only} != 0, R\"drive(${content})drive\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"platform/drive_image.h\"
namespace mirvo::platform {
constexpr DriveFile files[] = {
${rows}};
const std::span<const DriveFile> drive_image = files;
}
")
