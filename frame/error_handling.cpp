/*
 * Shows the operator, or standard error, the exceptions that escape event handlers.
 * ModuleApplication::notify catches them and passes them to HandleException, which drops a
 * SilentAbort, tries the installed handler and otherwise calls presentByDefault with the text from
 * ErrorText. The handler is one process-wide value without a lock, so installing, removing and
 * calling it belong on one thread.
 */
#include "frame/error_handling.h"

#include <QCoreApplication>
#include <cstdio>

#include "platform/core/app_error.h"
#include "platform/core/silent_abort.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/dialog_service.h"

namespace quelt::frame {
namespace {

ExceptionHandler& installedHandler()
{
    static ExceptionHandler handler;
    return handler;
}

void presentByDefault(const QString& text) noexcept
{
    // This function is noexcept, so an exception leaving the dialog would end the program; it is
    // caught and the text goes to standard error instead.
    try {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            ui::DialogService::instance().error(text);
            return;
        }
    } catch (...) {
    }
    std::fprintf(stderr, "quelt: %s\n", text.toUtf8().constData());
}

} // namespace

QString ErrorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return e.message();
    } catch (const std::exception& e) {
        // SqlError's text carries the SQLSTATE and the statement.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorHandling", "Erro desconhecido.");
    }
}

void InstallExceptionHandler(ExceptionHandler handler)
{
    installedHandler() = std::move(handler);
}

void RemoveExceptionHandler()
{
    installedHandler() = nullptr;
}

bool ExceptionHandlerInstalled()
{
    return bool(installedHandler());
}

void HandleException(QObject* sender, const std::exception_ptr& error) noexcept
{
    try {
        // Rethrowing is how the type held by an exception_ptr is found out. The pointer must not
        // be null, a precondition of rethrow_exception.
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return;
    } catch (...) {
    }
    // A copy, so that a handler removed while it runs stays alive.
    const ExceptionHandler handler = installedHandler();
    if (handler) {
        try {
            handler(sender, error);
            return;
        } catch (...) {
            // The presenter failed (e.g. its own query): the failure gets the
            // default presentation instead of the error it was presenting.
            presentByDefault(ErrorText(std::current_exception()));
            return;
        }
    }
    presentByDefault(ErrorText(error));
}

ModuleApplication::ModuleApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ModuleApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(receiver, std::current_exception());
        return false;
    }
}

} // namespace quelt::frame
