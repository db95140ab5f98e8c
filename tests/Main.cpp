/*
 * Installs the expected-report sink before the tests run; their result becomes the exit code.
 */
#include <gtest/gtest.h>

#include "Support/Host/ExpectedReports.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Testing::ExpectedReports::InstallSink();
    return RUN_ALL_TESTS();
}
