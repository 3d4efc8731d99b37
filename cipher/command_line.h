// A tool's command line: the files to shift, or a request that is answered on the terminal
// without a window: --help, --version, or an option the tool does not know.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "catalogue.h"
#include "cipher/shift.h"

namespace kestrom::cipher {

struct CommandLine {
    enum class Request { Shift, Help, Version, UnknownOption };
    Request request = Request::Shift;
    std::vector<std::string> files;  // for Shift, in the order given; none: ask in the input box
    std::string option;              // for UnknownOption, as given
};

// Reads the arguments after the program's name. The first of -h/--help, --version or an unknown
// option decides the request; "--" ends the options, so that every argument after it is a file,
// and a lone "-" is a file too.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// Answers a request other than Shift for the tool that shifts in direction `d`, in `language`:
// the usage or the version on `out`, or a line naming the unknown option and the usage on `err`.
// Returns the exit status: 0, or 2 for an unknown option.
int answerOnTerminal(const CommandLine& command, Direction d, const Language& language,
                     std::ostream& out, std::ostream& err);

}  // namespace kestrom::cipher
