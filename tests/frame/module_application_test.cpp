// The application object the module creates when the host has none guards
// every event it dispatches. This program runs on such an object.
#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include "frame/error_handling.h"
#include "platform/core/app_error.h"
#include "platform/core/silent_abort.h"

using namespace quelt;

namespace {

class Throwing : public QObject {
public:
    bool silent = false;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (silent)
            throw SilentAbort();
        throw AppError(QStringLiteral("falha no tratador"));
    }
};

} // namespace

TEST(ModuleApplication, AnExceptionEscapingAHandlerReachesTheInstalledHandler)
{
    ASSERT_NE(qobject_cast<frame::ModuleApplication*>(QCoreApplication::instance()), nullptr);
    std::vector<std::pair<QObject*, QString>> handled;
    frame::InstallExceptionHandler([&](QObject* sender, const std::exception_ptr& e) {
        handled.emplace_back(sender, frame::ErrorText(e));
    });
    Throwing target;
    QEvent sent(QEvent::User);
    QCoreApplication::sendEvent(&target, &sent);
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    target.silent = true;
    QCoreApplication::sendEvent(&target, &sent);
    frame::RemoveExceptionHandler();

    ASSERT_EQ(handled.size(), 2u);
    for (const auto& [sender, text] : handled) {
        EXPECT_EQ(sender, &target);
        EXPECT_EQ(text, QStringLiteral("falha no tratador"));
    }
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    frame::ModuleApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
