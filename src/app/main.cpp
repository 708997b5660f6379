#include "app/Application.hpp"
#include "app/CommandLine.hpp"

int main(int argc, char** argv) {
    const quarry::CommandLine::Result parsed = quarry::CommandLine::Parse(argc, argv);
    if (!parsed.options) {
        return parsed.exitCode;
    }
    return quarry::Application(*parsed.options).Run();
}
