#pragma once

#include <QString>
#include <stdexcept>

namespace quelt::print {

// Where sending to a printer destination failed; callers pick the
// operator's message by stage. Timeout: the device did not take the data
// (nor, for a FIFO, get a reader) before the write deadline.
enum class PrintStage { Open, Write, Close, Spooler, Surface, Timeout };

class PrintError : public std::runtime_error {
public:
    PrintError(PrintStage stage, const QString& detail)
        : std::runtime_error(detail.toStdString()), stage_(stage), detail_(detail) {}
    PrintStage stage() const { return stage_; }
    const QString& detail() const { return detail_; }

private:
    PrintStage stage_;
    QString detail_;
};

} // namespace quelt::print
