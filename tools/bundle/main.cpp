/*
 * Runs the bundle tool on standard output and returns its exit code.
 */
#include <iostream>

#include "tools/bundle/BundleTool.hpp"

int main(int argc, char** argv) {
    return quarry::BundleTool::Run(argc, argv, std::cout);
}
