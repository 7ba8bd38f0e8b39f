#include <gmock/gmock.h>

#include <csignal>

int main(int count, char** arguments) {
    std::signal(SIGPIPE, SIG_IGN);  // as in the hub
    testing::InitGoogleMock(&count, arguments);
    return RUN_ALL_TESTS();
}
