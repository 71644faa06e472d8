#pragma once

#include <QString>
#include <optional>

namespace quelt::labels {

// The printer-port files "PORT.INI" and "PORTIMPRESSORA.INI" live in the
// user's own configuration folder, "Quelt" in $XDG_CONFIG_HOME (~/.config),
// beside the module's settings file; never in the current folder, which may
// be a folder others can write to (their destination is where labels go).
QString PastaConfiguracaoUsuario();
QString ArquivoPortIni();
QString ArquivoPortImpressoraIni();

// A key of a section of a small INI file ("[SECTION]" lines, text after the
// closing bracket ignored; "KEY=value"); the default when the file, the
// section or the key is missing.
QString LerChaveIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao);

// Writes a key, keeping every other line of the file as it is (including a
// first line "[PORTA] <port>" written by the graphics port dialog); adds the
// section at the end when missing. The file is replaced in one step.
// Returns false when it cannot be written.
bool GravarChaveIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor);

// The graphics port dialog's choice: the file's first line from its 8th
// character on, trimmed; nothing when the file does not exist.
std::optional<QString> LerPortaImpressao(const QString& arquivo = ArquivoPortIni());

// Replaces the whole file by "[PORTA] " + the choice (no line break), as the
// graphics port dialog does. Returns false when it cannot be written.
bool GravarPortaImpressao(const QString& porta, const QString& arquivo = ArquivoPortIni());

} // namespace quelt::labels
