#pragma once

#include <QApplication>
#include <QString>
#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace quelt::frame {

// The raw text of an error as support reads it: the server's message with
// its SQLSTATE and statement for database errors, the message otherwise.
QString ErrorText(const std::exception_ptr& error);

// The handler of unhandled exceptions: what a screen's event handler let
// escape ends here. A SilentAbort never reaches it.
using ExceptionHandler = std::function<void(QObject* sender, const std::exception_ptr& error)>;
void InstallExceptionHandler(ExceptionHandler handler);
void RemoveExceptionHandler();
bool ExceptionHandlerInstalled();

// Routes an escaped exception: swallowed when it is a SilentAbort, to the
// installed handler when there is one, otherwise to the default
// presentation (an error box through the dialog service while an
// application exists, a line on standard error otherwise). Never throws:
// a failure of the handler itself gets the default presentation.
void HandleException(QObject* sender, const std::exception_ptr& error) noexcept;

// Wraps an event handler so that what it lets escape goes to
// HandleException; for connections made while the host owns the
// application object (whose event dispatch the module cannot wrap).
template <typename F>
auto Guarded(QObject* sender, F&& handler)
{
    // Constrained so that Qt can tell how many of a signal's arguments the
    // handler takes.
    return [sender, handler = std::forward<F>(handler)](auto&&... args)
               requires std::invocable<const std::decay_t<F>&, decltype(args)...>
    {
        try {
            handler(std::forward<decltype(args)>(args)...);
        } catch (...) {
            HandleException(sender, std::current_exception());
        }
    };
}

// The application object the module creates when the host has none. Every
// event it dispatches is guarded: an escaped exception goes to
// HandleException instead of unwinding through the event loop.
class ModuleApplication : public QApplication {
    Q_OBJECT
public:
    ModuleApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace quelt::frame
