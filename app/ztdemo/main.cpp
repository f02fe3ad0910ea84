// Prepares the demo data set that `scripts/run` starts the client on:
//   ztdemo prepare DATA_ROOT
// prints the path of the service configuration it wrote.

#include <cstdio>
#include <exception>
#include <string>

#include "app/ztdemo/DemoData.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "prepare") {
        std::fprintf(stderr, "usage: %s prepare DATA_ROOT\n", argc > 0 ? argv[0] : "ztdemo");
        return 2;
    }
    try {
        auto path = zt::app::PrepareDemoData(argv[2]);
        std::printf("%s\n", path.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ztdemo: %s\n", e.what());
        return 1;
    }
    return 0;
}
