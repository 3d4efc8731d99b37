/*
 * Writes the harness and the pupil's program to temporary files, runs python3 on the harness with
 * the disc count as its argument and the program on standard input, and feeds everything python3
 * prints to a RunRecordReader, whose events are returned.
 */
#include "program_runner.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kestrom::test {

namespace {

std::string writeTemporary(const std::string& text, const char* name) {
    // mkdtemp replaces the six X's in place, so each call gets its own folder.
    char folder[] = "/tmp/kestrom-run-XXXXXX";
    if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder");
    const std::string path = std::string(folder) + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace

std::vector<RunEvent> runInPython(const std::string& program, int discs) {
    const std::string harness = writeTemporary(std::string(programHarness()), "harness.py");
    const std::string source = writeTemporary(program, "program.py");
    // -I keeps python3 from reading environment variables or the user's site directory.
    const std::string command =
        std::string(kPython) + " -I " + harness + " " + std::to_string(discs) + " < " + source;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("python3 does not start");
    RunRecordReader reader;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        reader.feed(std::string_view(buffer, got));
    pclose(pipe);
    // Finished only after pclose has waited for python3 to exit.
    reader.finish();
    std::remove(harness.c_str());
    std::remove(source.c_str());
    return reader.events();
}

}  // namespace kestrom::test
