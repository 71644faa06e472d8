#include "host/error_report.h"

#include <QApplication>
#include <QStringList>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/ui/dialog_service.h"

namespace quelt::host {

namespace {
QStringList& reported()
{
    static QStringList errors;
    return errors;
}
} // namespace

void ReportError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    char text[2048];
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::fprintf(stderr, "quelt-host: %s\n", text);
    reported() << QString::fromUtf8(text).trimmed();
}

void ShowReportedErrors(int& argc, char** argv)
{
    if (reported().isEmpty())
        return;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((!display || !*display) && (!wayland || !*wayland) && (!platform || !*platform))
        return;
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QApplication>(argc, argv);
    ui::DialogService::instance().error(reported().join(QLatin1Char('\n')), QStringLiteral("Entrada Produção"));
}

} // namespace quelt::host
