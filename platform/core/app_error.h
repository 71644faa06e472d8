#pragma once

#include <QString>
#include <stdexcept>

namespace quelt {

// A failure the module raises itself, with the text the operator reads.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace quelt
