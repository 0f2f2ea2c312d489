# Writes the include that gives nimbrel-k5's page the options of each of its commands, as each
# command's own --help lists them: the commands come from the program's --help ("Commands:"), and
# help2man turns each command's --help into the same *roff it makes of the program's own.
#   cmake -DPROGRAM=nimbrel-k5 -DHELP2MAN=help2man -DOUTPUT=commands.h2m -P CommandOptions.cmake
set(ENV{LC_ALL} C)
set(ENV{LANGUAGE} en)
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\nCommands:\n(  [^\n]*\n)+" listed "${help}")
string(REGEX MATCHALL "\n  [a-z]+" commands "${listed}")
list(TRANSFORM commands STRIP)
if(NOT commands)
    message(FATAL_ERROR "${PROGRAM} --help lists no commands:\n${help}")
endif()
set(include "[COMMAND OPTIONS]\n")
foreach(command ${commands})
    execute_process(COMMAND ${HELP2MAN} --no-info --no-discard-stderr --version-string=${command}
                            "--help-option=${command} --help" ${PROGRAM}
                    OUTPUT_VARIABLE page COMMAND_ERROR_IS_FATAL ANY)
    # What help2man makes of the command's --help below its name and usage: the command's
    # words, its options and its arguments.
    string(REGEX REPLACE "^.*\n\\.SH DESCRIPTION\n" "" body "${page}")
    string(REGEX REPLACE "\n\\.SH [^\n]*" "" body "${body}")
    # A command's own headings (its arguments) sit below the command's heading.
    string(REGEX REPLACE "\n\\.SS (\"[^\n]*\")" "\n.PP\n.B \\1" body "${body}")
    string(APPEND include ".SS \"nimbrel\\-k5 ${command}\"\n${body}\n")
endforeach()
file(WRITE ${OUTPUT} "${include}")
