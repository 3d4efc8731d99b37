// The tools' options and what they print.

#include "cipher/command_line.h"

#include "cipher/tool_words.h"

namespace kestrom::cipher {

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    CommandLine command;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            options = false;
        } else if (!options || argument.size() < 2 || argument[0] != '-') {
            command.files.push_back(argument);
        } else if (command.request == CommandLine::Request::Shift) {
            if (argument == "-h" || argument == "--help") {
                command.request = CommandLine::Request::Help;
            } else if (argument == "--version") {
                command.request = CommandLine::Request::Version;
            } else {
                command.request = CommandLine::Request::UnknownOption;
                command.option = argument;
            }
        }
    }
    return command;
}

int answerOnTerminal(const CommandLine& command, Direction d, const Language& language,
                     std::ostream& out, std::ostream& err) {
    // The command keeps its Chinese name whatever the language: it is the name typed.
    const std::string name = toolWordsIn(sourceLanguage(), d).name;
    const ToolWords words = toolWordsIn(language, d);
    const std::string usage = fill(words.usage, {name, std::to_string(kKey)}) + "\n";
    if (command.request == CommandLine::Request::Help) {
        out << usage << std::flush;
        return 0;
    }
    if (command.request == CommandLine::Request::Version) {
        out << name << " (Kestrom) " << KESTROM_VERSION << "\n" << std::flush;
        return 0;
    }
    err << fill(words.unknownOption, {name, command.option}) << "\n" << usage << std::flush;
    return 2;
}

}  // namespace kestrom::cipher
