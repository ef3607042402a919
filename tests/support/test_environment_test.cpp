// Every test program checks that it runs in the environment the suite gives it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace {

// The variables and values the suite sets for this program, from the build.
const std::pair<const char*, const char*> kSuiteEnvironment[] = {
#include QORVEX_TEST_ENVIRONMENT
};

// The environment the program was started with. A test main may supply a
// default (the widget tests' platform) with setenv; that must not hide a
// variable the suite failed to pass.
std::map<std::string, std::string> StartingEnvironment() {
    std::ifstream file("/proc/self/environ", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::map<std::string, std::string> variables;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string entry = bytes.substr(start, end - start);
        const std::size_t equals = entry.find('=');
        if (equals != std::string::npos)
            variables[entry.substr(0, equals)] = entry.substr(equals + 1);
        start = end + 1;
    }
    return variables;
}

// Named after the program: ctest keys a test's properties by its name.
TEST(TestEnvironment, QORVEX_TEST_PROGRAM) {
    const auto variables = StartingEnvironment();
    ASSERT_FALSE(variables.empty()) << "the program's environment could not be read";
    for (const auto& [name, value] : kSuiteEnvironment) {
        const auto found = variables.find(name);
        EXPECT_TRUE(found != variables.end() && found->second == value)
            << name << " is " << (found == variables.end() ? "unset" : '"' + found->second + '"')
            << ", but the suite sets \"" << value << "\" (run the tests through ctest)";
    }
}

}  // namespace
