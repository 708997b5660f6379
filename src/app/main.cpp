/*
 * Guards the standard streams first, then parses the command line and either exits with the
 * parser's code or runs the application.
 */
#include "app/Application.hpp"
#include "app/CommandLine.hpp"
#include "app/StandardStreams.hpp"

int main(int argc, char** argv) {
    quarry::StandardStreams::Guard();
    const quarry::CommandLine::Result parsed = quarry::CommandLine::Parse(argc, argv);
    if (!parsed.options) {
        return parsed.exitCode;
    }
    return quarry::Application(*parsed.options).Run();
}
