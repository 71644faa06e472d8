// One application object for the label tests: workers show their messages
// on this thread. No spooler answers unless a test starts one.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
