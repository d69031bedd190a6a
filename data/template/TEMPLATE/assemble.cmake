# cmake -DCLI=kestrane-cli -DPARTS=dir -DDATA=data -DWORK=dir -P assemble.cmake
# Builds the template game in WORK: an empty game, the resource parts added (each file's name
# gives its type and number), the scripts compiled in dependency order; then puts the game and
# the class system's object files into DATA/template, so that a new game compiles its scripts
# against the class system it was copied with. The game has no parser, so no vocab.900: the
# interpreter refuses that vocabulary in an SCI0 game, and the compiler needs it only for said
# strings, which these scripts have none of. A last rebuild drops the class and selector tables
# each compile superseded.
set(scripts obj view game dialog main)

function(cli)
  execute_process(COMMAND ${CLI} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "kestrane-cli ${ARGN} failed:\n${out}${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
cli(new-game ${WORK} --empty)
file(WRITE ${WORK}/resource.001 "")
file(GLOB parts ${PARTS}/*.0* ${PARTS}/*.9*)
cli(add ${WORK} ${parts} --package 1)
file(COPY ${DATA}/template/src DESTINATION ${WORK})
foreach(script ${scripts})
  cli(compile ${WORK} ${WORK}/src/${script}.sc --include ${DATA}/include)
endforeach()
cli(rebuild ${WORK})

foreach(file resource.map resource.001)
  file(COPY_FILE ${WORK}/${file} ${DATA}/template/${file} ONLY_IF_DIFFERENT)
endforeach()
foreach(script ${scripts})
  file(COPY_FILE ${WORK}/src/${script}.sco ${DATA}/template/src/${script}.sco ONLY_IF_DIFFERENT)
endforeach()
